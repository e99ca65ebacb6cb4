/*
 * Checks how the people of the town behave: walkers, influencers, the star with his guards, and
 * the crowd of a distant city. The Crowd fixture removes the hub's people and builds a bare square
 * far above it, with its own floor and navigation mesh, so reactions depend on the distances a
 * test chooses. The HubCrowd and TownLife tests use the real places instead. People added to the
 * square are held still until an event or a test releases them, and most checks let a few steps
 * pass first so that the new state can show.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/text_mesh.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_runner.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/characters/animals/animal.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/open_ground.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/bodyguard.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/powers/powers.h"
#include "game/geometry/builder.h"
#include "game/places/interiors/clerk.h"
#include "game/world/streaming/open_world.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/near.h"
#include "support/solids.h"

namespace mt {
namespace {

using enum Pedestrian::Kind;

int CountOf(Pedestrian::Kind kind) {
    return Pedestrian::All.Count([&](const Pedestrian& one) { return one.kind == kind && !one.vip; });
}

bool IsShown(const Node& parent, std::string_view child) {
    return parent.FindChild(child)->IsActive();
}

/// The hub's star and his guards, in a game with no enemies to draw them away. The star stands still.
struct GuardedStar {
    std::vector<Bodyguard*> guards;
    Pedestrian& star;
};

GuardedStar HoldTheStar() {
    for (Enemy& enemy : Enemy::All) enemy.Owner().Destroy();
    std::vector<Bodyguard*> guards = Scene::FindAll<Bodyguard>();
    Pedestrian& star = *guards.at(0)->star;
    star.Hold(1000);
    return {std::move(guards), star};
}

/// An empty square high above the hub, with the player at its middle.
class Crowd : public testing::Test {
protected:
    static constexpr Vec3 Middle{0, 200, 0};

    Crowd() {
        game.Play();
        for (Pedestrian& pedestrian : Pedestrian::All) pedestrian.Owner().Destroy();
        for (Bodyguard* guard : Scene::FindAll<Bodyguard>()) guard->Owner().Destroy();
        square = Node::Create("square");
        AddFloor(Middle, 120);
        // The floor has to stand before the bake, which turns the ground inside these bounds into
        // the mesh that the pedestrians walk on.
        square->Add<NavMesh>().Bake(Bounds::Around(Middle, {120, 10, 120}));
        game.Player().Teleport(Middle, 0);
        game.Step(5);
        // Seeding comes last, after whatever the setup drew, so that the strolls are the same in
        // each run.
        Random::Seed(1);
    }

    /// It stands still until something happens.
    Pedestrian& Add(Pedestrian::Kind kind, Vec3 offset) {
        Pedestrian& pedestrian = Pedestrian::Create(*square, Middle + offset, kind);
        pedestrian.Hold(1000);
        return pedestrian;
    }

    float PlayersDance() const { return game.Player().Anim->proc->dance; }

    GameSession game;
    Ref<Node> square;
};

TEST_F(Crowd, TheyStrollRoundTheirHomeAndAreNeitherDrawnNorPosedFarAway) {
    Pedestrian& walker = Add(Prolaznik, {25, 0, 25});
    game.Step(2);
    walker.Hold(0);
    for (int stroll = 0; stroll < 3; ++stroll) {
        ASSERT_TRUE(game.RunUntil([&] { return Length(walker.agent->Velocity()) > 1; }, 15));
        ASSERT_TRUE(game.RunUntil([&] { return walker.agent->stopped; }, 70));
        // The limit holds per axis, so it is a square 45 m a side round his home. Home lies 25 m
        // from the middle on both axes, so he stays within 47.5 m of it and on the floor, which
        // ends at 60.
        const Vec3 fromHome = glm::abs(walker.Position() - walker.home);
        EXPECT_LT(std::max(fromHome.x, fromHome.z), 22.5f);
        game.RunFor(0.5f);
    }

    for (const bool far : {true, false}) {
        // The far spot is near a corner of the floor. The walker is at least 2.5 m past the middle
        // on both axes, so they are 60.5 m apart on each, about 85 m in all. At his home the
        // player is within about 32 m of him.
        game.Player().Teleport(far ? Middle - Vec3{58, 0, 58} : walker.home, 0);
        game.RunFor(0.8f);
        EXPECT_EQ(walker.anim->frozen, far);
        for (Drawable* part : walker.Owner().GetAllInChildren<Drawable>()) EXPECT_EQ(part->IsEnabled(), !far);
    }
}

TEST_F(Crowd, ACarScaresThoseInItsWayAndKnocksDownThoseItPassesFast) {
    const struct {
        // The rows lie on both sides of the limits. A walker 8 m ahead dodges at 8 m/s but not at
        // 2.5, one behind dodges only when the car reverses, and one 1.9 m to the side falls at 7
        // m/s but not at 4.5. The falling row comes last because nothing here resets Heat.
        float speed;
        Vec3 offset;
        bool dodges, falls;
    } cases[] = {
        {8, {0.5f, 0, 8}, true, false},     {8, {0.5f, 0, -8}, false, false},   {-6, {0.5f, 0, -8}, true, false},
        {2.5f, {0.5f, 0, 8}, false, false}, {4.5f, {1.9f, 0, 0}, false, false}, {7, {1.9f, 0, 0}, false, true},
    };
    Builder builder(*square);
    Drivable& car = *Vehicles::Build(builder, Middle, 0, "auto", VehicleType::Sedan).Get<Drivable>();
    car.Enter(game.Player());
    LawRunner::SpawnEnemy("Policajac", Middle + Axis::Left * 50.0f);  // Out here a crime needs a witness.
    for (const auto& [speed, offset, dodges, falls] : cases) {
        SCOPED_TRACE(testing::Message() << speed << " m/s, " << offset.z << " m ahead");
        car.rb->SetVelocity({});
        game.Step(5);
        // The car rolls on from row to row, so the walker is placed from where it is now. Add
        // measures from Middle, hence the subtraction.
        Pedestrian& walker = Add(Prolaznik, car.Position() - Middle + offset);
        game.Step(2);
        car.rb->SetVelocity(Axis::Forward * speed);
        game.Step(10);
        EXPECT_EQ(walker.Fleeing(), dodges);
        EXPECT_EQ(walker.KnockedDown(), falls);
        EXPECT_EQ(Law::Heat > 0, falls);
        EXPECT_EQ(walker.Owner().Get<PedestrianTalk>()->CanInteract(), !dodges && !falls);
        EXPECT_EQ(walker.Position().x > walker.home.x + 0.05f, dodges || falls);
        if (falls) {
            // Talking to a man on the ground must not get him up early: he still lies there after
            // 3.5 s and is up after 4.
            walker.Talk(game.Player());
            game.RunFor(3.5f);
            EXPECT_TRUE(walker.KnockedDown() && walker.anim->proc->dead);
            game.RunFor(0.5f);
            EXPECT_FALSE(walker.KnockedDown() || walker.anim->proc->dead);
        }
        walker.Owner().Destroy();
    }
}

TEST_F(Crowd, ABlastOrAFightScattersThemButInfluencersFilmFromAfar) {
    constexpr Vec3 Blast{30, 0, 30};
    // Distance and kind decide the reactions: the walker at 8 m and the vlogger at 6 m run, the
    // dancer at 8 m stops dancing and films, and the one at 26 m notices nothing.
    Pedestrian& walker = Add(Prolaznik, Blast + Vec3{-8, 0, 0});
    Pedestrian& outOfEarshot = Add(Prolaznik, Blast + Vec3{0, 0, -26});
    Pedestrian& closeVlogger = Add(Jutjuber, Blast + Vec3{0, 0, 6});
    Pedestrian& dancer = Add(Tiktoker, Blast + Vec3{8, 0, 0});
    game.Step(2);
    dancer.StartDance(30);
    ASSERT_TRUE(IsShown(*square, "stativ"));

    Powers::Explode(Middle + Blast, 1, 0, false);
    game.Step(2);
    EXPECT_TRUE(walker.Fleeing() && closeVlogger.Fleeing());
    EXPECT_FALSE(outOfEarshot.Fleeing() || dancer.Fleeing() || dancer.Dancing() || IsShown(*square, "stativ"));
    game.RunFor(2);
    EXPECT_LT(walker.Position().x, walker.home.x - 6);
    const Node& phone = *dancer.Owner().FindChild("telefon");
    EXPECT_LT(Angle(-phone.Forward(), Above(Middle + Blast, 1) - phone.Position()), 1);
    game.RunFor(4.1f);
    EXPECT_FALSE(walker.Fleeing());
    EXPECT_LT(dancer.anim->proc->film, 1);

    // An enemy 5 m away is no reason to run as long as he is calm; he becomes one when alerted.
    Enemy& enemy = Node::Create("enemy", outOfEarshot.Position() + Vec3{5, 0, 0}).Add<Enemy>();
    game.Step(2);
    EXPECT_FALSE(outOfEarshot.Fleeing());
    enemy.Alert(Middle);
    game.Step(2);
    EXPECT_TRUE(outOfEarshot.Fleeing());
}

TEST_F(Crowd, InfluencersFilmAVisiblePlayerOnceAndOneShoutReachesTheHud) {
    Powers::I->Invisibility();
    Messages messages;
    Pedestrian& first = Add(Jutjuber, {5, 0, 0});
    Pedestrian& second = Add(Jutjuber, {-5, 0, 0});
    Pedestrian& tooFar = Add(Jutjuber, {0, 0, 9.5f});
    game.Step(5);
    EXPECT_FALSE(first.FilmingPlayer());

    Powers::I->EndInvisible();
    // Throws away what was said up to now, so that the next Take holds just the shout. Two
    // vloggers start filming within the same steps, yet a single line is expected.
    messages.Take();
    game.Step(5);
    EXPECT_TRUE(first.FilmingPlayer() && second.FilmingPlayer() && !tooFar.FilmingPlayer());
    EXPECT_TRUE(IsShown(first.Owner(), "telefon") && !IsShown(first.Owner(), "selfie_stap"));
    EXPECT_EQ(messages.Take(), Messages::Lines{first.handle + ": Jao, pa to je ZIRKO! Snimam!"});
    game.RunFor(5.5f);
    EXPECT_FALSE(first.FilmingPlayer());
    EXPECT_TRUE(IsShown(first.Owner(), "selfie_stap"));
}

TEST_F(Crowd, EachHandlePaysItsRewardOnce) {
    const struct {
        Pedestrian::Kind kind;
        bool vip;
        std::string_view flag;
        int xp;
    } cases[] = {
        {Jutjuber, false, "vlog_@a", 20}, {Tiktoker, false, "ples_@a", 20}, {Jutjuber, true, "selfie_zvijezda", 50}};
    for (const auto& [kind, vip, flag, xp] : cases) {
        GameState::Xp = 0;
        // Two influencers share a handle and so share the flag, and the second talk must add
        // nothing: xp stays at 20, not 40. He still dances if that is his kind. The star's flag
        // has no handle in it.
        for (const float x : {20, 25}) {
            Pedestrian& influencer = Add(kind, {x, 0, 0});
            influencer.handle = "@a";
            influencer.vip = vip;
            game.Step(2);
            influencer.Owner().Get<PedestrianTalk>()->Interact(game.Player());
            EXPECT_EQ(influencer.Dancing(), kind == Tiktoker);
            EXPECT_TRUE(GameState::Flag(flag));
            EXPECT_EQ(GameState::Xp, xp) << flag;
        }
    }
}

TEST_F(Crowd, ThePlayersDanceEndsWithTheTimeHisStepsOrHisPartner) {
    Pedestrian& dancer = Add(Tiktoker, {2, 0, 0});
    game.Step(2);
    // The order matters: the last ending destroys the dancer, whom the rounds before it still need
    // as a partner.
    const std::function<void()> endings[] = {
        [&] { game.RunFor(5.1f); },
        [&] {
            game.Player().velocity = {-5, 0, 0};
        },
        [&] { dancer.Owner().Destroy(); },
    };
    for (const auto& end : endings) {
        game.RunFor(1);
        dancer.Talk(game.Player());
        game.RunFor(1);
        EXPECT_EQ(PlayersDance(), 1);
        EXPECT_TRUE(IsShown(*square, "stativ") && !IsShown(dancer.Owner(), "telefon"));
        end();
        game.Step(2);
        EXPECT_EQ(PlayersDance(), 0);
    }
    // The dancer and his stativ were children of the square, so a count of 0 shows that the stativ
    // went with him.
    EXPECT_EQ(square->ChildCount(), 0);
}

TEST(HubCrowd, IsCompleteAndOutOfDoors) {
    GameSession game;
    game.Play();
    EXPECT_EQ(CountOf(Prolaznik), 12);
    EXPECT_EQ(CountOf(Jutjuber), 3);
    EXPECT_EQ(CountOf(Tiktoker), 3);
    EXPECT_EQ(Pedestrian::All.Count([](const Pedestrian& one) { return IsUnderARoof(one.home); }), 0);
    EXPECT_EQ(Scene::FindAll<Bodyguard>().size(), 3);
}

TEST(HubCrowd, GuardsShieldTheStarFromAVisiblePlayerAndOutliveHim) {
    GameSession game;
    game.Play();
    const auto [guards, star] = HoldTheStar();
    const auto blocking = [&] { return std::ranges::count_if(guards, &Bodyguard::Blocking); };
    const auto standOff = [&](float metres) {
        game.Player().Teleport(Above(star.Position() + Axis::Left * metres, 0.1f), 90);
        game.RunFor(3);
    };

    standOff(6.3f);
    EXPECT_EQ(blocking(), 0);
    Messages messages;
    standOff(5);
    EXPECT_EQ(blocking(), 3);
    // The player is on the -x side, so a guard who shields the star stands 1.5 to 2.9 m from him
    // on that side.
    for (const Bodyguard* guard : guards) EXPECT_NEAR(star.Position().x - guard->Position().x, 2.2f, 0.7f);
    EXPECT_EQ(std::ranges::count_if(messages.Take(), [](auto& line) { return line.starts_with("Obezbjeđenje: "); }), 1);

    const Vec3 tooClose = guards[1]->Position() + Axis::Left * 0.8f;
    game.Player().Teleport(tooClose, 90);
    game.Step(5);
    EXPECT_LT(game.Player().Position().x, tooClose.x - 0.15f);

    Powers::I->Invisibility();
    standOff(5);
    EXPECT_EQ(blocking(), 0);
    for (const Bodyguard* guard : guards) EXPECT_TRUE(Near(guard->Position(), star.Owner().ToWorld(guard->offset), 1));

    // From here on the star reference must not be used. The guards have to run on without him and
    // find their own link empty.
    star.Owner().Destroy();
    game.Step(3);
    EXPECT_FALSE(guards[0]->star);
}

TEST(HubCrowd, GuardsWhoWarnTogetherSpeakOnLinesOfTheirOwn) {
    GameSession game;
    game.Play();
    const auto [guards, star] = HoldTheStar();
    game.Player().Teleport(Above(star.Position() + Axis::Left * 5.0f, 0.1f), 90);
    const auto label = [](const Bodyguard* guard) -> const TextMesh& {
        return *guard->Owner().FindChild("ime")->Get<TextMesh>();
    };
    const auto speaking = [&] {
        return std::ranges::all_of(guards,
                                   [&](const Bodyguard* guard) { return label(guard).text != guard->displayName; });
    };
    ASSERT_TRUE(game.RunUntil(speaking, 2));

    std::vector<float> heights;
    for (const Bodyguard* guard : guards) heights.push_back(label(guard).Owner().Position().y);
    // The heights are sorted so that neighbours in the list are neighbours in the air, whichever
    // guard took which line. Each gap must exceed one line of text; a characterSize of 0.1 with a
    // fontSize of 40, say, would make that 0.4.
    std::ranges::sort(heights);
    const float lineHeight = label(guards[0]).characterSize * static_cast<float>(label(guards[0]).fontSize) / 10;
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_GT(heights[i] - heights[i - 1], lineHeight);
}

TEST(TownLife, AFarCityFillsAndEmptiesWithoutLeavingAnythingBehind) {
    GameSession game;
    game.Play();
    for (Enemy& enemy : Enemy::All) enemy.Owner().Destroy();
    // Places that are not cities count as 0 m from the origin, so the largest value belongs to the
    // farthest city.
    const Town& city = *std::ranges::max_element(
        OpenWorld::I->Towns(), {}, [](const Town& town) { return town.kind == TownKind::City ? Length(town.c) : 0; });
    const Vec3 start = game.Player().Position();
    const int hubCrowd = Pedestrian::All.Count();
    // Counts people in three ways, by their own list, by the interactables and by the scene, so
    // that a leftover in one of them shows even if the others are right.
    const auto census = [] {
        const int talkers = Interactable::All.Count([](auto& one) { return dynamic_cast<PedestrianTalk*>(&one); });
        return std::tuple(Pedestrian::All.Count(), talkers, Scene::FindAll<Pedestrian>().size());
    };
    const auto before = census();

    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(OpenWorld::I->FastTravel(OpenWorld::I->TownTravelPoint(city), city.name));
        ASSERT_TRUE(game.RunUntil([&] { return Pedestrian::All.Count() > hubCrowd; }, 600));
        game.RunFor(2);
        Node& life = *Scene::Find("Zivot_" + city.name);
        const std::vector<Pedestrian*> people = life.GetAllInChildren<Pedestrian>();
        ASSERT_EQ(people.size(), 12);
        for (Pedestrian* one : people) EXPECT_TRUE(one->agent->IsOnMesh() && !IsUnderARoof(one->home));
        EXPECT_EQ(people[0]->kind, Jutjuber);
        ASSERT_EQ(people[1]->kind, Tiktoker);
        EXPECT_EQ(life.GetAllInChildren<Animal>().size(), 3 + 6) << "pets and pigeons";

        Clerk* jobGiver = life.GetInChildren<Clerk>();
        ASSERT_TRUE(jobGiver);
        jobGiver->Interact(game.Player());
        EXPECT_TRUE(game.Hud().MenuOpen());
        game.Hud().Close();

        // Refs to the whole subtree are taken before leaving, and after the trip back they must be
        // empty. The raw pointers in people must not be used after that trip.
        std::vector<Ref<Node>> nodes;
        life.Visit([&](Node& node) { nodes.emplace_back(node); });
        // The player leaves in the middle of a dance, so his partner vanishes with the city and
        // his own pose must still return to 0.
        people[1]->Talk(game.Player());
        game.RunFor(0.5f);
        ASSERT_EQ(game.Player().Anim->proc->dance, 1);

        ASSERT_TRUE(OpenWorld::I->FastTravel(start, "Stara Hala"));
        game.RunFor(0.6f);
        EXPECT_EQ(census(), before);
        EXPECT_TRUE(std::ranges::none_of(nodes, &Ref<Node>::Get));
        EXPECT_FALSE(Navigation::Nearest(city.Center(), 50));
        EXPECT_EQ(game.Player().Anim->proc->dance, 0);
    }
}

}  // namespace
}  // namespace mt
