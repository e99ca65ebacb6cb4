/*
 * Builds the phone, selfie stick, tripod and bag from procedural meshes and poses them in the
 * world. Build makes what suits the pedestrian and looks up the hand and head bones once; the
 * placing methods read those bones afresh, so they belong after the frame's pose. Props are kept
 * and switched on and off by Show, and an empty reference stands for something not owned.
 */
#include "game/characters/people/pedestrian_props.h"

#include "engine/animation/human_bones.h"
#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/people/pedestrian.h"
#include "game/core/settings/settings.h"
#include "game/geometry/mats.h"
#include "game/geometry/proc_mesh.h"

namespace mt {
namespace {

constexpr Vec3 PhoneSize{0.072f, 0.15f, 0.009f};
constexpr Vec3 ScreenSize{0.064f, 0.135f, 0.001f};
constexpr float ReadingTilt = -20;
constexpr float StickLength = 0.55f;
constexpr float PhoneOnStick = 0.58f;

constexpr Vec3 RingCenter{0, 1.32f, 0};
constexpr float RingRadius = 0.17f;
constexpr int RingBulbs = 20;
constexpr LightSettings RingLight{.color = {1, 0.95f, 0.9f}, .intensity = 1.6f, .range = 3.5f};

const MaterialPtr& Dark() {
    return Mats::Solid({0.05f, 0.05f, 0.06f}, 0.8f, 0.3f);
}

const MaterialPtr& Glowing(Color color, float smoothness) {
    return Mats::Solid(color, smoothness, 0, true);
}

const MaterialPtr& Screen() {
    return Glowing({0.55f, 0.78f, 1}, 0.9f);
}

void AddBead(ProcMesh& mesh, const MaterialPtr& material, Vec3 center, float radius, float depth) {
    mesh.Ellipsoid(material, center, {radius, radius, depth}, {}, 8, 4);
}

/// Its screen looks along +z.
Node& BuildPhone(Node& parent, bool recording) {
    ProcMesh mesh;
    mesh.Box(Dark(), {}, PhoneSize);
    // The phone's face lies at z = 0.0045 and the screen reaches 0.0053, so the two surfaces do
    // not coincide and flicker.
    mesh.Box(Screen(), {0, 0, 0.0048f}, ScreenSize);
    if (recording) AddBead(mesh, Glowing({1, 0.1f, 0.08f}, 0.5f), {0.021f, 0.056f, 0.0058f}, 0.006f, 0.0015f);
    AddBead(mesh, Mats::Solid({0.15f, 0.2f, 0.3f}, 1, 0.5f), {-0.022f, 0.058f, -0.0055f}, 0.008f, 0.002f);
    return mesh.Build("telefon", parent, false);
}

Node& BuildStick(Node& parent) {
    ProcMesh mesh;
    mesh.Limb(Dark(), {}, {0, 0, StickLength}, 0.011f, 0.007f, 6);
    return mesh.Build("selfie_stap", parent, false);
}

/// Its screen and its light look along -z.
Node& BuildTripod(Node& parent) {
    ProcMesh mesh;
    for (const float yaw : {90.0f, 210.0f, 330.0f}) {
        mesh.Limb(Dark(), {0, 1.15f, 0}, Above(YawDirection(yaw) * 0.3f, 0.01f), 0.012f, 0.008f, 6);
    }
    mesh.Limb(Dark(), {0, 1.1f, 0}, {0, 1.3f, 0}, 0.012f, 0.012f, 6);
    for (int i = 0; i < RingBulbs; ++i) {
        // Steps of 18 degrees on a radius of 0.17 put the bulbs about 0.053 apart, just over their
        // width of 0.05, so they read as a closed ring.
        const Vec3 spoke = AngleAxis(360.0f * i / RingBulbs, Axis::Forward) * Axis::Right;
        AddBead(mesh, Glowing({1, 0.95f, 0.88f}, 0.6f), RingCenter + spoke * RingRadius, 0.025f, 0.012f);
    }
    mesh.Box(Dark(), RingCenter + Axis::Back * 0.004f, PhoneSize);
    mesh.Box(Screen(), RingCenter + Axis::Back * 0.0095f, ScreenSize);

    Node& tripod = parent.AddChild("stativ");
    mesh.Build("stativ_mesh", tripod, false);
    // As a child of the tripod, the light goes on and off with it.
    if (!Settings::IsMobile()) tripod.AddChild("prsten_svjetlo", RingCenter + Axis::Back * 0.15f).Add<Light>(RingLight);
    tripod.SetActive(false);
    return tripod;
}

/// It hangs from its origin.
Node& BuildBag(Node& parent) {
    const MaterialPtr& plastic = Mats::Solid(Color::FromHsv(Random::Value(), 0.5f, 0.85f), 0.2f);
    ProcMesh mesh;
    // The box spans y from -0.01 to -0.31, which leaves the handle at the origin, where CarryBag
    // puts the grip.
    mesh.Box(plastic, {0, -0.16f, 0}, {0.26f, 0.3f, 0.11f});
    mesh.Limb(plastic, {-0.07f, 0, 0}, {0.07f, 0, 0}, 0.008f, 0.008f, 4);
    return mesh.Build("kesa", parent);
}

void Show(const Ref<Node>& prop, bool shown) {
    if (prop) prop->SetActive(shown);
}

}  // namespace

void PedestrianProps::Build(const Pedestrian& pedestrian) {
    _body = pedestrian.Owner();
    // Without a model the bone references stay empty, and Hand, Eyes and CarryBag fall back to
    // fixed points on the body.
    if (Node* model = pedestrian.anim->model.Get()) {
        _hand = FindBone(*model, HumanBone::RightHand);
        _lhand = FindBone(*model, HumanBone::LeftHand);
        _headBone = FindBone(*model, HumanBone::Head);
    }
    if (pedestrian.IsInfluencer() || pedestrian.phoneUser) _phone = BuildPhone(*_body, pedestrian.IsInfluencer());
    if (pedestrian.kind == Pedestrian::Kind::Jutjuber) _stick = BuildStick(*_body);
    if (pedestrian.kind == Pedestrian::Kind::Tiktoker) _tripod = BuildTripod(*_body->Parent());
    if (pedestrian.bagCarrier) _bag = BuildBag(*_body);
}

void PedestrianProps::HoldPhone() {
    if (!_phone) return;
    if (_stick) {
        // The stick rises about 40 degrees ahead, 0.62 up for 0.75 forward, and the phone sits
        // 0.03 beyond its tip.
        const Vec3 along = Normalized(Above(_body->Forward() * 0.75f, 0.62f));
        const Vec3 position = Hand() + along * PhoneOnStick;
        _stick->SetPose(Hand(), LookRotation(along));
        ShowPhone(position, LookRotation(Eyes() - position), true);
    } else {
        const Vec3 position = Hand() + _body->Forward() * 0.05f;
        // The screen is on +z, so looking from the phone to the eyes turns it to the reader. The
        // tilt is multiplied on the right and so turns about the phone's own x axis.
        ShowPhone(position, LookRotation(Eyes() - position) * Euler(ReadingTilt, 0, 0), false);
    }
}

void PedestrianProps::AimPhone(Vec3 target) {
    if (!_phone) return;
    const Vec3 position = Above(Hand() + _body->Forward() * 0.07f, 0.03f);
    // The direction runs from target to phone, so the screen faces away from the target and the
    // lens on the back faces it.
    ShowPhone(position, LookRotation(position - target), false);
}

// Needs a phone, which both callers check first. A false onStick also hides a vlogger's stick
// while he aims by hand.
void PedestrianProps::ShowPhone(Vec3 position, Quat rotation, bool onStick) {
    _phone->SetPose(position, rotation);
    Show(_phone, true);
    Show(_stick, onStick);
}

void PedestrianProps::PocketPhone() {
    Show(_phone, false);
    Show(_stick, false);
}

void PedestrianProps::CarryBag(bool shown) {
    if (!_bag) return;
    const Vec3 grip = _lhand ? _lhand->Position() : _body->ToWorld({-0.3f, 0.85f, 0});
    // Taking just the body's yaw keeps the bag upright however the hand turns; the extra 90
    // degrees lay its 0.26 width along the walking direction.
    _bag->SetPose(Above(grip, 0.02f), YawRotation(_body->Yaw() + 90));
    Show(_bag, shown);
}

void PedestrianProps::SetUpTripod(Vec3 position) {
    // Looking from the pedestrian to the tripod leaves -z, the side with screen and light, toward
    // him. Flat drops the height difference, so the stand stays upright on a slope.
    if (_tripod) _tripod->SetPose(position, LookRotation(Flat(position - _body->Position())));
    Show(_tripod, true);
}

void PedestrianProps::PackTripod() {
    Show(_tripod, false);
}

void PedestrianProps::DestroyTripod() {
    DestroyAndClear(_tripod);
}

Vec3 PedestrianProps::Hand() const {
    return _hand ? _hand->Position() : _body->ToWorld({0.18f, 1.2f, 0.35f});
}

Vec3 PedestrianProps::Eyes() const {
    return _headBone ? Above(_headBone->Position(), 0.07f) : Above(_body->Position(), 1.55f);
}

}  // namespace mt
