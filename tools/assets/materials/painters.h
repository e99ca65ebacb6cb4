#pragma once

// Every texture of the town. Those laid over large surfaces keep their contrast in small features: a bold stain would
// repeat across a whole yard, so the broad light and dark is left to the material's world-space variation.

#include "materials/canvas.h"

namespace mt::assets {

// masonry.cpp
Texel PaintConcrete(Vec2 uv);
Texel PaintDarkConcrete(Vec2 uv);
Texel PaintBrick(Vec2 uv);
Texel PaintPlaster(Vec2 uv);
Texel PaintAsphalt(Vec2 uv);
Texel PaintRoofTiles(Vec2 uv);

// metal.cpp
Texel PaintRust(Vec2 uv);
Texel PaintCorrugatedSheet(Vec2 uv);
Texel PaintDarkSteel(Vec2 uv);
Texel PaintRedSteel(Vec2 uv);
Texel PaintWireFence(Vec2 uv);

// nature.cpp
Texel PaintEarth(Vec2 uv);
Texel PaintGrass(Vec2 uv);
Texel PaintRock(Vec2 uv);
Texel PaintBark(Vec2 uv);
Texel PaintLeaves(Vec2 uv);
Texel PaintGreyLeaves(Vec2 uv);
Texel PaintNeedles(Vec2 uv);
Texel PaintGreyBark(Vec2 uv);
/// Tufts and stones that suit any colour of ground. Its mean is mid grey.
Texel PaintGroundGrain(Vec2 uv);

// goods.cpp
Texel PaintPlanks(Vec2 uv);
Texel PaintPaper(Vec2 uv);
Texel PaintTarpaulin(Vec2 uv);
Texel PaintTyre(Vec2 uv);

// panes.cpp

/// These two are square sheets of pictures, one for each pane.
inline constexpr int RoomsAcross = 4;
inline constexpr int DisplaysAcross = 2;
Texel PaintRooms(Vec2 uv);
Texel PaintShopDisplays(Vec2 uv);
Texel PaintGlassDoor(Vec2 uv);
Texel PaintScreen(Vec2 uv);
Texel PaintNightView(Vec2 uv);

// weather.cpp

/// A panorama: u turns from -z through -x, +z (the middle) and +x; v rises from straight down to straight up.
Texel PaintNightSky(Vec2 uv);
Texel PaintRainStreak(Vec2 uv);
Texel PaintGlow(Vec2 uv);
Texel PaintSmoke(Vec2 uv);
Texel PaintPuddle(Vec2 uv);

}  // namespace mt::assets
