/*
 * Sells cars, remembers them as flags and puts them into the world. A bought or queued car waits
 * in `_pendingCar` until `ParkPending` sets it down at the door. The flags alone tell which cars
 * the player owns, and `SpawnOwnedCars` rebuilds the whole row from them. Both ways lead through
 * `SpawnCar`, which looks for free ground first.
 */
#include "game/activities/shops/owned_cars.h"

#include <utility>

#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicle_identity.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

/// Followed by the vehicle's type, "_", and how many cars were owned before it.
constexpr std::string_view OwnerFlag = "auto_vlasnik_";

constexpr float DistanceFromDoor = 5;
constexpr Vec3 RowStart{-24, 0, -186};
constexpr float PlaceSpacing = 5.5f;
// The places lie 0, 5.5, 11 and 16.5 units from the one wanted.
constexpr int PlacesTried = 4;
constexpr float ProbeHeight = 5;
constexpr float ProbeLength = 20;
constexpr float Clearance = 0.05f;

/// None for any other flag, and for one that names no type of vehicle.
std::optional<int> OwnedType(std::string_view flag) {
    if (!flag.starts_with(OwnerFlag)) return std::nullopt;
    const std::vector<std::string> fields = Text::Split(flag.substr(OwnerFlag.size()), '_');
    // For "auto_vlasnik_3_1" the fields are "3" and "1", and the type is 3. The second field must
    // be present, but its value is not looked at.
    const std::optional<int> type = fields.size() > 1 ? Text::ParseInt(fields[0]) : std::nullopt;
    return type && *type >= VehicleType::Sedan && *type <= VehicleType::Police ? type : std::nullopt;
}

/// The car of a failed exam, or an earlier purchase, may still stand at the door; the next must not land on its roof.
Vec3 FreeGround(Vec3 wanted, float yaw) {
    for (int place = 0;; ++place) {
        const Vec3 spot = wanted + YawDirection(yaw) * (PlaceSpacing * place);
        // The ray reaches from 5 above the spot to 15 below it. The first thing it meets gives
        // both the height and whether a vehicle stands there.
        const std::optional<Hit> hit = Physics::RayCast(Above(spot, ProbeHeight), Axis::Down, ProbeLength);
        const bool taken = hit && hit->collider->Owner().GetInParents<Drivable>();
        // The fourth place is accepted even when taken, so the search ends. Without a hit the
        // wanted height is kept.
        if (!taken || place + 1 == PlacesTried) return hit ? WithY(spot, hit->point.y) : spot;
    }
}

Node& SpawnCar(int type, Vec3 position, float yaw) {
    const Vec3 spot = Above(FreeGround(position, yaw), Clearance);
    return Vehicles::Deliver(type, spot, yaw, VehicleIdentity::DrawOwnedCar(type));
}

}  // namespace

void OwnedCars::BuyCar(int type, int price, std::string_view name) {
    // The licence is checked before the money, so a refusal costs nothing.
    if (!Autoskola::Licensed())
        return GameState::Say("Bez vozačke dozvole ne možemo registrovati auto na tebe. Upiši autoškolu (u gradu).");
    if (!GameState::SpendMoney(price)) return;
    _pendingCar = type;
    const auto isOwnership = [](const std::string& flag) { return flag.starts_with(OwnerFlag); };
    // The count at the end keeps two cars of one type apart: the first might be "auto_vlasnik_3_0"
    // and the second "auto_vlasnik_3_1". Without it both purchases would give the same flag.
    GameState::Flags.insert(
        fmt::format("{}{}_{}", OwnerFlag, type, std::ranges::count_if(GameState::Flags, isOwnership)));
    GameState::Say(fmt::format("Kupio si: {}! Čeka te ispred salona kad izađeš.", name));
}

void OwnedCars::QueueCar(int type) {
    // The car parked before is forgotten until `ParkInFront` sets the new one. No flag is added
    // here, so a queued car is not owned.
    LastCar = nullptr;
    _pendingCar = type;
}

void OwnedCars::ParkPending(Vec3 doorstep, float facing, PlaceKind left) {
    if (!_pendingCar) return;
    // The exchange empties `_pendingCar`, so the car is delivered once, however often the player
    // leaves a building.
    ParkInFront(*std::exchange(_pendingCar, std::nullopt), doorstep, facing);
    GameState::Say(left == PlaceKind::Autoskola ? "Auto autoškole je parkiran ispred vrata. Uđi (E) za ispit."
                                                : "Tvoje novo auto je parkirano ispred salona. Uđi (E) i vozi!");
}

void OwnedCars::ParkInFront(int type, Vec3 position, float facing) {
    // The car stands at right angles to the way the door faces. `FreeGround` searches along the
    // car's yaw, so further places lie to the side of the door and not farther out in front.
    LastCar = SpawnCar(type, position + YawDirection(facing) * DistanceFromDoor, facing + 90);
}

void OwnedCars::SpawnOwnedCars() {
    int parked = 0;
    for (const std::string& flag : GameState::Flags) {
        // `parked` grows only for flags that name a valid type, so other flags leave no gap. The
        // third car stands 11 units along from `RowStart`, before the search for free ground.
        if (const std::optional<int> type = OwnedType(flag))
            SpawnCar(*type, RowStart + Axis::Right * (PlaceSpacing * parked++), 0);
    }
}

}  // namespace mt
