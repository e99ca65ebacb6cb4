/*
 * Covers the jobs from the offer to the pay. The first tests call the pure functions for pay and
 * offers. The fixture's tests take a job through the giver's menu, travel to its target at once
 * and let a few frames run, in which the job notices the arrival and pays, fails or goes on. As
 * the offers depend on place and seed, a helper searches for a seed that yields the type wanted.
 */
#include "game/activities/jobs/jobs.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/navigation/nav_mesh.h"
#include "game/activities/jobs/bandit_camp.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/animals/animal.h"
#include "game/characters/enemies/enemy.h"
#include "game/geometry/builder.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/interior.h"
#include "game/world/streaming/open_world.h"
#include "support/found.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

constexpr Vec3 CityGate{-40, 0, -180};

TEST(JobOffers, PayRoundsHalvesToEven) {
    EXPECT_EQ(HaulPay(JobType::Dostava, 2500), 108);
    EXPECT_EQ(HaulPay(JobType::Dostava, 2460), 106);
    EXPECT_EQ(HaulPay(JobType::Vozac, 2800), 170);
}

TEST(JobOffers, SuitTheGiverAndChangeOnlyWithFinishedJobs) {
    const auto world = WorldLayout::Generate();
    // Whoever asks here has no licence and stands outside a town, so the two types that need these
    // must not turn up under any seed.
    const auto labels = [&](int seed, int completed) {
        std::vector<std::string> result;
        for (const JobOffer& offer : MakeJobOffers(*world, {.from = CityGate, .seed = seed, .completed = completed})) {
            EXPECT_NE(offer.type, JobType::Vozac) << "without a licence";
            EXPECT_NE(offer.type, JobType::Macka) << "outside a town";
            result.push_back(offer.label);
        }
        return result;
    };
    int changed = 0;
    for (int seed = 0; seed < 20; ++seed) {
        EXPECT_EQ(labels(seed, 0).size(), 2);
        EXPECT_EQ(labels(seed, 0), labels(seed, 0));
        changed += labels(seed, 0) != labels(seed, 1);
    }
    // Not all 20 need to differ, since two draws may give the same offers by chance.
    EXPECT_GT(changed, 10);
}

class JobsTest : public testing::Test {
protected:
    void SetUp() override { game.Play(); }

    /// The first seed at which a giver there offers that type, and the offer.
    static std::pair<int, JobOffer> FindOffer(JobType type, Vec3 from = CityGate) {
        // The offers are fixed by place and seed, so the seed found here brings the same offer
        // again when a giver is spoken to.
        for (int seed = 0; seed < 100; ++seed) {
            for (const JobOffer& offer : Jobs::Offers(from, seed)) {
                if (offer.type == type) return {seed, offer};
            }
        }
        // Thrown because an assertion of the test library cannot leave a function that returns a
        // value.
        throw std::runtime_error("Nobody offers that job");
    }

    JobOffer Take(JobType type, Vec3 from = CityGate) {
        const auto [seed, offer] = FindOffer(type, from);
        // Place and seed must be those the offer was found with, or its label would not be in the
        // menu.
        Jobs::Talk("Poslodavac", seed, from);
        ClickText(game, offer.label);
        ClickText(game, "Krećem.");
        EXPECT_TRUE(GameState::ObjectiveHud().starts_with("POSAO: " + offer.label));
        return offer;
    }

    static Clerk& Haris() {
        return Found(Interactable::Find<Clerk>([](const Clerk& clerk) { return clerk.title == "Haris · POSLOVI"; }),
                     "Haris");
    }

    void GoTo(Vec3 place) {
        ASSERT_TRUE(OpenWorld::I->FastTravel(place, "tamo"));
        // The travel is instant, and the job sees the new position only when frames run.
        game.Step(2);
    }

    void ExpectPaidFor(const JobOffer& job) {
        EXPECT_FALSE(Jobs::Active);
        // Holds for the first job finished in a test, since the count is not reset here.
        EXPECT_EQ(Jobs::Completed, 1);
        EXPECT_TRUE(messages.Heard("POSAO ZAVRŠEN: " + job.label));
        EXPECT_TRUE(messages.Heard(fmt::format("+{} KM — plata za posao", job.reward)));
    }

    GameSession game;
    Messages messages;
};

TEST_F(JobsTest, AParcelIsPaidForOnArrival) {
    const JobOffer job = Take(JobType::Dostava);
    EXPECT_EQ(GameState::Count("paket"), 1);
    GoTo(job.target);
    ExpectPaidFor(job);
    EXPECT_EQ(GameState::Money, 100 + job.reward);
    EXPECT_FALSE(GameState::Has("paket"));
}

TEST_F(JobsTest, ArrivingWithoutTheParcelFails) {
    const JobOffer job = Take(JobType::Dostava);
    // He loses the parcel on the way, so the same journey that is paid for above must end the job
    // without pay.
    GameState::RemoveItem("paket");
    GoTo(job.target);
    EXPECT_FALSE(Jobs::Active);
    EXPECT_EQ(GameState::Money, 100);
}

// The bag is filled until nothing more fits. The parcel then cannot be handed over, so the deal is
// off as soon as the offer is chosen, and there is no reply to click.
TEST_F(JobsTest, AParcelTooHeavyToCarryIsNoDeal) {
    while (GameState::AddItem("burek", 1, true)) continue;
    const auto [seed, offer] = FindOffer(JobType::Dostava);
    Jobs::Talk("Poslodavac", seed, CityGate);
    ClickText(game, offer.label);
    EXPECT_FALSE(Jobs::Active);
    EXPECT_FALSE(game.Hud().MenuOpen());
}

TEST_F(JobsTest, HarisOffersWorkToWhoeverWalksUp) {
    // He is put 1.5 in front of the clerk, turned to face him and slightly above the floor. The
    // frames that follow let him land and the clerk become his target.
    game.Player().Teleport(Above(Haris().Owner().ToWorld({0, 0, 1.5f}), 0.1f), Haris().Owner().Yaw() + 180);
    game.Step(10);
    game.Player().Interact();
    // Place and seed must be the ones this clerk uses himself, as the label is looked for in his
    // menu. `at` throws if there is no second offer.
    const JobOffer offer = Jobs::Offers(CityGate, 991).at(1);
    ClickText(game, offer.label);
    ClickText(game, "Krećem.");
    ASSERT_TRUE(Jobs::Active);
    EXPECT_EQ(Jobs::Target(), offer.target);
    EXPECT_FALSE(game.Hud().MenuOpen());
}

TEST_F(JobsTest, NoJobGetsOnWhileHeIsIndoors) {
    // Every room lies straight beneath this point.
    const Vec3 yard = WithY(Interior::Origin, 0);
    Interior::Enter(PlaceKind::Kuca, "Kuća", 1, yard, 0, game.Player());
    // The target is straight above the room, so measured on the ground he has arrived already.
    // Just his being indoors keeps the job from being paid.
    const JobOffer job{.label = "Paket", .target = yard, .reward = 50};
    ASSERT_TRUE(Jobs::Accept(job));
    game.Step(5);
    ASSERT_TRUE(Jobs::Active);
    Interior::Exit(game.Player());
    game.Step();
    ExpectPaidFor(job);
}

TEST_F(JobsTest, HarisTakesBackAJobAndItsParcel) {
    Take(JobType::Dostava);
    Haris().Interact(game.Player());
    ClickText(game, "Odustajem od tog posla.");
    EXPECT_FALSE(Jobs::Active);
    EXPECT_FALSE(GameState::Has("paket"));
}

TEST_F(JobsTest, GoodsMustArriveByCar) {
    // The same type is refused without a licence, and taken once the flag is set.
    EXPECT_FALSE(Jobs::Accept({.type = JobType::Vozac}));
    GameState::SetFlag("vozacka_B");
    const JobOffer job = Take(JobType::Vozac);
    GoTo(job.target);
    // He stands at the target on foot for 300 frames, which must bring the reminder but neither
    // pay nor failure.
    game.Step(300);
    EXPECT_TRUE(messages.Heard("Robu moraš dovesti autom"));
    ASSERT_TRUE(Jobs::Active);

    // Getting into any car beside the target is enough, as the job looks at how he is there and
    // not at how he came.
    Builder(GameController::LevelRoot()).Car(job.target + Axis::Right * 3.0f, 0).Get<Drivable>()->Enter(game.Player());
    game.Step(2);
    ExpectPaidFor(job);
}

TEST_F(JobsTest, AViewpointIsReachedOnlyAtItsHeight) {
    const JobOffer job = Take(JobType::Vidikovac);
    // Raises the running job's own target, while he travels to the offer's copy 20 below it. On
    // the map he is there, but not in height. Putting the target back finishes the job without
    // another step of his.
    Jobs::Active->target.y += 20;
    GoTo(job.target);
    ASSERT_TRUE(Jobs::Active);
    Jobs::Active->target = job.target;
    game.Step();
    ExpectPaidFor(job);
}

TEST_F(JobsTest, TheLostCatTurnsUpInItsTownAndIsFoundByPetting) {
    const Town& town = OpenWorld::I->Towns().front();
    const JobOffer job = Take(JobType::Macka, town.Center());
    GoTo(OpenWorld::I->TownTravelPoint(town));
    // The cat is not there from the start: it turns up while he is in the town, for which 120
    // seconds are allowed.
    ASSERT_TRUE(game.RunUntil([] { return Jobs::Active->cat.Get(); }, 120));
    const Ref<Animal> cat = Jobs::Active->cat->Get<Animal>();
    EXPECT_EQ(cat->displayName, job.catName);
    EXPECT_EQ(Jobs::Target(), cat->Position());

    // Another cat at the very same place is petted first, so neither kind nor position can count,
    // just the one cat of this job.
    Animal::Spawn(Scene::Root(), Animal::Kind::Macka, cat->Position())->Interact(game.Player());
    ASSERT_TRUE(Jobs::Active);
    cat->Interact(game.Player());
    game.Step();
    ExpectPaidFor(job);
    EXPECT_FALSE(cat);
}

TEST_F(JobsTest, TheCampIsClearedWithItsLastBandit) {
    const JobOffer job = Take(JobType::Razbojnici);
    // He arrives 90 to the side, so that the camp is set up ahead of him and not around him.
    GoTo(job.target + Axis::Right * 90.0f);
    ASSERT_TRUE(game.RunUntil([&] { return messages.Heard("Razbojnici su ispred tebe!"); }, 120));
    const std::vector<Enemy*> bandits = Jobs::Active->root->GetAllInChildren<Enemy>();
    ASSERT_GE(bandits.size(), 2) << "on a steep slope, one may find no footing";
    for (Enemy* bandit : bandits) {
        // Checked before each blow: while one bandit is left, the job must still be running.
        ASSERT_TRUE(Jobs::Active);
        bandit->TakeDamage(9999, job.target);
        game.Step(2);
    }
    ExpectPaidFor(job);
    EXPECT_EQ(Scene::Find("Posao_razbojnici"), nullptr);
}

// There is no world here, so no bandit finds ground to stand on. The camp must then remove itself,
// along with its navigation mesh and its node.
TEST(BanditCamp, LeavesNothingWhereNobodyCanStand) {
    TestApp app;
    const Ref<BanditCamp> camp = BanditCamp::Create({0, 0, 0});
    ASSERT_TRUE(app.RunUntil([&] { return !camp; }));
    EXPECT_EQ(Scene::Find<NavMesh>(), nullptr);
    EXPECT_EQ(Scene::Find("Posao_razbojnici"), nullptr);
}

}  // namespace
}  // namespace mt
