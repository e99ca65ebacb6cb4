/*
 * Covers the four outer wall faces and the roof of a building with small boxes, all gathered in
 * one batch that becomes nodes at the very end. Build makes a short-lived Facade, describes each
 * wall as a FacadeSide and dresses it in wall coordinates; pillars and roof detail go into the
 * batch directly in the builder's space. The plan's material picks the style, and height then
 * decides which details appear. The random choices share one generator, so adding, dropping or
 * reordering a draw shifts the choices after it.
 */
#include "game/geometry/facade.h"

#include "game/geometry/builder.h"
#include "game/geometry/storefront.h"

namespace mt {

// The header forward-declares this type, so it must stay outside the unnamed namespace below.
struct FacadeStyle {
    float floorHeight = 3.2f;
    float windowBottom = 1;  ///< Above each floor.
    Vec2 windowSize;
    // Distance between the centres of neighbouring windows.
    float bayWidth;
    double litChance = 0.32;
    float plinthHeight = 0.55f;
    float sillWidth = 0;       ///< Without a sill a window has no mullion either.
    std::string_view pillars;  ///< Without pillars the roof stays bare too.
    bool masonry = false;
};

namespace {

constexpr FacadeStyle Metal{.floorHeight = 5,
                            .windowBottom = 3.4f,
                            .windowSize = {2.4f, 1},
                            .bayWidth = 5.5f,
                            .litChance = 0.15,
                            .pillars = "metal_tamni"};
constexpr FacadeStyle Wood{.windowSize = {0.9f, 0.9f}, .bayWidth = 2.6f, .plinthHeight = 0.35f, .sillWidth = 1.2f};
constexpr FacadeStyle Masonry{
    .windowSize = {1.3f, 1.6f}, .bayWidth = 3, .sillWidth = 1.6f, .pillars = "beton", .masonry = true};

// How tall a building must be for each kind of detail.
constexpr float HeightForWindows = 3.6f;
constexpr float HeightForRoofEquipment = 6;
constexpr float HeightForShop = 8;
constexpr float HeightForWaterTank = 9;

constexpr float LengthForShop = 8;
constexpr float LengthForDrainpipes = 6;
// Kept free of windows, and taken off the height before floors are counted.
constexpr float BareBandUnderRoof = 0.4f;

constexpr double ShopChance = 0.8;
constexpr double CurtainChance = 0.5;
constexpr double BalconyChance = 0.55;
constexpr double AntennaChance = 0.6;
constexpr double WaterTankChance = 0.5;

// A material not named here, unknown ones included, counts as masonry. The styles have static
// lifetime, so Facade can hold the returned reference.
const FacadeStyle& StyleOf(std::string_view material) {
    if (material == "lim" || material == "rdja") return Metal;
    return material == "drvo" ? Wood : Masonry;
}

// The counter gives two equal plans different seeds. The corner passes through a signed integer
// because turning a negative float straight into an unsigned one is undefined; after that,
// unsigned arithmetic may wrap. A first facade at x0 = 10, z0 = -20 gets 130 - 140 + 1234 * 7919 =
// 9772036.
int32_t NextSeed(const BuildingPlan& plan) {
    static uint32_t facadeCounter = 1234;
    const auto corner = static_cast<uint32_t>(static_cast<int32_t>(plan.x0 * 13 + plan.z0 * 7));
    return static_cast<int32_t>(corner + facadeCounter++ * 7919);
}

// `base` is the middle of the slab's edge at the wall, in the side's own space, so z grows away
// from the building.
void AddBalcony(const FacadeSide& side, Vec3 base, float width) {
    constexpr float RailOut = 0.97f;
    side.Box("beton", base + Vec3{0, 0, 0.5f}, {width, 0.14f, 1});
    side.Box("okvir", base + Vec3{0, 1, RailOut}, {width, 0.05f, 0.05f});
    side.Box("okvir", base + Vec3{0, 0.5f, RailOut}, {width, 0.03f, 0.03f});
    // Five posts a quarter of the width apart: for 2.3 m they stand at -1.15, -0.575, 0, 0.575 and
    // 1.15.
    for (int post = -2; post <= 2; ++post) {
        side.Box("okvir", base + Vec3{width * post / 4, 0.52f, RailOut}, {0.04f, 1, 0.04f});
    }
    for (const float end : {-width / 2, width / 2}) side.Box("okvir", base + Vec3{end, 1, 0.5f}, {0.05f, 0.05f, 1});
}

}  // namespace

// Members are set in the order the header declares them, and `_floors` needs `_style` first.
// Masonry 12 m high gets floor(11.6 / 3.2) = 3 floors; a very low building still counts as one.
Facade::Facade(Builder& builder, const BuildingPlan& plan)
    : _builder(builder),
      _plan(plan),
      _style(StyleOf(plan.material)),
      _floors(std::max(1, FloorToInt((plan.height - BareBandUnderRoof) / _style.floorHeight))),
      _random(NextSeed(plan)) {}

void Facade::Build(Builder& builder, const BuildingPlan& plan) {
    Facade facade(builder, plan);
    MeshBatch& batch = facade._batch;
    // Walls are centred on the plan's lines, so their outer faces lie half a thickness further
    // out.
    constexpr float Skin = WallThickness / 2;
    facade.DressSide({batch, {plan.x0, 0, plan.z0 - Skin}, Axis::Right, Axis::Back, plan.Width(), plan.north});
    facade.DressSide({batch, {plan.x0, 0, plan.z1 + Skin}, Axis::Right, Axis::Forward, plan.Width(), plan.south});
    facade.DressSide({batch, {plan.x0 - Skin, 0, plan.z0}, Axis::Forward, Axis::Left, plan.Depth(), plan.west});
    facade.DressSide({batch, {plan.x1 + Skin, 0, plan.z0}, Axis::Forward, Axis::Right, plan.Depth(), plan.east});
    if (plan.height >= HeightForWindows && !facade._style.pillars.empty()) {
        facade.AddPillars();
        if (plan.roof) facade.DressRoof();
    }
    batch.Build(builder.Root(), "Fasada");
}

void Facade::DressSide(const FacadeSide& side) {
    const bool suitsShop =
        _style.masonry && _plan.height >= HeightForShop && side.RunsAlongX() && side.length >= LengthForShop;
    // Only a wall that suits a shop takes this draw. The shop front fills the ground floor, so
    // windows then start one floor up.
    const bool hasShop = suitsShop && _random.NextUnit() < ShopChance;
    if (hasShop) BuildStorefront(_builder, side, _random);

    side.Strip("beton_tamni", 0, _style.plinthHeight, 0.07f);
    if (_plan.height < HeightForWindows) return;
    if (_style.masonry) AddMasonryTrim(side);
    AddWindows(side, hasShop ? 1 : 0);
}

/// The cornice, a band at every floor, and drainpipes.
void Facade::AddMasonryTrim(const FacadeSide& side) const {
    const float height = _plan.height;
    const float cornice = height - 0.5f;
    side.Strip("beton", cornice, height - 0.12f, 0.3f);
    for (int floor = 1; floor <= _floors; ++floor) {
        const float level = _style.floorHeight * floor;
        // A band that would run into the cornice is left out: at height 6.85 the second band, at
        // 6.4, lies above the cornice's lower edge at 6.35.
        if (level <= cornice) side.Strip("beton", level - 0.09f, level + 0.09f, 0.13f);
    }
    if (!side.RunsAlongX() || side.length <= LengthForDrainpipes) return;
    // A pipe runs the full height, so an opening at any level within 0.2 m of its line drops it.
    for (const float x : {0.75f, side.length - 0.75f}) {
        if (!side.Blocked(x, 0.2f, 0, height)) side.Box("metal_tamni", {x, height / 2, 0.14f}, {0.13f, height, 0.13f});
    }
}

void Facade::AddWindows(const FacadeSide& side, int firstFloor) {
    const Vec2 size = _style.windowSize;
    // The row of windows is centred on the wall. A 10 m masonry side has floor(8.4 / 3) = 2 bays,
    // the first at (10 - 3) / 2 = 3.5 and the next at 6.5. A side too short for one bay gets none,
    // as the loop never runs.
    const int bays = FloorToInt((side.length - 1.6f) / _style.bayWidth);
    const float firstBay = (side.length - _style.bayWidth * (bays - 1)) / 2;
    const bool hasBalconies = _plan.material == "cigla" || _plan.material == "zid";
    for (int floor = firstFloor; floor < _floors; ++floor) {
        const float level = _style.floorHeight * floor;
        const float bottom = level + _style.windowBottom;
        // Higher floors would not fit either, so this ends the whole side. Metal walls below 4.8 m
        // get no windows, since 3.4 + 1 reaches into the bare band.
        if (bottom + size.y > _plan.height - BareBandUnderRoof) return;
        for (int bay = 0; bay < bays; ++bay) {
            const float x = firstBay + _style.bayWidth * bay;
            // Drops the bay on this floor alone when an opening comes within 0.35 m beside the
            // window or 0.2 m above or below it.
            if (side.Blocked(x, size.x / 2 + 0.35f, bottom - 0.2f, bottom + size.y + 0.2f)) continue;
            AddWindow(side, {x, bottom + size.y / 2, 0});
            // Only even bays are asked, so neighbouring bays on one floor never both have a
            // balcony.
            if (hasBalconies && floor > 0 && bay % 2 == 0 && _random.NextUnit() < BalconyChance) {
                AddBalcony(side, {x, level + 0.06f, 0}, size.x + 1);
            }
        }
    }
}

// The layers end at different depths so that no two front faces coincide: frame at 0.06, pane at
// 0.075, curtain at 0.081, mullion at 0.085. A dark window takes one draw, a lit one two.
void Facade::AddWindow(const FacadeSide& side, Vec3 center) {
    const Vec2 size = _style.windowSize;
    const bool lit = _random.NextUnit() < _style.litChance;
    side.Box("okvir", center + Vec3{0, 0, 0.03f}, {size + 0.16f, 0.06f});
    side.Box(lit ? "prozor_svjetlo" : "prozor_tamni", center + Vec3{0, 0, 0.065f}, {size, 0.02f});
    if (_style.sillWidth > 0) {
        side.Box("okvir", center + Vec3{0, 0, 0.07f}, {0.05f, size.y, 0.03f});
        side.Box("beton", center + Vec3{0, -size.y / 2 - 0.06f, 0.09f}, {_style.sillWidth, 0.08f, 0.18f});
    }
    if (lit && _random.NextUnit() < CurtainChance) {
        // Just proud of the pane: level with it, the two would shimmer.
        side.Box("zavjesa", center + Vec3{0.28f * size.x, 0, 0.076f}, {0.38f * size.x, 0.95f * size.y, 0.01f});
    }
}

// Centred on the plan's corners, each pillar stands 0.55 / 2 - 0.15 = 0.125 m proud of the wall
// faces.
void Facade::AddPillars() {
    for (const float z : {_plan.z0, _plan.z1}) {
        for (const float x : {_plan.x0, _plan.x1}) {
            _batch.Box(_style.pillars, {x, _plan.height / 2, z}, {0.55f, _plan.height, 0.55f});
        }
    }
}

void Facade::DressRoof() {
    const float roofTop = _plan.height + RoofThickness;
    AddParapets(roofTop);
    if (_plan.height < HeightForRoofEquipment) return;
    AddAirConditioners(roofTop);
    // Antenna and water tank use opposite corners of the roof, which keeps them apart.
    if (_random.NextUnit() < AntennaChance) AddAntenna({_plan.x1 - 1.5f, roofTop, _plan.z0 + 1.5f});
    if (_plan.height >= HeightForWaterTank && _random.NextUnit() < WaterTankChance) {
        AddWaterTank({_plan.x0 + 2.2f, roofTop, _plan.z1 - 2.2f});
    }
}

// Each parapet runs 0.3 m past the plan's corners, while the outer face of the one it meets lies
// 0.15 + 0.125 = 0.275 m out, so the corners close without a notch.
void Facade::AddParapets(float roofTop) {
    constexpr float Height = 0.7f, Thickness = 0.25f, Skin = WallThickness / 2;
    const Vec3 center = Above(_plan.Center(), roofTop + Height / 2);
    for (const float z : {_plan.z0 - Skin, _plan.z1 + Skin}) {
        _batch.Box(_style.pillars, {center.x, center.y, z}, {_plan.Width() + 2 * WallThickness, Height, Thickness});
    }
    for (const float x : {_plan.x0 - Skin, _plan.x1 + Skin}) {
        _batch.Box(_style.pillars, {x, center.y, center.z}, {Thickness, Height, _plan.Depth() + 2 * WallThickness});
    }
}

void Facade::AddAirConditioners(float roofTop) {
    constexpr float Margin = 2;
    // The count is drawn once, before the first unit; each unit then takes two draws, x before z.
    for (int left = _random.NextBelow(3) + 1; left > 0; --left) {
        const float x = Lerp(_plan.x0 + Margin, _plan.x1 - Margin, _random.NextFloat());
        const float z = Lerp(_plan.z0 + Margin, _plan.z1 - Margin, _random.NextFloat());
        _batch.Box("metal_tamni", {x, roofTop + 0.45f, z}, {1.4f, 0.9f, 1});
        _batch.Box("okvir", {x, roofTop + 0.91f, z}, {0.9f, 0.04f, 0.9f});
    }
}

// The lamp spans 3.98 to 4.12 above the foot, so it overlaps the tip of the 4 m mast and leaves no
// gap.
void Facade::AddAntenna(Vec3 foot) {
    _batch.Box("metal_tamni", Above(foot, 2), {0.08f, 4, 0.08f});
    _batch.Box("metal_tamni", Above(foot, 3.4f), {1.2f, 0.05f, 0.05f});
    _batch.Box("signal", Above(foot, 4.05f), Vec3{0.14f});
}

// The tank's underside is at 2.2 - 1 = 1.2 m, exactly where the legs end.
void Facade::AddWaterTank(Vec3 foot) {
    _batch.Box("rdja", Above(foot, 2.2f), {2.2f, 2, 2.2f});
    for (const float z : {-0.9f, 0.9f}) {
        for (const float x : {-0.9f, 0.9f}) _batch.Box("metal_tamni", foot + Vec3{x, 0.6f, z}, {0.12f, 1.2f, 0.12f});
    }
}

}  // namespace mt
