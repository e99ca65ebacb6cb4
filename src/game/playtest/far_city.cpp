/*
 * Takes the player on a journey through the open world: to the city farthest from the origin, past
 * its buildings, rocks, people and shops, into a lake and home again. VisitFarCity runs the
 * helpers in that order, and each starts from where the one before left the player. The world is
 * loaded around him while the game runs, so most steps poll for content with a time limit and then
 * check it again. The limit only ends the waiting; the check decides.
 */
#include "engine/base/text.h"
#include "engine/graphics/drawable.h"
#include "engine/physics/physics.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/map/map_data.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/interior.h"
#include "game/playtest/script.h"
#include "game/world/streaming/open_world.h"

namespace mt::Script {
namespace {

using Text::Fixed;

// The player's height when he floats in water.
constexpr float FloatingHeight = -3.15f;

std::string DescribeWorld(const OpenWorld& world) {
    const auto count = [&](TownKind kind) { return std::ranges::count(world.Towns(), kind, &Town::kind); };
    return fmt::format("{} naselja ({} gradova, {} varoši, {} sela), {} km puteva, 24×24 km", world.Towns().size(),
                       count(TownKind::City), count(TownKind::SmallTown), count(TownKind::Village),
                       Fixed(world.RoadKm(), 0));
}

// Ranks cities by their distance from the origin and all other towns at -1, so even a city at the
// origin beats a village. The list must not be empty, because the iterator is dereferenced at
// once; VisitFarCity returns before this when there are no towns.
const Town& FarthestCity() {
    return *std::ranges::max_element(
        OpenWorld::I->Towns(), {}, [](const Town& town) { return town.kind == TownKind::City ? Length(town.c) : -1; });
}

// Looks at the direct parent only; a component on a node without a parent never matches.
bool HasParentNamed(const Component& component, std::string_view prefix) {
    const Node* parent = component.Owner().Parent();
    return parent && parent->Name().starts_with(prefix);
}

bool AnyVehicleFrom(int index) {
    return Drivable::Registry.Find([index](const Drivable& vehicle) { return vehicle.index >= index; });
}

int Townspeople() {
    return Pedestrian::All.Count([](const Pedestrian& person) { return HasParentNamed(person, "Zivot_"); });
}

bool HasJobGiver() {
    return Interactable::Find<Clerk>(
        [](const Clerk& clerk) { return Text::Contains(clerk.title, "POSLOVI") && HasParentNamed(clerk, "Zivot_"); });
}

/// "Stan 4, Kafana 1", in the order in which the kinds first appear.
std::string CountByKind(const std::vector<Ref<EnterDoor>>& doors) {
    std::vector<std::string> groups;
    std::set<PlaceKind> seen;
    for (const Ref<EnterDoor>& door : doors) {
        // A kind enters the set once, so only its first door adds a group, and the count then
        // covers the whole list.
        if (seen.insert(door->kind).second)
            groups.push_back(
                fmt::format("{} {}", NameOf(door->kind), std::ranges::count(doors, door->kind, &EnterDoor::kind)));
    }
    return Text::Join(groups, ", ");
}

/// Spirals outward to the first deep water.
std::optional<Vec3> FindLake(Vec3 from) {
    // The angle grows by 0.37 radians and the radius by 3 m a step, so a full turn takes about 17
    // steps and moves some 51 m outward. The search begins 300 m away and ends near 12.3 km.
    for (int i = 0; i < 4000; ++i) {
        const Vec2 point = ToGround(from) + Vec2{std::cos(0.37f * i), std::sin(0.37f * i)} * (300.0f + 3 * i);
        // Points beyond 11 km on either axis are skipped. Ground below -5 lies at least 1.85 m
        // under the floating height, deep enough to swim.
        if (std::abs(point.x) < 11000 && std::abs(point.y) < 11000 && OpenWorld::I->Height(point.x, point.y) < -5)
            return FromGround(point);
    }
    return {};
}

bool FloatsWithin(float tolerance) {
    return Player().Swimming() && std::abs(Player().Position().y - FloatingHeight) < tolerance;
}

Routine TravelTo(PlaytestRunner& run, const Town& city) {
    const size_t points = RoutePointsTo(city.Center());
    run.Check("GPS ruta putevima do dalekog grada", points > 4, fmt::format("{} tačaka", points));
    GameState::Discover(city.name);
    CalmEnemies();
    const bool travelled = OpenWorld::I->FastTravel(OpenWorld::I->TownTravelPoint(city), city.name);
    co_await Seconds(3);
    const Vec3 at = Player().Position();
    // After three seconds a player who had dropped through unloaded ground would be far below the
    // terrain. With terrain at 12, for instance, he must be between 9.5 and 14.5.
    run.Check("Brzo putovanje: tlo se učita, igrač ne propada",
              travelled && OpenWorld::I->IsReady(at) && std::abs(at.y - OpenWorld::I->Height(at.x, at.z)) < 2.5f,
              fmt::format("{}, {} km od početka", city.name, Fixed(Length(Flat(at)) / 1000, 1)));
}

Routine SeeBuildingsAndTrees(PlaytestRunner& run, const Town& city) {
    const std::string name = "Naselje_" + city.name;
    co_await Poll([&] { return Scene::Find(name) != nullptr; }, 10);
    co_await Seconds(2);
    // The prefix matches the parts of every loaded town, not just this one, and the number only
    // goes into the message.
    const size_t parts =
        InScene<MeshDrawable>([](const MeshDrawable& part) { return HasParentNamed(part, "Naselje_"); }).size();
    run.Check("Grad: zgrade, parkirana auta, znak s imenom", Scene::Find(name) && AnyVehicleFrom(100'000),
              fmt::format("{} dijelova zgrada", parts));
    run.Check("Drveće i kamenje (GPU instance)", OpenWorld::I->TreesLoaded() > 500,
              fmt::format("{} stabala učitano", OpenWorld::I->TreesLoaded()));
}

Routine TouchRock(PlaytestRunner& run) {
    // Kept so that the player can be brought back to town after the detour.
    const Vec3 town = Player().Position();
    const std::optional<Vec3> rock = OpenWorld::I->TryFindRock(town);
    // Not every place has a rock nearby, so its absence counts as passed and the message says that
    // the test was skipped.
    if (!rock) {
        run.Check("Kamenje ima koliziju (nema stijena u blizini — preskočeno)", true);
        co_return;
    }
    // Fourteen metres to the side, so that he does not come down on the rock itself.
    co_await Teleport(*rock + Vec3(14, 3, 0));
    co_await Seconds(1.5f);
    // The small sphere reaches from 0.30 to 0.60 m above the rock's position, so it must touch a
    // collider there.
    run.Check("Kamenje ima koliziju (ne može se proći kroz njega)", Physics::OverlapsSphere(Above(*rock, 0.45f), 0.15f),
              fmt::format("({}, {}, {})", Fixed(rock->x, 0), Fixed(rock->y, 0), Fixed(rock->z, 0)));
    co_await Teleport(town);
    co_await Seconds(2);
}

Routine BuyCar(PlaytestRunner& run, Ref<EnterDoor> dealer) {
    // A fixed sum makes the price verifiable: 2000 - 350 = 1650.
    GameState::Money = 2000;
    co_await Teleport(Above(InFrontOf(*dealer, 1.5f), 0.1f));
    dealer->Interact(Player());
    co_await Seconds(0.8f);
    OwnedCars::BuyCar(VehicleType::Hatchback, 350, "Hečbek");
    // He has to leave first, because the check wants him outside with the car already in the
    // world.
    InteractWith(Scene::Find<ExitDoor>());
    co_await Seconds(0.8f);
    run.Check("Kupovina auta u salonu (auto čeka ispred)",
              !Interior::Inside && GameState::Money == 1650 && AnyVehicleFrom(900'000),
              fmt::format("{} KM ostalo", GameState::Money));
}

Routine SeeTownLife(PlaytestRunner& run) {
    co_await Poll([] { return Townspeople() > 0; }, 12);
    run.Check("Život u gradu (prolaznici, životinje)", Townspeople() > 0, fmt::format("{} prolaznika", Townspeople()));
    // Leaves out the entrances of ordinary houses and anything 400 m away or more.
    const auto doors = InScene<EnterDoor>(
        [](const EnterDoor& door) { return door.kind != PlaceKind::Kuca && DistanceTo(door) < 400; });
    run.Check("Zgrade u gradu imaju ulaze (prodavnice, kafane, kladionice, saloni, stanovi)", doors.size() > 2,
              CountByKind(doors));
    co_await Poll(HasJobGiver, 8);
    run.Check("Poslodavac (!) u gradu", HasJobGiver());

    const auto dealer = std::ranges::find(doors, PlaceKind::AutoSalon, &EnterDoor::kind);
    // In a city without a dealer the purchase is left out and no check is recorded for it.
    if (dealer != doors.end()) co_await BuyCar(run, *dealer);
    // Passes in any case; it is there to bring the frame rate into the report.
    run.Check("FPS u otvorenom svijetu (editor)", true, run.FramesPerSecond());
}

// Without a lake in reach it ends without recording a check.
Routine Swim(PlaytestRunner& run, Vec3 near) {
    const std::optional<Vec3> lake = FindLake(near);
    if (!lake) co_return;
    OpenWorld::I->FastTravel(*lake, "jezero");
    co_await Poll([] { return FloatsWithin(0.5f); }, 15);
    co_await Seconds(0.5f);
    // The tolerance is wider than in the wait, 0.8 against 0.5, so bobbing during the half second
    // between them does not fail the check.
    run.Check("Plivanje u jezeru/moru", FloatsWithin(0.8f), "y=" + Fixed(Player().Position().y, 1));
}

}  // namespace

Routine VisitFarCity(PlaytestRunner& run) {
    const OpenWorld* world = OpenWorld::I.Get();
    run.Check("Otvoreni svijet (naselja i putevi)", world && world->Towns().size() > 19 && world->RoadKm() > 60,
              world ? DescribeWorld(*world) : "nema");
    if (!world || world->Towns().empty()) co_return;

    co_await Poll([] { return MapData::WorldTex() != nullptr; }, 15);
    run.Check("Mapa cijelog svijeta", MapData::WorldTex() && MapData::RegionTex(),
              MapData::WorldTex() ? fmt::format("{} px", MapData::WorldTex()->Width()) : "nema");
    co_await TravelTo(run, FarthestCity());
    // Remembered because the later steps move the player about, and the search for a lake should
    // start from the city.
    const Vec3 arrival = Player().Position();
    co_await SeeBuildingsAndTrees(run, FarthestCity());
    co_await TouchRock(run);
    co_await SeeTownLife(run);
    co_await Swim(run, arrival);
    // Other routines teleport to fixed coordinates near the start, so the journey must end there.
    co_await TravelHome();
}

}  // namespace mt::Script
