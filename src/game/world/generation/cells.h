#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/bounds.h"

namespace mt {

/// A 256 m square of the world: the unit of streaming and of every spatial index.
struct Cell {
    static constexpr float Size = 256;

    int x = 0;
    int z = 0;

    /// The cell of a point of the ground plane; -0.5 lies in cell -1 and 256 in cell 1.
    static Cell At(Vec2 point) { return {FloorToInt(point.x / Size), FloorToInt(point.y / Size)}; }
    static Cell At(Vec3 position) { return At(ToGround(position)); }

    /// The corner with the least x and z.
    Vec2 Origin() const { return {static_cast<float>(x) * Size, static_cast<float>(z) * Size}; }
    Vec2 Center() const { return Origin() + Size / 2; }
    Rect Area() const { return Rect::Between(Origin(), Origin() + Size); }
    /// 0 for this cell, 1 for its eight neighbours, and so on outward.
    int RingsTo(Cell other) const { return std::max(std::abs(x - other.x), std::abs(z - other.z)); }

    /// This cell and its eight neighbours.
    std::array<Cell, 9> Neighbourhood() const {
        std::array<Cell, 9> cells;
        for (int i = 0; i < 9; ++i) cells[i] = {x + i / 3 - 1, z + i % 3 - 1};
        return cells;
    }

    auto operator<=>(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(Cell cell) const {
        const std::uint64_t high = static_cast<std::uint32_t>(cell.x);
        return std::hash<std::uint64_t>{}(high << 32 | static_cast<std::uint32_t>(cell.z));
    }
};

/// Things filed by cell, in the order they were added. A look-up never inserts, so many threads may read at once.
template <typename T>
class CellIndex {
public:
    void Add(Cell cell, const T& item) { _lists[cell].push_back(item); }

    /// Files the item in every cell that the rectangle from `low` to `high` touches.
    void AddOver(Vec2 low, Vec2 high, const T& item) {
        const Cell first = Cell::At(low);
        const Cell last = Cell::At(high);
        for (int x = first.x; x <= last.x; ++x) {
            for (int z = first.z; z <= last.z; ++z) Add({x, z}, item);
        }
    }

    std::span<const T> In(Cell cell) const {
        const auto found = _lists.find(cell);
        return found == _lists.end() ? std::span<const T>() : found->second;
    }

private:
    std::unordered_map<Cell, std::vector<T>, CellHash> _lists;
};

}  // namespace mt
