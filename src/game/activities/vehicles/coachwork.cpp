/*
 * Builds a vehicle's body and wheels as meshes from the measurements in a `VehicleModel`. The
 * constructor picks the materials, `BuildBody` gathers the parts in `_body` and makes one child
 * node of them at the end, and `BuildWheel` uses a mesh of its own. In all of it x runs across
 * with the right side positive, y runs up, and z runs along with the front positive, measured from
 * the vehicle's middle. The model is held by reference and must outlive this object.
 */
#include "game/activities/vehicles/coachwork.h"

#include "game/geometry/mats.h"
#include "game/geometry/sign.h"

namespace mt {

// A wreck takes the "rdja" material and ignores `color`. Trim and chrome are made the same way for
// both; `BuildWheel` is what swaps a wreck's chrome hubs for trim.
Coachwork::Coachwork(const VehicleModel& model, Color color, bool wreck)
    : _model(model),
      _wreck(wreck),
      _paint(wreck ? Mats::Get("rdja") : Mats::Solid(color, 0.78f, 0.45f)),
      _trim(Mats::Solid({0.06f, 0.06f, 0.065f}, 0.35f)),
      _chrome(Mats::Solid({0.7f, 0.72f, 0.75f}, 0.9f, 0.95f)) {}

void Coachwork::BuildBody(Node& vehicle, bool police) {
    AddShell();
    AddWheelArches();
    // A model without details gets neither doors nor car fittings, but still has its arches,
    // bumpers and lights.
    if (_model.details) {
        AddDoors(*_model.details);
        AddCarFittings(*_model.details);
    }
    if (police) AddPoliceLivery(vehicle);
    AddBumpersAndLights();
    // Comes last, since it turns what has been gathered so far into the node. Only the police
    // lettering bypasses `_body` and goes to the vehicle directly.
    _body.Build("karoserija", vehicle);
}

Node& Coachwork::BuildWheel(Node& pivot, float side) const {
    constexpr int Spokes = 5;
    const float radius = _model.wheelRadius;
    const MaterialPtr& rim = Mats::Solid({0.05f, 0.05f, 0.055f});
    const MaterialPtr& hub = _wreck ? _trim : _chrome;
    // Every layer is shifted along this direction, so one piece of code gives both a left and a
    // right wheel with the hub on the outside.
    const Vec3 out{side, 0, 0};
    ProcMesh wheel;
    wheel.CylinderX(Mats::Get("guma"), {}, radius, 0.26f, 20);
    // From here on each layer lies a little further out than the last, from 0.134 to 0.155, so
    // that it is not buried in the one beneath. The spokes reach 0.6 of the radius, past the hub's
    // 0.5 but inside the rim's 0.66.
    wheel.CylinderX(rim, out * 0.134f, 0.66f * radius, 0.02f, 16);
    wheel.CylinderX(hub, out * 0.142f, 0.5f * radius, 0.02f, 14);
    for (int i = 0; i < Spokes; ++i) {
        // Each bar runs through the centre and makes two arms, hence 180 and not 360 degrees: five
        // bars at 0, 36, 72, 108 and 144 degrees look like ten spokes.
        wheel.Box(hub, out * 0.15f, {0.015f, 1.2f * radius, 0.045f}, AngleAxis(180.0f * i / Spokes, Axis::Right));
    }
    wheel.CylinderX(rim, out * 0.155f, 0.14f * radius, 0.02f, 8);
    return wheel.Build("tocak", pivot);
}

const MaterialPtr& Coachwork::MaterialOf(VehicleModel::Finish finish) const {
    using enum VehicleModel::Finish;
    if (finish == Glass) return Mats::Solid({0.05f, 0.07f, 0.09f}, 0.95f, 0.3f);
    if (finish == Display) return Mats::Solid({0.95f, 0.85f, 0.1f}, 0.5f, 0, !_wreck);
    return finish == Paint ? _paint : _trim;
}

// Only x is negated, so `right.x` must be given for the right side, as a distance from the middle.
void Coachwork::AddPair(const MaterialPtr& material, Vec3 right, Vec3 size) {
    _body.Box(material, {-right.x, right.y, right.z}, size);
    _body.Box(material, right, size);
}

void Coachwork::AddShell() {
    for (const VehicleModel::Hull& hull : _model.hulls) {
        _body.Loft(MaterialOf(hull.finish), hull.stations, hull.segments, hull.exponent);
    }
    for (const VehicleModel::Panel& panel : _model.panels) {
        // Repeats a panel toward the front: a count of 3 with a spacing of 1.5 puts boxes at the
        // centre's z, then 1.5 and 3 further on. A count of 0 draws nothing.
        for (int i = 0; i < panel.count; ++i) {
            _body.Box(MaterialOf(panel.finish), panel.center + Vec3{0, 0, panel.spacing * i}, panel.size);
        }
    }
}

void Coachwork::AddWheelArches() {
    const float radius = _model.wheelRadius;
    const MaterialPtr& well = Mats::Solid(Color::Shade(0.02f), 0.2f);
    for (const float z : {-_model.axleOffset, _model.axleOffset}) {
        // Arch and well grow with the wheel: for a radius of 0.35 the arch lies 0.63 high and is
        // 0.805 long.
        AddPair(_trim, {0.98f * HalfTrack(), radius + 0.28f, z}, {0.3f, 0.08f, 2.3f * radius});
        AddPair(well, {HalfTrack(), radius + 0.02f, z}, {0.02f, 1.7f * radius, 2.3f * radius});
    }
}

void Coachwork::AddDoors(const VehicleModel::CarDetails& details) {
    const MaterialPtr& seam = Mats::Solid({0.03f, 0.03f, 0.035f});
    const float flank = _model.width / 2;
    // `doorEdges` must not be empty and must run from front to back, because `first - last` serves
    // as the length of the lower seam.
    const float first = details.doorEdges.front(), last = details.doorEdges.back();
    for (const float z : details.doorEdges) {
        AddPair(seam, {flank - 0.005f, details.seamCenter, z}, {0.012f, details.seamHeight, 0.014f});
    }
    AddPair(seam, {flank - 0.005f, details.seamCenter - details.seamHeight / 2, (first + last) / 2},
            {0.012f, 0.014f, first - last});
    // The front handle lies 0.3 behind the first edge. With more than two edges the other lies
    // just ahead of the last one, otherwise just behind it: edges at 1, 0 and -0.9 give handles at
    // 0.7 and -0.8, edges at 0.9 and -0.4 give 0.6 and -0.5.
    for (const float z : {first - 0.3f, last + (details.doorEdges.size() > 2 ? 0.1f : -0.1f)}) {
        AddPair(_chrome, {flank + 0.003f, details.seamCenter + 0.32f * details.seamHeight, z}, {0.02f, 0.03f, 0.16f});
    }
    AddPair(_trim, {flank + 0.005f, 0.34f, 0}, {0.03f, 0.08f, 0.52f * _model.length});
    AddPair(_paint, details.pillar, {0.05f, details.pillarHeight, 0.09f});
}

/// Rear trim, wipers, antenna and grille.
void Coachwork::AddCarFittings(const VehicleModel::CarDetails& details) {
    const float width = _model.width, front = _model.length / 2;
    AddPair(_trim, {0.3f * width, details.rearTrimY, -front - 0.02f}, {0.18f, 0.06f, 0.04f});
    for (const float x : {-0.3f, 0.2f}) {
        _body.Box(_trim, {x, details.wiperY, details.wiperZ}, {0.4f, 0.015f, 0.02f}, AngleAxis(8, Axis::Forward));
    }
    _body.Box(_trim, {0.6f, details.antennaY, -0.9f}, {0.012f, 0.3f, 0.012f});
    for (int bar = 0; bar < 4; ++bar) {
        _body.Box(_chrome, {0, details.seamHeight + 0.045f * bar, front + 0.01f}, {0.34f * width, 0.012f, 0.02f});
    }
    _body.Box(_trim, {0, _model.lightY + 0.02f, front + 0.005f}, {0.36f * width, 0.14f, 0.04f});
}

void Coachwork::AddPoliceLivery(Node& vehicle) {
    const MaterialPtr& blue = Mats::Solid({0.05f, 0.2f, 0.62f}, 0.5f);
    const float flank = _model.width / 2;
    // The layers on the flank must keep their order outward: stripes at 0.007, the white panel at
    // 0.014, the lettering at 0.025. With equal offsets they would cover each other.
    AddPair(blue, {flank + 0.007f, 0.52f, 0}, {0.01f, 0.17f, 3.9f});
    AddPair(blue, {flank + 0.007f, 0.74f, 0}, {0.01f, 0.03f, 3.9f});
    // The dark lettering could not be read on the stripe itself.
    AddPair(Mats::Solid(Colors::White, 0.5f), {flank + 0.014f, 0.52f, 0}, {0.01f, 0.38f, 1.9f});
    _body.Box(blue, {0, 0.9f, 1.3f}, {1.2f, 0.01f, 1});
    for (const float side : {-1.0f, 1.0f}) {
        Signs::Add(vehicle, {.text = "POLICIJA",
                             .position = {side * (flank + 0.025f), 0.52f, 0},
                             .yaw = side * 90,
                             .color = {0.02f, 0.05f, 0.25f},
                             .size = 0.07f,
                             .bold = true});
    }
}

void Coachwork::AddBumpersAndLights() {
    const float width = _model.width, front = _model.length / 2;
    const MaterialPtr& plate = Mats::Solid({0.9f, 0.9f, 0.85f}, 0.4f);
    for (const float end : {1.0f, -1.0f}) {
        _body.Box(_trim, {0, _model.bumperY, end * (front + 0.02f)}, {0.92f * width, 0.2f, 0.18f});
        // The bumper's outer face is at `front` + 0.02 + 0.09, and the plate, 0.01 thick, is
        // centred 0.005 beyond that, so it rests on the bumper.
        _body.Box(plate, {0, _model.bumperY + 0.02f, end * (front + 0.115f)}, {0.5f, 0.12f, 0.01f});
    }
    const MaterialPtr& headlight = Mats::Solid({1, 0.95f, 0.8f}, 0.9f, 0, !_wreck);
    const MaterialPtr& tailLight = Mats::Solid({0.75f, 0.03f, 0.02f}, 0.8f, 0, !_wreck);
    AddPair(headlight, {0.32f * width, _model.lightY, front - 0.02f}, {0.2f * width, 0.12f, 0.1f});
    // `0.02f - front` is the mirror image of the headlights' `front - 0.02f`, which puts these at
    // the rear.
    AddPair(tailLight, {0.36f * width, _model.lightY + 0.08f, 0.02f - front}, {0.16f * width, 0.14f, 0.1f});
    if (_model.mirror) AddPair(_paint, {width / 2 + 0.06f, _model.mirror->y, _model.mirror->z}, {0.12f, 0.1f, 0.16f});
}

}  // namespace mt
