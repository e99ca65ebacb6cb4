#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace mt {

class Image;
class Label;
class Powers;
struct PowerDef;

/// A cell for each power, bottom right, and at the top the line on which a running power speaks. On a touch screen
/// the cells are the powers' buttons. On a desktop canvas too narrow for the cells beside the minimap, they narrow,
/// and their captions shrink with them.
class PowerBar final : public Widget {
private:
    struct Cell {
        const PowerDef& power;  ///< A row of the constant table.
        Ref<Image> background;
        Ref<Label> caption;
        std::string title;  ///< The first line of the caption, which follows the key bindings.
    };

    void OnAdded() override;
    void Update() override;

    void AddCell(Widget& row, const PowerDef& power);
    /// Sizes the row, its cells and their captions to the room there is, whenever the room or a title changes.
    void Fit();
    static void Refresh(const Cell& cell, const Powers& powers);

    Ref<Widget> _row;
    std::vector<Cell> _cells;
    Ref<Label> _hint;
    float _room = -1;  ///< The row's width as last fitted.
};

}  // namespace mt
