#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace mt {

class Image;
class Label;
class Powers;
struct PowerDef;

/// A cell for each power, bottom right, and at the top the line on which a running power speaks. On a touch screen
/// the cells are the powers' buttons.
class PowerBar final : public Widget {
private:
    struct Cell {
        const PowerDef& power;  ///< A row of the constant table.
        Ref<Image> background;
        Ref<Label> caption;
    };

    void OnAdded() override;
    void Update() override;

    void AddCell(Widget& row, const PowerDef& power);
    static void Refresh(const Cell& cell, const Powers& powers);

    std::vector<Cell> _cells;
    Ref<Label> _hint;
};

}  // namespace mt
