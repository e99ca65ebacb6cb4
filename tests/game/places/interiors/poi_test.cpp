/*
 * Checks which kinds of place count as businesses with a marker, and that the nearest one can be
 * looked up in a town that has not been built.
 */
#include "game/places/interiors/poi.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/world/streaming/open_world.h"
#include "support/test_app.h"

namespace mt {

TEST(Poi, OnlyBusinessesHaveMarkers) {
    // Runs past both ends: 1 and 10 must have no letter, the default white and no entry.
    for (int value = -1; value <= 10; ++value) {
        const PlaceKind kind{value};
        const bool business = value >= 2 && value <= 9;
        EXPECT_EQ(!Poi::Letter(kind).empty(), business) << value;
        EXPECT_EQ(Poi::Col(kind) != Colors::White, business) << value;
        EXPECT_EQ(std::ranges::count(Poi::Shown, kind), business ? 1 : 0) << value;
    }
}

TEST(Poi, TheNearestBusinessIsFoundUnloadedAndLiesAboveTheGround) {
    TestApp app;
    EXPECT_FALSE(Poi::Nearest(PlaceKind::Policija, {}));

    // No frames are stepped, so the lookup cannot lean on loaded scenery.
    const OpenWorld& world = OpenWorld::Create(Node::Create("nivo"));
    const Town& city = world.Towns().front();
    const Poi::Item dealer = Poi::Nearest(PlaceKind::AutoSalon, city.Center()).value();
    EXPECT_EQ(dealer.name, "Auto salon Novi Pakao");
    EXPECT_FLOAT_EQ(dealer.pos.y, city.baseH + 0.1f);
    EXPECT_FALSE(Poi::Nearest(PlaceKind::Kuca, city.Center()));
}

}  // namespace mt
