/*
 * Holds the order of the whole playtest and the helpers that its stretches share. The helpers act
 * on the live game through its global state: they move the player, set his target, feed the stick
 * and the mouse, and change health and enemies directly. Those that are routines also wait some
 * frames or seconds, so that the game has reacted before the caller checks anything; they must be
 * awaited, while the plain functions act at once.
 */
#include "game/playtest/script.h"

#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "game/characters/animals/animal.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/controls.h"
#include "game/core/state/game_state.h"
#include "game/interface/map/map_data.h"
#include "game/world/streaming/open_world.h"

namespace mt::Script {

std::span<const Stretch> Stretches() {
    // Static, because the span returned below only points at the array and must outlive the call.
    static constexpr Stretch InOrder[] = {
        // The compound
        LevelIsBuilt, WalkSprintAndJump, WalkIntoWall, PickUpAndDrink, MeetMirza, TryLockedDoor,
        // Fighting
        FightGuard, HackAndBurn, SpeedAndMind, ThrowFire, TurnInvisible, SwitchLamp,
        // The living town
        CarsAndSigns, PetCatAndStartlePigeon, YoungAnimalsAndModels, WatchDancer, MeetBlogger, ApproachStar,
        WatchWalkers, DriveCar, VisitDrivingSchool, PassDrivingExam, HostAndQueryServer, FacadesAndHorns,
        // The story
        FetchDocuments, SaveLoadAndDamageSlot, OpenCityGate, ArriveInCity, BringBatteries, GatherClues, HackAntennas,
        RescueLejla, GatherFuses, PowerLaboratoryDoor, PlayLaboratory,
        // After the ending
        PlacesOnMap, GetArrested, GetHunted, HireGuards, VisitServices, AskCoachAtGate, OpenInventoryAndMap,
        VisitFarCity, ShopAtMarket, DeliverParcel};
    return InOrder;
}

PlayerController& Player() {
    return *GameController::Player();
}

Hud& TheHud() {
    return *GameController::CurrentHud();
}

// Refills the energy and drops all cooldowns, so that an earlier use of a power cannot hold back
// the next.
Powers& Recharged() {
    Powers& powers = *Player().powers;
    powers.energy = 100;
    powers.cooldown.clear();
    return powers;
}

void RestoreHealth() {
    GameState::Health = GameState::MaxHealth();
}

std::string ObjectiveInOneLine() {
    return Text::Replace(GameState::ObjectiveHud(), "\n", " | ");
}

void CalmEnemies() {
    // Covers every enemy wherever he is, unlike the quietening of a single street.
    for (Enemy& enemy : Enemy::All) {
        enemy.Stun(30);
        enemy.SetState(Enemy::S::Patrola);
    }
}

void HoldTheCrowd(Vec3 around, float range, float seconds) {
    for (Pedestrian& person : Pedestrian::All) {
        if (Distance(person.Position(), around) < range) person.Hold(seconds);
    }
    for (Animal& animal : Animal::AllAnimals) {
        if (Distance(animal.Position(), around) < range) animal.Hold(seconds);
    }
}

bool SomeoneInTheWay(Vec3 from, Vec3 direction, float length, float radius) {
    // Only colliders that give way count as someone; walls and other fixed things are passed over.
    const auto isAlive = [](const Hit& hit) { return hit.collider->givesWay; };
    return Physics::SphereCast(from, radius, direction, length, isAlive).has_value();
}

size_t RoutePointsTo(Vec3 waypoint) {
    MapData::Waypoint = waypoint;
    MapData::HasWaypoint = true;
    MapData::UpdateRoute(Player().Position(), true);
    // The flag is lowered again so that no waypoint stays on the map, and the route is counted as
    // it stands after that.
    MapData::HasWaypoint = false;
    return MapData::Route().size();
}

float DistanceTo(const Component& other) {
    return Distance(Player().Position(), other.Position());
}

Vec3 InFrontOf(const Component& other, float distance) {
    return Above(other.Position() + other.Owner().Forward() * distance, 0.1f);
}

bool IsIndoors(const Component& other) {
    // Interiors are set far below the town: a clerk at -2500 is indoors, one at 0.1 is in the
    // street.
    return other.Position().y < -2000;
}

std::string_view NameOf(PlaceKind kind) {
    constexpr std::string_view Names[] = {"Kuca",      "Stan",      "Prodavnica", "Kladionica", "Kafana",
                                          "AutoSalon", "Autoskola", "Hotel",      "Policija",   "Agencija"};
    // The names stand in the order of PlaceKind, value 7 giving "Hotel". A kind added or moved
    // there needs the same change here, or the index goes wrong or past the end.
    return Names[static_cast<int>(kind)];
}

Routine Poll(std::function<bool()> condition, float mostSeconds) {
    // The condition is tested before the first wait, so one that already holds costs no frame.
    // Running out of time looks the same to the caller, who has to test the condition again.
    for (float waited = 0; waited < mostSeconds && !condition(); waited += Clock::RealDelta()) co_await NextFrame();
}

Routine TravelHome() {
    OpenWorld::I->FastTravel({-3, 0.1f, 31}, "Stara Hala");
    co_await Seconds(1.5f);
}

Routine Defeat(std::string uid) {
    RestoreHealth();
    // An unknown uid is passed over without a word; the routine still restores health and waits
    // its two frames.
    if (Enemy* enemy = Enemy::All.Find([&](const Enemy& candidate) { return candidate.uid == uid; }))
        enemy->TakeDamage(Overkill, Player().Position());
    co_await Frames(2);
}

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

Routine Teleport(Vec3 position) {
    Player().Teleport(position, Player().Yaw());
    // Three frames pass before the caller goes on, so others have seen the player in his new
    // place.
    co_await Frames(3);
}

void InteractWith(Interactable* it) {
    Player().target = it;
    Player().Interact();
}

Routine Steer(Vec2 stick, float seconds) {
    Controls::TouchMove = stick;
    co_await Seconds(seconds);
    // The stick keeps its last value until told otherwise, so without this the player would walk
    // on into the next step.
    Controls::TouchMove = {};
}

Button* ButtonBy(std::string_view text) {
    for (const Ui::ShownText& shown : Ui::ShownTexts()) {
        if (!shown.widget || !Text::Contains(shown.text, text)) continue;
        // A text inside a button finds it upwards. A label with its button beside it has none
        // above, so the row that holds both is searched instead; the first matching text with a
        // parent settles the answer, even if that is null.
        if (Button* under = shown.widget->Owner().GetInParents<Button>()) return under;
        if (Widget* row = shown.widget->Parent()) return row->Owner().GetInChildren<Button>();
    }
    return nullptr;
}

Routine Click(Button* button) {
    if (!button) co_return;
    // Every scroll view around the button is scrolled, nested ones too, before its bounds are
    // read, since scrolling may move it.
    for (Widget* above = button->Parent(); above; above = above->Parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) view->Reveal(*button);
    }
    // Input takes effect as the next frame begins; the release waits for the press to be seen.
    InputFeed::MoveMouseTo(button->ScreenBounds().Center());
    InputFeed::SetButton(MouseButton::Left, true);
    co_await NextFrame();
    InputFeed::SetButton(MouseButton::Left, false);
    co_await Frames(2);
}

}  // namespace mt::Script
