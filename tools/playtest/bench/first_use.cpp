/*
 * Measures the hitches when something happens for the first time in a process: powers, doors, the
 * laboratory, rain and fast travel. Each action runs inside a drawn frame, and the worst of that
 * frame and the following ones is reported. The menu must have built its shaders and the new
 * game's first pictures must be over before that, or the first action would pay for them. The
 * actions share one player and one world, so their order matters: each way out follows its way in.
 */
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/game_controller.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/interface/menu/shader_rehearsal.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"
#include "game/playtest/script.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/streaming/open_world.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/measure.h"
#include "playtest/rig.h"

namespace mt::Bench {
namespace {

constexpr int FramesAfter = 45;
constexpr float MenuSeconds = 60;
constexpr float PauseSeconds = 1.5f;
constexpr int SettlingFrames = 60;  ///< So that the first measure does not pay for the new game's first pictures.

/// The worst drawn frame from the one that does it through the next ones.
void MeasureFramesAfter(Rig& rig, std::string_view name, const std::function<void()>& doIt) {
    FrameLog frames(rig);
    // The action is inside the metered frame, so its own work counts and not only what it causes
    // later. With the 45 frames after it, 46 are ranked.
    frames.StepAndDraw(doIt);
    for (int i = 0; i < FramesAfter; ++i) frames.StepAndDraw();
    ReportWorst(fmt::format("{}, worst of the next {} frames", name, FramesAfter), frames);
    // These steps are not logged; they keep the end of one action apart from the start of the
    // next.
    rig.RunFor(PauseSeconds);
}

PlayerController& Player() {
    PlayerController* player = GameController::Player();
    Require(player, "There is no player.");
    return *player;
}

// Called anew for each use, so that the energy spent and the cooldowns left by one power do not
// carry over to the next.
Powers& Recharged() {
    Powers& powers = *Player().powers;
    powers.energy = 100;
    powers.cooldown.clear();
    return powers;
}

// Sets the player's target directly, so nobody has to walk up to the point or look at it. The
// player can therefore be anywhere in the scene.
void Use(Interactable* point) {
    Require(point, "A door or a stair is missing.");
    Player().target = point;
    Player().Interact();
}

// Gives null when the scene has no doors, which Use turns into a failed benchmark. Of two equally
// near doors the first found is kept.
EnterDoor* NearestDoor() {
    EnterDoor* nearest = nullptr;
    for (const Ref<EnterDoor>& door : Script::InScene<EnterDoor>()) {
        if (!nearest ||
            Distance(door->Position(), Player().Position()) < Distance(nearest->Position(), Player().Position()))
            nearest = door.Get();
    }
    return nearest;
}

// Nearest to the world's origin and not to the player, so the choice does not depend on where the
// earlier measures left him.
const Town& NearestCity() {
    const Town* city = nullptr;
    for (const Town& town : OpenWorld::I->Towns()) {
        if (town.kind == TownKind::City && (!city || Length(town.c) < Length(city->c))) city = &town;
    }
    Require(city, "There is no city.");
    return *city;
}

void MeasurePowers(Rig& rig) {
    const struct {
        std::string_view name;
        void (Powers::*use)();
    } powers[] = {
        {"hack", &Powers::Hack},
        {"speed", &Powers::Speed},
        {"mind", &Powers::Focus},
        {"fireball", &Powers::CastFireball},
        {"ring of fire", &Powers::FireRing},
        {"invisibility", &Powers::Invisibility},
        {"lamp", &Powers::ToggleLamp},
    };
    // Each entry is used just once, as a second use in the same process would no longer be a first
    // one.
    for (const auto& [name, use] : powers) {
        MeasureFramesAfter(rig, fmt::format("first {}", name), [use] { (Recharged().*use)(); });
    }
}

void MeasurePlaces(Rig& rig) {
    // The door is looked for inside the measured frame, so the search over all doors is part of
    // the cost.
    MeasureFramesAfter(rig, "through a door", [] { Use(NearestDoor()); });
    MeasureFramesAfter(rig, "out of the door", [] { Interior::Exit(Player()); });
    // Set before the stairs are used, and outside the measured frames.
    GameState::SetFlag("lab7_otvoren");
    MeasureFramesAfter(rig, "down the stairs to the laboratory", [] { Use(Script::FindByUid<Usable>("lab_ulaz")); });
    MeasureFramesAfter(rig, "up from the laboratory", [] { Lab::Exit(Player()); });
}

void MeasureWeatherAndTravel(Rig& rig) {
    const std::vector<Atmosphere*> skies = Scene::FindAll<Atmosphere>();
    Require(!skies.empty(), "There is no weather.");
    // Rain is turned off first and given time, so that turning it on is a real change even if the
    // game began with rain.
    skies.front()->SetRain(false, true);
    rig.RunFor(PauseSeconds);
    MeasureFramesAfter(rig, "first rain", [&] { skies.front()->SetRain(true, true); });
    MeasureFramesAfter(rig, "fast travel to a city", [] {
        const Town& city = NearestCity();
        // A refusal ends the benchmark, as the frames would otherwise be reported as a journey
        // that never took place.
        Require(OpenWorld::I->FastTravel(OpenWorld::I->TownTravelPoint(city), city.name), "The travel was refused.");
    });
}

}  // namespace

void FirstUse(int seed) {
    Rig rig(seed);
    Require(Application::Graphics(), "There are no graphics.");
    rig.OpenMenu();
    Require(rig.RunUntil(ShaderRehearsal::Finished, MenuSeconds), "The menu did not finish building its shaders.");
    rig.NewGame();
    GameController::CurrentHud()->Close();
    // This log is only a way to draw paced frames; its costs are never reported.
    FrameLog settling(rig);
    for (int i = 0; i < SettlingFrames; ++i) settling.StepAndDraw();
    MeasurePowers(rig);
    MeasurePlaces(rig);
    MeasureWeatherAndTravel(rig);
}

}  // namespace mt::Bench
