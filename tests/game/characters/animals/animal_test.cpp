/*
 * Runs animals in a full game session and checks how they live in the world: where they stand,
 * whom they fear, whom they follow and when they vanish. The Animals fixture first empties the hub
 * of its own animals and enemies, then places the player in the yard facing along x. Tests then
 * add animals at a distance straight ahead, so positions read as metres from the player's starting
 * point. Durations are game time, passed by RunFor and RunUntil.
 */
#include "game/characters/animals/animal.h"

#include <fmt/format.h>

#include "engine/app/platform.h"
#include "engine/base/random.h"
#include "engine/graphics/drawable.h"
#include "engine/physics/physics.h"
#include "game/characters/animals/animal_mind.h"
#include "game/characters/body/open_ground.h"
#include "game/characters/enemies/enemy.h"
#include "game/world/streaming/open_world.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/near.h"

namespace mt {
namespace {

using enum AnimalKind;

// Grown and young animals are counted apart, so a plain Count(Macka) leaves the kittens out.
int Count(AnimalKind kind, bool young = false) {
    return Animal::AllAnimals.Count([&](const Animal& one) { return one.kind == kind && one.IsYoung() == young; });
}

int CountWild() {
    return Animal::AllAnimals.Count([](const Animal& animal) { return animal.free; });
}

bool IsShown(const Animal& animal) {
    return animal.Owner().GetInChildren<Drawable>()->IsEnabled();
}

/// The player in the yard, with no other animal and no enemy about.
class Animals : public testing::Test {
protected:
    static constexpr Vec3 Yard{-12, 0.05f, 0};

    void SetUp() override {
        game.Play();
        for (Enemy& enemy : Enemy::All) enemy.Owner().Destroy();
        for (Animal& animal : Animal::AllAnimals) animal.Owner().Destroy();
        game.Player().Teleport(Yard, 90);
        game.Step(5);
        // Seeded after the setup, so the draws made while starting the game have no effect on a
        // test.
        Random::Seed(1);
    }

    static Vec3 Ahead(float metres) { return Yard + Axis::Right * metres; }
    Animal& Add(AnimalKind kind, float ahead, std::string_view name = {}, float size = 1, Animal* mother = nullptr) {
        return *Animal::Spawn(game.Game().Owner(), kind, Ahead(ahead), name, size, mother);
    }
    // Height is ignored, so a flying animal counts as no farther off than the point below it.
    float Gap(const Animal& animal) const { return FlatDistance(animal.Position(), game.Player().Position()); }

    /// Puts the player where it is forest all around, well away from the towns.
    void EnterForest() {
        // Walks along x in steps of 50 m and takes the first place that is dense forest, high
        // enough and clear of towns.
        for (Vec3 place{600, 0, 600}; place.x < 9000; place.x += 50) {
            place.y = OpenWorld::I->Height(place.x, place.z) + 1;
            if (OpenWorld::Forest(place.x, place.z) < 0.9f || place.y < 10 || OpenWorld::I->TownAt(place, 1.5f))
                continue;
            OpenWorld::I->Prewarm(place);
            return game.Player().Teleport(place, 0);
        }
        FAIL() << "no forest";
    }

    GameSession game;
};

}  // namespace

TEST(HubAnimals, AllFiveSpeciesLiveThereAndEachNewGameReplacesThem) {
    GameSession game;
    game.Play();
    // A second start must replace the animals of the first; if it added to them, the counts below
    // would double.
    game.Play();
    EXPECT_EQ((std::array{Count(Macka), Count(Macka, true), Count(Pas), Count(Golub), Count(Jelen), Count(Zec)}),
              (std::array{8, 6, 4, 28, 5, 6}));
    for (const Animal& animal : Animal::AllAnimals) EXPECT_EQ(animal.IsYoung(), animal.mother != nullptr);
    // Nothing to stand on is in reach at a height of 500 m, so no animal is made and the result is
    // null.
    EXPECT_EQ(Animal::Spawn(game.Game().Owner(), Macka, {0, 500, 0}), nullptr);
}

TEST(HubAnimals, NoneIsShutInABuildingOrSunkInTheGround) {
    GameSession game;
    Platform::FixTickCount(1);
    game.Play();
    for (const Animal& animal : Animal::AllAnimals) {
        SCOPED_TRACE(
            fmt::format("{} at {:.0f}, {:.0f}", animal.Owner().Name(), animal.Position().x, animal.Position().z));
        EXPECT_FALSE(IsUnderARoof(animal.Position()));
        // Starts 0.3 m above the feet, so that an animal sunk slightly into the ground still finds
        // the surface. The ray then reaches 0.7 m below them.
        const auto ground = Physics::RayCast(Above(animal.Position(), 0.3f), Axis::Down, 1);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(animal.Position().y, ground->point.y, 0.05f);
    }
}

TEST_F(Animals, PettingACatHealsOnceAMinuteAndNeverPastFullHealth) {
    Animal& cat = Add(Macka, 1, "Luna");
    EXPECT_EQ(cat.Prompt(), "Pomazi mačku (Luna)");
    // No mother is given, so the size of 0.55 is what makes the prompt speak of a kitten.
    EXPECT_EQ(Add(Macka, 2, "Kiki", 0.55f).Prompt(), "Pomazi mače (Kiki)");
    Messages messages;
    GameState::Health = 50;
    cat.Interact(game.Player());
    cat.Interact(game.Player());
    // Two strokes in a row heal once, 50 + 8 = 58; the second brings only the other message.
    EXPECT_EQ(GameState::Health, 58);
    EXPECT_EQ(messages.Take(), (Messages::Lines{"Luna prede… Osjećaš se bolje (+8 zdravlja).",
                                                "Luna se protegla i gleda te. (Pomazi je opet malo kasnije.)"}));
    EXPECT_TRUE(Near(cat.Owner().Forward(), Axis::Left, 0.1f));

    game.RunFor(61);
    // Three points short of full, so the usual 8 would overshoot by 5 if it were not capped.
    GameState::Health = GameState::MaxHealth() - 3;
    cat.Interact(game.Player());
    EXPECT_EQ(GameState::Health, GameState::MaxHealth());
}

TEST_F(Animals, EachSpeciesFleesFromItsOwnThreats) {
    // Pairs of cases close in on the limits: a runner scares a cat at 2 m but not at 2.5, and a
    // deer bolts at 13 m but ignores even a runner at 15.
    const struct {
        AnimalKind kind;
        PlayerSighting player;
        bool flees;
    } cases[] = {
        {Macka, {.distance = 2}, false},
        {Macka, {.distance = 2, .running = true}, true},
        {Macka, {.distance = 2.5f, .running = true}, false},
        {Pas, {.distance = 0.5f, .running = true}, false},
        {Pas, {.distance = 9, .driving = true}, false},
        {Pas, {.distance = 9, .driving = true, .speeding = true}, true},
        {Jelen, {.distance = 13}, true},
        {Jelen, {.distance = 15, .running = true}, false},
        {Zec, {.distance = 6}, true},
        {Golub, {.distance = 5, .running = true}, false},
        {Golub, {.distance = 11, .driving = true}, true},
    };
    for (const auto& [kind, player, flees] : cases) {
        Animal& animal = Add(kind, 5);
        // A fresh state is given to a fresh mind for one Think, so the answer depends on the
        // sighting alone.
        AnimalState state;
        (kind == Golub ? AnimalMind::Pigeon : AnimalMind::Walker)(animal, state)->Think(player, TestApp::FrameSeconds);
        // Pigeons escape by flying and the others by running, so either flag counts as fleeing.
        EXPECT_EQ(state.fleeing || state.flying, flees) << SpeciesOf(kind).name << " at " << player.distance;
    }
}

TEST_F(Animals, ADeerRunsOutOfReachAndCalmsDown) {
    const Animal& deer = Add(Jelen, 5);
    game.Step(2);
    EXPECT_TRUE(deer.Fleeing());
    ASSERT_TRUE(game.RunUntil([&] { return !deer.Fleeing(); }));
    // Thirteen metres still scares a deer in the cases above, so it must not calm down before it
    // is past that.
    EXPECT_GT(Gap(deer), 13);
}

TEST_F(Animals, APettedDogFollowsBitesThoseNearHisMasterAndStaysWhenTold) {
    Animal& dog = Add(Pas, 10, "Bobi");
    dog.Interact(game.Player());
    EXPECT_EQ(dog.Prompt(), "Reci psu da ostane (Bobi)");
    Enemy& enemy = Node::Create("enemy", Ahead(13)).Add<Enemy>().Configure("Stražar");
    enemy.Stun(100);
    // The dog starts 3 m from the enemy, but the enemy is 13 m from the player, so the dog comes
    // over without biting.
    ASSERT_TRUE(game.RunUntil([&] { return Gap(dog) < 2.5f; }));
    EXPECT_EQ(enemy.hp, enemy.maxHp);

    // Now the enemy is 5 m from the player, near enough for the dog to attack.
    game.Player().Teleport(Ahead(8), 90);
    ASSERT_TRUE(game.RunUntil([&] { return enemy.hp < enemy.maxHp; }));
    game.RunFor(2);
    // The first bite ended the wait above and one more fits into the two seconds: 2 * 7 = 14
    // points lost.
    EXPECT_EQ(enemy.hp, enemy.maxHp - 2 * 7);

    enemy.Owner().Destroy();
    // The second interaction tells the dog to stay, so after the player jumps 18 m away the gap
    // must remain.
    dog.Interact(game.Player());
    game.Player().Teleport(Ahead(-10), 90);
    game.RunFor(20);
    EXPECT_GT(Gap(dog), 10);
}

TEST_F(Animals, AKittenKeepsToItsMotherAndGoesHomeWhenSheIsGone) {
    Animal& mother = Add(Macka, 2);
    const Animal& kitten = Add(Macka, 16, "", 0.55f, &mother);
    const auto isWithHer = [&] {
        // The hold lasts a second and is renewed at each check, so it is the kitten that must
        // close the 14 m between them.
        mother.Hold(1);
        return Distance(kitten.Position(), mother.Position()) < 3.5f;
    };
    ASSERT_TRUE(game.RunUntil(isWithHer, 40));
    mother.Owner().Destroy();
    // Home is the place where the kitten was spawned, 16 m ahead.
    EXPECT_TRUE(game.RunUntil([&] { return Distance(kitten.Position(), Ahead(16)) < 9; }, 90));
}

TEST_F(Animals, APigeonFliesOffStaysHiddenAndComesBack) {
    const Animal& pigeon = Add(Golub, 4);
    game.RunFor(1);
    EXPECT_TRUE(pigeon.Flying());
    EXPECT_GT(pigeon.Position().y, 3);
    // Leaves 9 m between the player and the pigeon's place, so that it can come back undisturbed.
    game.Player().Teleport(Ahead(-5), 90);
    ASSERT_TRUE(game.RunUntil([&] { return pigeon.Away(); }, 5.2f));
    // Together with the next line this sets the absence: hidden for at least 24.5 s, then shown
    // within 2 s more.
    EXPECT_FALSE(game.RunUntil([&] { return IsShown(pigeon); }, 24.5f));
    EXPECT_TRUE(game.RunUntil([&] { return IsShown(pigeon); }, 2));
    EXPECT_TRUE(Near(pigeon.Position(), Ahead(4), 2.2f));

    // About 100 m away, where a pigeon is hidden because of the distance and not because it has
    // flown off.
    game.Player().Teleport({-1.5f, 0.1f, -100}, 0);
    game.RunFor(1);
    EXPECT_FALSE(IsShown(pigeon));
}

TEST_F(Animals, WildlifeFillsAForestKeepsToTheGroundAndGoesWhenThePlayerDoes) {
    EnterForest();
    ASSERT_TRUE(game.RunUntil([] { return CountWild() == 7; }, 90));
    const Animal& scared = *Animal::AllAnimals.Find([](const Animal& animal) { return animal.free; });
    scared.Owner().SetPosition(game.Player().Position() + Axis::Right);
    game.RunFor(3);
    EXPECT_GT(Gap(scared), 8);

    // Once full, the number must hold for 9 s, with none added and none lost.
    EXPECT_FALSE(game.RunUntil([] { return CountWild() != 7; }, 9));
    for (const Animal& animal : Animal::AllAnimals) {
        const Vec3 feet = animal.Position();
        EXPECT_NEAR(feet.y, OpenWorld::I->Height(feet.x, feet.z), 0.3f);
    }
    // The reference turns false when its animal is destroyed, so it can be tested after the animal
    // is gone.
    const Ref<const Animal> leftBehind = scared;
    game.Player().Teleport(Yard, 0);
    game.RunFor(4.1f);
    EXPECT_FALSE(leftBehind);
}

}  // namespace mt
