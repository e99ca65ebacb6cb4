#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/geometry/builder.h"
#include "game/geometry/sign.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/place_kind.h"
#include "game/world/generation/seeded_random.h"

namespace mt {

struct Person {
    std::string_view name;
    bool female = false;

    /// "Fata (konobarica)", for the role "konobar" and the ending "ica".
    std::string Title(std::string_view role, std::string_view feminineEnding = "") const;
};

struct ClerkPlan {
    Vec3 position;
    float yaw = 0;
    std::string title;
    std::string_view prompt;
    Clerk::Talk talk;
    bool female = false;
    std::string_view marker;
};

/// One room while it is being furnished. Positions count from the middle of the floor, and the entrance is at -z.
///
/// Everything that a visitor could remember is drawn from `random`, always in the same order.
struct Room {
    /// Builds and furnishes it under `root`. Returns where the visitor stands, in the world.
    static Vec3 Build(Node& root, PlaceKind kind, const std::string& name, int seed);

    Builder builder;
    SeededRandom random;
    std::string name;
    int seed;
    float hw, hd;  ///< Half the width, along x, and half the depth.

    Node& Root() const { return builder.Root(); }

    void Furniture(Vec3 center, Vec3 size, Color color);
    /// Only to be looked at.
    void Decor(Vec3 center, Vec3 size, Color color, float smoothness = 0.3f);
    /// Glows.
    void Screen(Vec3 center, Vec3 size, Color color);
    /// In smaller letters than those of `Signs::Add`.
    void Caption(const SignPlan& plan);
    void UsePoint(std::string_view uid, Vec3 position, std::string_view prompt, Clerk::Talk action);

    /// Takes two draws.
    Person DrawPerson(double chanceOfWoman);
    Clerk& AddClerk(const ClerkPlan& plan);
    /// Nameless and busy chatting; says one of the lines, which must outlive the room.
    void AddGuest(Vec3 position, bool female, std::span<const std::string_view> lines);
};

namespace Furnish {

void Home(Room& room);

// Where something is sold.
void Shop(Room& room);
void Cafe(Room& room);
void Bookie(Room& room);
void Dealer(Room& room);

// Where a service is had.
void School(Room& room);
void Hotel(Room& room);
void Station(Room& room);
void Agency(Room& room);

}  // namespace Furnish

}  // namespace mt
