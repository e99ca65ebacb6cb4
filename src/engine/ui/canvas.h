#pragma once

#include "engine/ui/widget.h"

namespace mt {

/// The root of a tree of widgets. It covers the screen, and is scaled so that it has the area of its reference size.
class Canvas final : public Widget {
public:
    /// A canvas of a higher order is drawn later and takes the pointer first.
    static Canvas& Create(std::string_view name, int order, Vec2 referenceSize);
    /// The active ones, lowest order first.
    static const std::vector<Canvas*>& All();

    Canvas(int order, Vec2 referenceSize) : _order(order), _referenceSize(referenceSize) {}

    /// Pixels to a canvas unit.
    float ScreenScale() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int _order;
    Vec2 _referenceSize;
};

}  // namespace mt
