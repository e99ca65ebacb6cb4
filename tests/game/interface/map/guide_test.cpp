/*
 * Checks which step towards an objective is offered next and how directions are put into words.
 * Progress is read from the global game state, so the tests that depend on it begin with a new
 * game and change flags or items between queries. The sides named in the step texts are held
 * against the compass, since a player sees both.
 */
#include "game/interface/map/guide.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

TEST(Guide, LeadsToTheNearestStepThatIsStillOpen) {
    GameState::NewGame();
    const Objective fuses{.item = "osigurac"};
    const Vec3 inTheCity{0, 0, -100};
    // Ordered by distance from the city: setting each flag closes the nearest open step, so the
    // next query must give the following title.
    for (const auto& [title, flag] : {std::pair{"Osigurač 3", "uzeto_osigurac_grad"},
                                      {"Osigurač 2", "uzeto_drop_komandant"},
                                      {"Osigurač 1", "uzeto_osigurac_suma"}}) {
        EXPECT_TRUE(Guide::Next(fuses, inTheCity).value().text.starts_with(title)) << title;
        GameState::SetFlag(flag);
    }
    EXPECT_FALSE(Guide::Next(fuses, inTheCity));
    // Steps() still lists the steps already taken; Next() is what passes over them.
    EXPECT_EQ(Guide::Steps(fuses).size(), 3u);
    EXPECT_TRUE(Guide::Steps({.item = "baterija"}).empty());

    // Here holding the item is what closes the step, so giving it up opens the step again.
    const Objective key{.item = "kljuc_skladista"};
    GameState::AddItem(key.item);
    EXPECT_FALSE(Guide::Next(key, {}));
    GameState::RemoveItem(key.item);
    EXPECT_TRUE(Guide::Next(key, {}));
}

TEST(Guide, InsideTheStorehouseTheStepLeadsOnFromItsDoorToThePapers) {
    GameState::NewGame();
    constexpr Vec3 Door{-15, 0, -10}, Papers{-8.8f, 0.9f, -22.4f};
    const struct {
        Vec3 from, goal;
    } cases[] = {{{-5, 0, 6}, Door}, {{-15, 0, -8}, Door}, {{-15, 0, -11}, Papers}, {{-20, 0, -20}, Papers}};
    // The door's z of -10 parts the cases: from z -8 the goal is still the door, from z -11 it is
    // the papers.
    for (const auto& [from, goal] : cases) {
        EXPECT_EQ(Guide::Next({.item = "dokumenti_projekta"}, from).value().pos, goal) << from.x << ", " << from.z;
    }
}

TEST(Guide, NamesTheCompassDirection) {
    const struct {
        Vec3 to;
        std::string_view word;
    } cases[] = {
        {{0, 0, -9}, "sjever"},       {{9, 0, 0}, "zapad"},    {{0, 0, 9}, "jug"},       {{-9, 0, 9}, "jugoistok"},
        {{9, 0, -9}, "sjeverozapad"}, {{-1, 0, -9}, "sjever"}, {{2.9f, 50, 0}, "ovdje"},
    };
    // North is -z and west is +x. Height plays no part: 2.9 m across and 50 m up still counts as
    // here.
    for (const auto& [to, word] : cases) EXPECT_EQ(Guide::Compass({}, to), word);
}

TEST(Guide, StepsNameTheSideOfTheCompoundThatTheCompassAndTheMapShow) {
    constexpr Vec3 CampFire{-5, 0, 6};
    for (const std::string_view item : {"osigurac", "kljuc_skladista", "dokumenti_projekta"}) {
        for (const Guide::Step& step : Guide::Steps(Objective{.item = std::string(item)})) {
            // Stems, so that inflected forms match too; a step that names neither side is passed
            // over.
            for (const std::string_view side : {"isto", "zapad"}) {
                if (!Text::Contains(step.text, side)) continue;
                EXPECT_TRUE(Text::Contains(Guide::Compass(CampFire, step.pos), side)) << step.text;
            }
        }
    }
}

}  // namespace
}  // namespace mt
