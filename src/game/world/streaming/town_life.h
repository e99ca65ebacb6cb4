#pragma once

namespace mt {

class Node;
struct Town;
struct WorldBudget;

/// Fills a town whose navigation mesh is ready. Everyone becomes a child of `root`, and goes when it does.
void SpawnLife(Node& root, const Town& town, const WorldBudget& budget);

}  // namespace mt
