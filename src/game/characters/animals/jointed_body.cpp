/*
 * Builds animals out of jointed parts and poses them by arithmetic, without clips. Build draws a
 * coat, assembles the rig, and wraps it in one class for pigeons or another for the four-legged
 * kinds. A four-legged body first blends the state into a phase and a few weights, which its
 * posing methods then read, so Blend has to run before them. A pigeon's pose comes straight from
 * its state and the clock.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal_body.h"
#include "game/characters/animals/animal_rig.h"
#include "game/world/generation/seeded_random.h"

namespace mt {
namespace {

constexpr float LieRate = 1.6f, GrazeRate = 1.5f, LookRate = 3;  ///< A second.
constexpr float LyingDrop = 0.72f;                               ///< Of the hips' height.
constexpr float HopHeight = 0.09f;
constexpr float WatchesWithin = 7;
constexpr float WagsWithin = 4;
// Degrees. A negative pitch looks up and a positive one down.
constexpr float WidestLook = 65, HighestLook = -35, LowestLook = 25, GrazingPitch = 95;

Quat Pitch(float degrees) {
    return AngleAxis(degrees, Axis::Right);
}

// The height is set from the hip's resting height, not added to the present one, so repeated calls
// do not drift.
void PoseLeg(const AnimalRig::Leg& leg, float rise, float upper, float lower) {
    leg.hip->SetLocalPosition(WithY(leg.hip->LocalPosition(), leg.hipY + rise));
    leg.hip->SetLocalRotation(Pitch(upper));
    leg.knee->SetLocalRotation(Pitch(lower));
}

/// A cat, a dog, a deer or a rabbit. Its gait follows the distance it covers, so its pace always matches its speed.
class FourLeggedBody final : public AnimalBody {
public:
    FourLeggedBody(AnimalKind kind, AnimalRig rig) : _kind(kind), _rig(std::move(rig)) {}

    void Animate(const AnimalState& state, float dt, float playerDistance) override {
        Blend(state, dt);
        if (_kind == AnimalKind::Zec) {
            Hop();
        } else {
            PoseBody(state.purrT > 0);
            for (const AnimalRig::Leg& leg : _rig.legs) Stride(leg);
        }
        TurnHead(playerDistance < WatchesWithin && !state.fleeing, dt);
        if (_kind == AnimalKind::Macka) SwayTail();
        if (_kind == AnimalKind::Pas) {
            // A dog that stands or follows pants and wags fast; a running one pants too, and one
            // that merely walks wags fast only near the player.
            const bool eager = IsStanding() || state.following;
            _rig.tongue->SetActive(eager || _run > 0.5f);
            WagTail(eager || playerDistance < WagsWithin);
        }
    }

    bool IsLying() const override { return _lie > 0.5f; }

private:
    // A gait of 0.2 is a speed of 0.1 metres a second.
    bool IsStanding() const { return _gait < 0.2f; }
    float Lowered() const { return SmoothStep(_lie); }
    // How far the body has sunk. With hips at 0.3 metres, a fully lying animal drops by 0.216. The
    // rig must have at least one leg.
    float Drop() const { return Lowered() * _rig.legs.front().hipY * LyingDrop; }

    // Each stride's length of ground adds a full turn to the phase: with a stride of 0.5 metres,
    // an animal at 1 metre a second completes a turn in half a second.
    void Blend(const AnimalState& state, float dt) {
        // A hop takes two cycles of the sine that lifts it.
        _phase = Wrap(_phase + dt * state.speed / AnatomyOf(_kind).stride * 2 * Pi, 4 * Pi);
        _gait = Clamp01(2 * state.speed);
        // A cat walks at 0.9 metres a second, so its run begins to show at 1.17 and is complete at
        // 2.7.
        _run = InverseLerp(1.3f, 3, state.speed / SpeciesOf(_kind).walkSpeed);
        _lie = MoveTowards(_lie, state.resting ? 1 : 0, LieRate * dt);
        // Flight lifts the head out of the grass at once; otherwise grazing fades in or out over
        // two thirds of a second, and only an almost still animal lowers its head.
        _graze =
            state.fleeing ? 0 : MoveTowards(_graze, state.grazeT > 0 && state.speed < 0.2f ? 1 : 0, GrazeRate * dt);
    }

    // The body and the hips get the same rise, which keeps them together in the air. Front and
    // hind legs swing opposite ways, and the lower legs lose up to 70 percent of their resting
    // bend at either end of the swing.
    void Hop() {
        const float rise = HopHeight * _gait * std::abs(std::sin(_phase / 2));
        const float swing = _gait * std::sin(_phase);
        _rig.body->SetLocalPosition({0, rise, 0});
        _rig.body->SetLocalRotation(Pitch(-12 * swing));
        for (const AnimalRig::Leg& leg : _rig.legs) {
            PoseLeg(leg, rise, leg.pair.restUpper + swing * (leg.pair.front ? -35.0f : 40.0f),
                    leg.pair.restLower * (1 - 0.7f * std::abs(swing)));
        }
    }

    void PoseBody(bool purring) {
        // Twice the phase, so the body bobs two times in each full cycle of the legs.
        const float bob = 0.06f * _rig.legs.front().hipY * _gait * std::sin(2 * _phase);
        // A purr is a deeper and faster breath, about 0.7 seconds long instead of nearly 3.
        const float breath = purring ? 0.02f * std::sin(Clock::Time() * 9) : 0.012f * std::sin(Clock::Time() * 2.2f);
        const float sway = _gait * std::sin(_phase);
        _rig.body->SetLocalPosition({0, bob - Drop(), 0});
        _rig.body->SetLocalScale({1 + breath, 1 + breath, 1});
        _rig.body->SetLocalRotation(Euler(1.5f * sway, 2.5f * sway, 0));
    }

    /// Lying, it stretches its front legs forward and folds its hind legs.
    void Stride(const AnimalRig::Leg& leg) {
        struct Joints {
            float kneeLift, sinking, lyingUpper, lyingLower;
        };
        // The hips sink slightly less than the body does, by 0.92 of its drop in front and 0.95
        // behind. The last two numbers are the angles of the upper and lower leg when lying.
        const Joints joints = leg.pair.front ? Joints{1.4f, 0.92f, -82, 0} : Joints{-0.9f, 0.95f, -95, 165};
        // A leg swings 22 degrees to each side of its rest at a full walk and 40 at a full run. At
        // no gait the amplitude is zero, and the leg stands at its resting angles.
        const float amplitude = _gait * (22 + 18 * _run);
        // A front knee bends as the leg swings forward; a hind one straightens as the leg pushes back.
        const float lift = std::max(0.0f, std::cos(_phase + leg.phase) * (leg.pair.front ? -1.0f : 1.0f));
        const float upper = leg.pair.restUpper + amplitude * std::sin(_phase + leg.phase);
        const float lower = leg.pair.restLower + amplitude * lift * joints.kneeLift;
        // The walking pose gives way to the lying one by the same eased weight that lowers the
        // body, so legs and body arrive together.
        PoseLeg(leg, -Drop() * joints.sinking, Lerp(upper, joints.lyingUpper, Lowered()),
                Lerp(lower, joints.lyingLower, Lowered()));
    }

    void TurnHead(bool watching, float dt) {
        const Node& root = *_rig.body->Parent();
        // The place shifts the sway, so that animals at different x do not look about in step.
        // Walking fades it out.
        float yaw = std::sin(Clock::Time() * 0.4f + root.Position().x) * 18 * (1 - _gait);
        float pitch = std::sin(Clock::Time() * 0.3f) * 5;
        // Without a main camera the idle glance stands.
        if (const Camera* camera = watching ? Camera::Main() : nullptr) {
            const Vec3 toEyes = root.ToLocal(camera->Position()) - _rig.head->LocalPosition();
            yaw = Clamp(YawOf(toEyes), -WidestLook, WidestLook);
            // Eyes above the head give a positive height, and the minus sign turns that into an
            // upward pitch. Eyes 1 metre higher and 1 metre away ask for -45 degrees and get -35.
            pitch = Clamp(-Degrees(std::atan2(toEyes.y, Length(Flat(toEyes)))), HighestLook, LowestLook);
        }
        if (_kind == AnimalKind::Macka && IsLying()) pitch += 8;
        if (_kind == AnimalKind::Pas) pitch += 3 * _gait * std::sin(2 * _phase);
        // Grazing draws the yaw to zero and the pitch to the ground, overriding whatever the head
        // was watching. Each call closes only part of the gap, 6 percent at a step of 0.02
        // seconds, so the head does not snap round.
        _lookYaw = Lerp(_lookYaw, yaw * (1 - _graze), LookRate * dt);
        _lookPitch = Lerp(_lookPitch, Lerp(pitch, GrazingPitch, _graze), LookRate * dt);
        _rig.head->SetLocalRotation(Euler(_lookPitch, _lookYaw, 0));
    }

    void WagTail(bool happy) {
        for (size_t i = 0; i < _rig.tail.size(); ++i) {
            // Each joint trails the one before it by half a radian, which sends the wag down the
            // tail as a wave.
            const float lag = 0.5f * static_cast<float>(i);
            const float yaw = happy ? 28 * std::sin(Clock::Time() * 13 - lag) : 10 * std::sin(Clock::Time() * 3 - lag);
            const float basePitch = happy ? 35 : 10;
            _rig.tail[i]->SetLocalRotation(Euler(i == 0 ? basePitch : 8, yaw, 0));
        }
    }

    /// It rises as the cat walks, and curls round a lying one.
    void SwayTail() {
        for (size_t i = 0; i < _rig.tail.size(); ++i) {
            const auto along = static_cast<float>(i);
            const float curl = IsLying() ? 18 : 0;
            const float yaw = curl + (8 + 4 * along) * std::sin(Clock::Time() * 1.3f - 0.7f * along);
            // The first joint stands at -20 degrees when the cat is still, 70 at full gait and -80
            // when it lies. The others bend the opposite way as it walks.
            float pitch = i == 0 ? 90 * _gait - 20 - 60 * Lowered() : 10 - 24 * _gait - 10 * Lowered();
            if (i == 1) pitch += 75 * Lowered();  // it has reached the ground, and lies along it from here
            if (i + 1 == _rig.tail.size()) pitch -= 10 * _gait;
            _rig.tail[i]->SetLocalRotation(Euler(pitch, yaw, 0));
        }
    }

    AnimalKind _kind;
    AnimalRig _rig;
    float _phase = 0;  ///< Of the gait, in radians.
    float _gait = 0;   ///< This and the next three run from 0, not at all, to 1.
    float _run = 0;
    float _lie = 0;
    float _graze = 0;
    float _lookYaw = 0;
    float _lookPitch = 0;
};

class PigeonBody final : public AnimalBody {
public:
    // The resting place of the head is read from the member, not the emptied parameter, so the rig
    // must stay declared before it.
    explicit PigeonBody(AnimalRig rig) : _rig(std::move(rig)), _headAtRest(_rig.head->LocalPosition()) {}

    void Animate(const AnimalState& state, float /*dt*/, float /*playerDistance*/) override {
        for (const AnimalRig::Leg& leg : _rig.legs) leg.hip->SetActive(!state.flying);
        SetWings(state.flying, 55 * std::sin(Clock::Time() * 30));
        // In flight the breast lifts by 10 degrees; on the ground a full peck tips the bird 30
        // degrees forward.
        Tilt(state.flying ? -10 : 30 * state.peck);
        Strut(state.speed > 0, state.strutTime);
    }

private:
    void SetWings(bool open, float flap) {
        // The product works from right to left: the wing rolls a quarter turn, swings out by 80
        // degrees and then flaps. The side mirrors the last two turns.
        const auto spread = [&](float side) {
            return AngleAxis(side * flap, Axis::Forward) * YawRotation(side * -80) * AngleAxis(90, Axis::Forward);
        };
        _rig.leftWing->SetLocalRotation(open ? spread(-1) : Quat{});
        _rig.rightWing->SetLocalRotation(open ? spread(1) : Quat{});
    }

    /// About the hips, so that the body stays on its legs.
    void Tilt(float degrees) {
        const Vec3 hips{0, _rig.legs.front().hipY, 0};
        _rig.body->SetLocalRotation(Pitch(degrees));
        // The rotation alone would carry the hips away. Adding the hips minus their rotated place
        // puts that one point back where it was.
        _rig.body->SetLocalPosition(hips - Pitch(degrees) * hips);
    }

    /// The head darts forward and comes back slowly.
    void Strut(bool walking, float time) {
        constexpr float Dart = 0.35f;
        const float beat = walking ? Wrap(time * 3.2f, 1) : 0;
        // The head goes out in the first 35 percent of a beat and returns over the rest: at 0.675
        // it is halfway back.
        const float bob = beat < Dart ? beat / Dart : InverseLerp(1, Dart, beat);
        _rig.head->SetLocalPosition(_headAtRest + Axis::Forward * (0.025f * bob));
        for (const AnimalRig::Leg& leg : _rig.legs) {
            leg.hip->SetLocalRotation(Pitch(walking ? 30 * std::sin(time * 20 + leg.phase) : 0));
        }
    }

    AnimalRig _rig;
    Vec3 _headAtRest;
};

}  // namespace

std::unique_ptr<AnimalBody> AnimalBody::Build(Node& root, AnimalKind kind, bool young) {
    // Each animal built takes the next seed, so the order of building decides which coat it gets.
    SeededRandom random(NextCoatSeed++);
    AnimalRig rig = AnimalRig::Build(root, AnatomyOf(kind), Coat::Draw(kind, young, random));
    // It stands, lies and grazes for a while and then walks on.
    for (MeshRenderer* part : root.GetAllInChildren<MeshRenderer>()) part->settles = false;
    if (kind == AnimalKind::Golub) return std::make_unique<PigeonBody>(std::move(rig));
    return std::make_unique<FourLeggedBody>(kind, std::move(rig));
}

}  // namespace mt
