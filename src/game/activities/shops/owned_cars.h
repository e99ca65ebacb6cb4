#pragma once

// A bought car is remembered by a flag of the game state; the car itself is never saved. It waits at the dealer's door
// when the player walks out, and from the next game scene on in a row beyond the hub's north exit. The driving
// school's car is brought to its door the same way. Taking either is no theft.

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "game/places/interiors/place_kind.h"

namespace mt {

class Node;

class OwnedCars {
public:
    /// The car that was last brought to a door.
    static inline Ref<Node> LastCar;

    /// Only for a holder of the licence. Tells the player the outcome.
    static void BuyCar(int type, int price, std::string_view name);
    /// Has a car of that type brought to the door when the player next leaves a building, and forgets `LastCar`.
    static void QueueCar(int type);
    /// Brings the queued car, if there is one, to the door that the player has just come out of.
    static void ParkPending(Vec3 doorstep, float facing, PlaceKind left);
    /// Parks a car across the way of someone who stands there facing that way, and makes it `LastCar`. If another
    /// has the place, it stands further on.
    static void ParkInFront(int type, Vec3 position, float facing);
    /// Fills the row. Once for a game scene, when the open world exists.
    static void SpawnOwnedCars();
    /// Forgets the queued car.
    static void Reset() { _pendingCar.reset(); }

private:
    static inline std::optional<int> _pendingCar;
};

}  // namespace mt
