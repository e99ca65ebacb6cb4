/*
 * Draws a map sheet in layers: shaded relief row by row, then towns, then roads over them.
 * `PointOf` and `PixelOf` convert between world and bitmap, and the shapes end in `Plot`, which
 * clips them. The relief takes heights from the world's layout and colours from the landscape's
 * masks. A stop request is honoured only between relief rows.
 */
#include "game/world/generation/map_painter.h"

#include "game/world/generation/landscape.h"
#include "game/world/generation/world_layout.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

constexpr Color Shallows{0.28f, 0.45f, 0.58f};
constexpr Color DeepWater{0.13f, 0.24f, 0.38f};
constexpr Color Grass{0.45f, 0.53f, 0.33f};
constexpr Color Burnt{0.52f, 0.33f, 0.24f};
constexpr Color Forest{0.27f, 0.40f, 0.24f};
constexpr Color Sand{0.75f, 0.70f, 0.55f};
constexpr Color Rock{0.62f, 0.60f, 0.57f};
constexpr Color Snow{0.95f, 0.96f, 0.98f};
constexpr Color HubGround{0.38f, 0.40f, 0.36f};

constexpr Pixel TownInk{150, 146, 140};
constexpr Pixel HouseInk{150, 80, 60};
constexpr Pixel BuildingInk{96, 98, 104};
constexpr Pixel StreetInk{235, 235, 230};
constexpr Pixel RoadInk{250, 215, 120};

constexpr float DeepestShown = 30;
// Above the sea level of -2 this ends the sand at -0.4.
constexpr float BeachHeight = 1.6f;
constexpr float StrongestShade = 0.35f;

Color LandColor(Vec2 point, float height) {
    if (height < Landscape::SeaLevel + BeachHeight) return Sand;
    const float scorch = Landscape::Scorch(point.x, point.y);
    // Burnt land keeps at most 40% of its forest, and the factor 0.8 lets some ground show
    // through: full forest on fully burnt land gives 0.32.
    const float forest = Landscape::Forest(point.x, point.y) * (1 - 0.6f * scorch) * 0.8f;
    const Color lowland = Lerp(Lerp(Grass, Burnt, scorch), Forest, forest);
    return Lerp(Lerp(lowland, Rock, WNoise::Smooth(170, 260, height)), Snow, WNoise::Smooth(290, 330, height));
}

/// `tilt` is how far the ground leans towards the light.
Color ReliefColor(Vec2 point, float height, float tilt) {
    if (Landscape::HubDist(point.x, point.y) <= 0) return HubGround;
    if (height < Landscape::SeaLevel) return Lerp(Shallows, DeepWater, (Landscape::SeaLevel - height) / DeepestShown);
    // Brightness stays between 0.65 and 1.35, and a tilt of about 0.39 already reaches the limit.
    return LandColor(point, height).Brightened(1 + Clamp(tilt * 0.9f, -StrongestShade, StrongestShade));
}

class MapPainter {
public:
    // The scale comes from the area's width alone and serves both axes, so the area has to be
    // square to fill the bitmap.
    MapPainter(const WorldLayout& world, const MapSheet& sheet)
        : _world(world),
          _sheet(sheet),
          _metresPerPixel(sheet.area.width / static_cast<float>(sheet.size)),
          _bitmap(Bitmap::Filled(sheet.size, sheet.size)) {}

    // Works once per painter, since it moves the bitmap out at the end. When stopped it returns an
    // empty bitmap.
    Bitmap Paint(const std::stop_token& stop) {
        std::vector<float> heights = HeightsOfRow(0);
        for (int row = 0; row < _sheet.size; ++row) {
            if (stop.stop_requested()) return {};
            // Keeps just two rows of heights, and each row's `next` serves as the following row's
            // own. The last row is compared with itself.
            std::vector<float> next = HeightsOfRow(std::min(row + 1, _sheet.size - 1));
            PaintRelief(row, heights, next);
            heights = std::move(next);
        }
        for (const Town& town : _world.towns) PaintTown(town);
        for (const Road& road : _world.roads) PaintRoad(road);
        return std::move(_bitmap);
    }

private:
    // Column 0 lies at the greatest x and row 0 at the greatest z, so both axes run backwards. At
    // 20 m a pixel and a maximum of 12000, column 0 has its middle at 11990, and `PixelOf` leads
    // back to 0.
    Vec2 PointOf(int column, int row) const { return _sheet.area.Max() - (Vec2(column, row) + 0.5f) * _metresPerPixel; }
    Int2 PixelOf(Vec2 point) const { return glm::floor((_sheet.area.Max() - point) / _metresPerPixel); }

    std::vector<float> HeightsOfRow(int row) const {
        std::vector<float> heights(_sheet.size);
        for (int column = 0; column < _sheet.size; ++column) {
            const Vec2 point = PointOf(column, row);
            heights[column] = _world.Natural2(point.x, point.y);
        }
        return heights;
    }

    void PaintRelief(int row, const std::vector<float>& heights, const std::vector<float>& nextRow) {
        for (int column = 0; column < _sheet.size; ++column) {
            // Compares the neighbour in the next column with the one in the next row, so ground
            // falling from the former to the latter is lit and the opposite is shaded.
            const float tilt = (heights[std::min(column + 1, _sheet.size - 1)] - nextRow[column]) / _metresPerPixel;
            _bitmap.At(column, row) = ToPixel(ReliefColor(PointOf(column, row), heights[column], tilt));
        }
    }

    void PaintTown(const Town& town) {
        // Grown by the radius, so a town centred just off the sheet still shows its edge.
        if (!_sheet.area.Grown(town.R).Contains(town.c)) return;
        Disc(town.c, 0.85f * town.R, TownInk);
        if (!_sheet.detailed) return;
        for (const TownProp& prop : town.props) {
            if (!prop.IsLot()) continue;
            Fill(Rect::Around(ToGround(prop.p), ToGround(prop.size)),
                 prop.type == PropType::House ? HouseInk : BuildingInk);
        }
    }

    void PaintRoad(const Road& road) {
        // A least width in pixels keeps roads visible on coarse maps. At 20 m a pixel an 8 m road
        // is drawn 2.2 pixels, or 44 m, wide.
        const float leastPixels = _sheet.detailed ? 1.5f : road.street ? 1.2f : 2.2f;
        const float radius = std::max(road.width, _metresPerPixel * leastPixels) * 0.5f;
        for (std::size_t i = 0; i + 1 < road.pts.size(); ++i) {
            const Vec2 from = ToGround(road.pts[i]);
            const Vec2 to = ToGround(road.pts[i + 1]);
            // Skips segments far from the sheet; the 20 m margin leaves room for the road's width.
            if (!Rect::Between(glm::min(from, to), glm::max(from, to)).Grown(20).Overlaps(_sheet.area)) continue;
            // Dabs lie at most half a pixel apart, so the line has no gaps: 100 m at 20 m a pixel
            // takes 10 steps. At least one step avoids dividing by zero where two points coincide.
            const int dabs = std::max(1, CeilToInt(Distance(road.pts[i], road.pts[i + 1]) / (0.5f * _metresPerPixel)));
            for (int dab = 0; dab <= dabs; ++dab) {
                const Vec2 point = Lerp(from, to, static_cast<float>(dab) / static_cast<float>(dabs));
                Disc(point, radius, road.street ? StreetInk : RoadInk);
            }
        }
    }

    void Disc(Vec2 center, float radius, Pixel ink) {
        const Int2 middle = PixelOf(center);
        // Rounded up, so the smallest disc with a positive radius is a cross of five pixels.
        const int reach = CeilToInt(radius / _metresPerPixel);
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                if (x * x + y * y <= reach * reach) Plot(middle.x + x, middle.y + y, ink);
            }
        }
    }

    void Fill(Rect area, Pixel ink) {
        // Pixels count down from the area's maximum, so `Max` gives the first. Both ends are
        // included, so even a tiny building gets one pixel.
        const Int2 first = PixelOf(area.Max());
        const Int2 last = PixelOf(area.Min());
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) Plot(column, row, ink);
        }
    }

    void Plot(int column, int row, Pixel ink) {
        // Discs and rectangles may hang over the sheet's edge; without this test they would write
        // outside the bitmap.
        if (column >= 0 && row >= 0 && column < _sheet.size && row < _sheet.size) _bitmap.At(column, row) = ink;
    }

    // Held by reference, so the world must stay alive and unchanged while the map is painted.
    const WorldLayout& _world;
    MapSheet _sheet;
    float _metresPerPixel;
    Bitmap _bitmap;
};

}  // namespace

Bitmap PaintMap(const WorldLayout& world, const MapSheet& sheet, const std::stop_token& stop) {
    return MapPainter(world, sheet).Paint(stop);
}

}  // namespace mt
