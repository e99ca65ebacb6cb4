/*
 * Keeps active colliders in a Bullet bounding-volume tree and finds those in a region or along a
 * path. Changes are only queued, and a visit first applies the queue, so many moves between two
 * queries cost one update. Tree and queue are shared without a lock, so even visits must not run
 * at the same time.
 */
#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <random>
#include <utility>

#include "engine/physics/bullet_vectors.h"
#include "engine/physics/collider.h"

namespace mt {
namespace {

/// Room around a collider that has moved, so that its next small moves leave the tree alone.
constexpr double Slack = 0.5;

btDbvt tree;
std::vector<Collider*> changed;

/// Follows the branches whose bounds pass the test.
template <class Test>
void Descend(const btDbvtNode* node, const Test& test, const ColliderIndex::Visitor& visit) {
    // The root is null while the tree is empty. A leaf's stored volume may include slack, so the
    // collider's exact extent is tested as well before it is visited.
    if (!node || !test(DBounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) return;
    if (node->isinternal()) {
        Descend(node->childs[0], test, visit);
        Descend(node->childs[1], test, visit);
    } else if (auto& collider = *static_cast<Collider*>(node->data); test(collider.Shape().extent)) {
        visit(collider);
    }
}

}  // namespace

void ColliderIndex::Refresh(Collider& collider) {
    // The flag keeps a collider from being queued twice, so `Remove` has just one entry to erase.
    if (!std::exchange(collider._awaitsIndexing, true)) changed.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (std::exchange(collider._awaitsIndexing, false)) {
        *std::find(changed.rbegin(), changed.rend(), &collider) = changed.back();
        changed.pop_back();
    }
    // Takes effect at once, unlike `Refresh`, so a visitor must not remove colliders while the
    // tree is being walked.
    if (collider._leaf) tree.remove(static_cast<btDbvtNode*>(std::exchange(collider._leaf, nullptr)));
}

void ColliderIndex::VisitWithin(const DBounds& region, const Visitor& visit) {
    CatchUp();
    const auto overlaps = [&](const DBounds& bounds) { return bounds.Overlaps(region); };
    Descend(tree.m_root, overlaps, visit);
}

// `length` is a reference that is read again at each node, so a visitor that shortens it on a hit
// prunes the branches beyond.
void ColliderIndex::VisitAlong(DVec3 origin, DVec3 direction, const double& length, double radius,
                               const Visitor& visit) {
    CatchUp();
    const DBounds path = DBounds{origin, origin}.Swept(direction * length).Grown(radius);
    const auto touches = [&](const DBounds& bounds) {
        return bounds.Overlaps(path) && bounds.Grown(radius).IsCrossedBy(origin, direction, length);
    };
    Descend(tree.m_root, touches, visit);
}

void ColliderIndex::CatchUp() {
    if (changed.empty()) return;
    // Levels are built row by row, and a tree that is grown in that order comes out lopsided.
    std::ranges::shuffle(changed, std::minstd_rand());
    for (Collider* collider : changed) {
        collider->_awaitsIndexing = false;
        const DBounds& extent = collider->Shape().extent;
        auto volume = btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max));
        if (collider->_leaf) {
            // Does nothing while the old volume still contains the new one. Otherwise the leaf is
            // put back with 0.5 to spare on each side, so a further move of 0.3 costs nothing.
            tree.update(static_cast<btDbvtNode*>(collider->_leaf), volume, Slack);
        } else {
            collider->_leaf = tree.insert(volume, collider);
        }
    }
    changed.clear();
}

}  // namespace mt
