/*
 * Lets the police, the bounty hunters and the hired guards loose on a player in the city's main
 * street. The tests set the heat or the bounty, or have the runner send somebody, and then run
 * frames until the outcome shows in the messages, the money or the number of enemies alive. The
 * places where he deals with the law, the hotel, the station and the agency, are used through
 * their clerks' menus. Stars come from the heat, while the bounty is kept apart and outlasts it.
 */
#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/base/random.h"
#include "engine/input/input_feed.h"
#include "engine/navigation/navigation.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/law/arrival_points.h"
#include "game/activities/law/hired_guard.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_rules.h"
#include "game/activities/law/law_runner.h"
#include "game/activities/law/police_car.h"
#include "game/activities/law/security.h"
#include "game/activities/law/services.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicle_identity.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/characters/enemies/enemy.h"
#include "game/geometry/builder.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/interior.h"
#include "game/places/interiors/poi.h"
#include "support/found.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

constexpr Vec3 Street{0, 0.1f, -70};

/// The player stands in the city's main street, and the story's enemies are gone.
class PursuitTest : public testing::Test {
protected:
    void SetUp() override {
        // Time and the random numbers are fixed, so that a chase runs the same way each time. The
        // seed is set after the start of the game, whose own draws then do not matter.
        Platform::FixTickCount(1);
        game.Play();
        Random::Seed(7);
        // With the story's enemies gone, the counts below hold just those whom the law sends.
        for (Enemy& enemy : Enemy::All) enemy.Owner().Destroy();
        game.Player().Teleport(Street, 180);
        game.Step();
    }

    static LawRunner& Runner() { return Found(Scene::Find<LawRunner>(), "the law"); }
    static int Officers() {
        return Enemy::All.Count([](const Enemy& enemy) { return enemy.police; });
    }
    static int Hunters() {
        return Enemy::All.Count([](const Enemy& enemy) { return enemy.hunter; });
    }
    // The title goes with whichever kind is entered, and the hotel's menu shows it in capitals. On
    // leaving he is back in the street.
    void GoInto(PlaceKind kind) { Interior::Enter(kind, "Hotel Sunce", 1, Street, 180, game.Player()); }
    /// Goes in and speaks to the clerk who has that prompt.
    void AskAt(PlaceKind kind, std::string_view prompt) {
        GoInto(kind);
        // A place may have several clerks, and the prompt tells which of them to speak to.
        for (Clerk* clerk : Scene::FindAll<Clerk>()) {
            if (clerk->prompt == prompt) clerk->Interact(game.Player());
        }
    }

    GameSession game;
    Messages messages;
};

TEST_F(PursuitTest, WhoeverStandsStillIsCaughtFinedAndLetGoAtTheStation) {
    GameState::Money = 500;
    Law::Escalate(5);
    int stars = 0;
    const auto isOver = [&] {
        // The arrest clears the stars, so the last number above 0 is remembered, as the fine is
        // reckoned from it. He may have lost some by then.
        if (Law::Stars() > 0) stars = Law::Stars();
        return Law::Stars() == 0;
    };
    ASSERT_TRUE(game.RunUntil(isOver, 60));

    // Five stars would cost 340, which his 500 cover in full.
    const int fine = 40 + 60 * stars;
    EXPECT_TRUE(messages.Heard(fmt::format("UHAPŠEN! Kazna {} KM (teški prekršaj).", fine)));
    EXPECT_EQ(GameState::Money, 500 - fine);
    EXPECT_EQ(Officers(), 0);
    // Five stars brought 5 × 80 = 400 on his head.
    EXPECT_GE(Law::Bounty(), 400) << "his fire shield may add to it, but an arrest takes nothing off";
    game.RunFor(2);
    EXPECT_FALSE(game.Player().dead);
    EXPECT_LT(Distance(game.Player().Position(), Poi::Nearest(PlaceKind::Policija, Street)->pos), 2);
}

TEST_F(PursuitTest, AnArrestTakesOnlyWhatHeHasAndSavesHisLife) {
    GameState::Money = 0;
    GameState::Health = 12;
    Law::Escalate(1);
    const Enemy& officer = Runner().SpawnOfficer(Street + Axis::Right);
    // Hits by an officer lead to the arrest, which must come before death although he has little
    // health left. He is then brought up to 40.
    for (int hit = 0; hit < 3; ++hit) Law::OfficerHit(officer);
    game.Step();
    EXPECT_TRUE(messages.Heard("UHAPŠEN! Kazna 0 KM."));
    EXPECT_FALSE(game.Player().dead);
    EXPECT_FLOAT_EQ(GameState::Health, 40);
}

TEST_F(PursuitTest, HidingIndoorsShakesThemOff) {
    Law::Escalate(3);
    ASSERT_TRUE(game.RunUntil([] { return Officers() == 1; }));
    // Three stars need a heat of 90 and the escalation gives 91, so by the time the first officer
    // is there it has faded to two.
    EXPECT_TRUE(IsShowing("TRAŽEN  ★★☆☆☆"));

    GoInto(PlaceKind::Kuca);
    // Indoors the heat falls by 14 a second. From just under 90 to below 15 that is less than 5.5
    // seconds, well within the 7 allowed.
    ASSERT_TRUE(game.RunUntil([] { return Law::Stars() == 0; }, 7));
    EXPECT_TRUE(messages.Heard("Policija je izgubila trag."));
    // The officer does not vanish with the last star. He is still there now, and gone after
    // another ten seconds.
    EXPECT_EQ(Officers(), 1);
    game.RunFor(10.1f);
    EXPECT_EQ(Officers(), 0);
    EXPECT_EQ(GameState::Money, 100);
    // The bounty of 3 × 80 stays, though the heat that brought it is gone.
    EXPECT_TRUE(IsShowing("Tjeralica na tebe: 240 KM"));
}

TEST_F(PursuitTest, AnOfficerIgnoresACleanPlayerUntilHeIsAttacked) {
    Enemy& officer = LawRunner::SpawnEnemy("Policajac", Street + Axis::Back * 4.0f);
    game.RunFor(2);
    EXPECT_EQ(officer.state, Enemy::S::Patrola);

    // A blow without damage is an attack all the same.
    officer.TakeDamage(0, Street);
    EXPECT_EQ(Law::Stars(), 2);
    officer.TakeDamage(999, Street);
    // No frame runs between the blows and this check, so nothing has faded and the sum is exact.
    EXPECT_EQ(Law::Heat, 46 + 40 + 80);
}

TEST_F(PursuitTest, TakingSomebodyElsesCarIsOneTheftForEachTime) {
    Drivable& car = *Builder(GameController::LevelRoot()).Car(Street + Axis::Back * 5.0f, 0).Get<Drivable>();
    // Starts from a clean record each time, so that the second ride shows whether the same car
    // counts as stolen again.
    const auto heatOfSittingIn = [&] {
        Law::Reset();
        car.Enter(game.Player());
        game.RunFor(2);
        car.Exit();
        game.RunFor(1);
        return Law::Heat;
    };
    // One report of 30, less whatever has faded, which depends on where the first officer turns up.
    EXPECT_NEAR(heatOfSittingIn(), 24, 6);
    EXPECT_NEAR(heatOfSittingIn(), 24, 6);
    // The index marks whose car it is. With one from the owned range, the same ride in the same
    // car is no crime.
    car.index = VehicleIdentity::FirstOwnedCar;
    EXPECT_EQ(heatOfSittingIn(), 0);
}

TEST_F(PursuitTest, APoliceCarKeepsToTheRoadAndLetsOutTwoOfficers) {
    Law::Escalate(3);
    const Ref<PoliceCar> drive = PoliceCar::Spawn(Street + Axis::Back * 45.0f, Runner());
    // The node is kept apart from `drive`, because the component goes when the police have arrived
    // while the car itself stays and is measured below.
    Node& car = drive->Owner();
    car.SetYaw(0);
    float highest = 0;
    for (int frame = 0; drive && frame < 125; ++frame) {
        game.Step();
        // The greatest height on the whole way is kept, so that climbing over something is noticed
        // even if the car comes down again.
        highest = std::max(highest, car.Position().y);
    }
    EXPECT_LT(highest, 0.5f);
    EXPECT_NEAR(FlatDistance(car.Position(), Street), 13, 0.5f);
    EXPECT_EQ(Officers(), 2);
}

TEST_F(PursuitTest, ALongChaseAtThreeStarsBringsAPoliceCar) {
    // He keeps out of the officers' hands, and the heat where it is.
    const auto carIsSentAt = [&](int stars, float seconds) {
        return game.RunUntil(
            [stars] {
                // The heat is set anew each frame, 10 above the threshold, so that it neither
                // fades nor gains a star. The officers are removed before they can catch him.
                Law::Heat = LawRules::HeatFor(stars) + 10;
                for (Enemy& officer : Enemy::All) officer.Owner().Destroy();
                return Scene::Find<PoliceCar>() != nullptr;
            },
            seconds);
    };
    EXPECT_FALSE(carIsSentAt(2, 22));
    ASSERT_TRUE(carIsSentAt(3, 3));
    const Drivable& car = *Scene::Find<PoliceCar>()->Owner().Get<Drivable>();
    // Dividing by 1000 compares just the block of numbers that police cars have, whichever car of
    // it was sent.
    EXPECT_EQ(car.index / 1000, VehicleIdentity::FirstPoliceCar / 1000);
    EXPECT_GT(FlatDistance(car.Position(), Street), 70);
}

TEST_F(PursuitTest, DrivingHisOwnCarThroughTownIsACrimeOnlyUnlicensedOrDrunk) {
    // The order matters: the licence is never taken away again, so the row without one must come
    // first.
    const struct {
        bool licensed;
        float drunk;
        std::string_view crime;
    } cases[] = {{false, 0, "Vožnja bez vozačke dozvole"}, {true, 0, ""}, {true, 30, "Vožnja pod gutljajem"}};
    // The key stays down for all the rows, so each car drives off as soon as he is in it.
    InputFeed::KeyDown(Key::W);
    for (const auto& [licensed, drunk, crime] : cases) {
        if (licensed) GameState::SetFlag(Autoskola::Licence);
        Law::Reset();
        Law::Drunk = drunk;
        // A car of his own, as otherwise a theft would be reported as well.
        Node& car = Vehicles::Deliver(VehicleType::Sedan, {0, 0.1f, -90}, 180, VehicleIdentity::FirstOwnedCar);
        car.Get<Drivable>()->Enter(game.Player());
        messages.Take();
        game.RunFor(1.5f);
        // Where no crime is expected, the text looked for is the bare start of a police
        // announcement, which must not be heard.
        EXPECT_EQ(messages.Heard(fmt::format("POLICIJA: {}", crime)), !crime.empty()) << crime;
        car.Destroy();
        game.Step();
    }
}

TEST_F(PursuitTest, ABountyBringsHuntersWhoseDeathsWearItDown) {
    Law::SetBounty(100);
    ASSERT_TRUE(game.RunUntil([] { return Hunters() == 1; }, 140));
    EXPECT_TRUE(messages.Heard("Plaćenici su te pronašli! (1) — tjeralica na tebe: 300 KM."));
    Enemy::Nearest(Street, Infinity)->TakeDamage(999, Street);
    EXPECT_EQ(Law::Bounty(), 80);
    EXPECT_TRUE(messages.Heard("nagrada za plaćenika"));

    game.RunFor(7);
    // However high the bounty, three groups together leave no more than four hunters alive.
    for (int group = 0; group < 3; ++group) Runner().SpawnHunters(Street, 3000);
    EXPECT_EQ(Hunters(), 4);
}

TEST_F(PursuitTest, WhoeverIsSentAfterHimAppearsWhereHeCanWalkToHim) {
    // Streets lined with flat roofs, which the city's navigation mesh covers as islands of their own.
    constexpr Vec3 Spots[] = {Street, {-15, 0.1f, -100}, {30, 0.1f, -40}};
    // A path that ends at the nearest point it can reach is not complete, so whoever stands on a
    // roof cut off from the street is found out.
    const auto walksTo = [](Vec3 feet, Vec3 spot) { return Navigation::FindPath(feet, spot).complete; };
    const auto where = [](Vec3 feet) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", feet.x, feet.y, feet.z); };
    int sent = 0;
    for (const Vec3& spot : Spots) {
        game.Player().Teleport(spot, 180);
        game.Step();
        for (int group = 0; group < 8; ++group) {
            Runner().SpawnHunters(spot, 3000);
            for (Enemy& hunter : Enemy::All) {
                EXPECT_TRUE(walksTo(hunter.Position(), spot)) << where(hunter.Position()) << " around " << where(spot);
                // Removed after the check, or the limit on living hunters would hold back the next
                // groups.
                hunter.Owner().Destroy();
                ++sent;
            }
            game.RunFor(0.5f);  // until the runner counts them gone
        }
    }
    // Three places with eight groups of up to three could bring 72. More than 48 are asked for, so
    // that the checks above cannot pass for lack of hunters.
    EXPECT_GT(sent, 3 * 8 * 2) << "each group is three, when ground is found";
    for (int car = 0; car < 12; ++car) {  // all within the city
        const auto start = FindGround(Street, 80);
        // The search may find no ground, and such a try is passed over.
        if (start) {
            EXPECT_TRUE(walksTo(*start, Street)) << where(*start);
        }
    }
    game.Player().Teleport(Street, 180);
    Law::Escalate(5);
    ASSERT_TRUE(game.RunUntil([] { return Officers() >= 3; }, 20));
    for (const Enemy& officer : Enemy::All) {
        EXPECT_TRUE(walksTo(officer.Position(), game.Player().Position())) << where(officer.Position());
    }
}

TEST_F(PursuitTest, ANightAtTheHotelHealsClearsAndSaves) {
    Law::Escalate(2);
    Runner().SpawnHunters(Street, 0);
    GameState::Health = 10;
    // One short of the price of 90: the menu must stay open and the money untouched. With 90 the
    // same button works.
    GameState::Money = 89;
    AskAt(PlaceKind::Hotel, "Iznajmi sobu");
    ClickText(game, "Apartman");
    EXPECT_TRUE(IsShowing("HOTEL SUNCE"));
    EXPECT_EQ(GameState::Money, 89);

    GameState::Money = 90;
    ClickText(game, "Apartman");
    EXPECT_FALSE(game.Hud().MenuOpen());
    EXPECT_EQ(GameState::Health, GameState::MaxHealth());
    EXPECT_TRUE(GameState::Has("burek") && GameState::Has("zavoj"));
    EXPECT_EQ(Law::Stars() + Hunters(), 0);
    // The slot holds 0, so the game was saved after the room was paid for.
    EXPECT_EQ(GameState::ReadSlot(1).data.value().money, 0);
    EXPECT_TRUE(messages.Heard("sačuvao igru"));
}

TEST_F(PursuitTest, TheHotelDoesNotClaimASaveThatFailed) {
    // A folder with something in it stands where the slot's file should go, so the save cannot be
    // written.
    std::filesystem::create_directories(GameState::SlotPath(1) / "in the way");
    Services::HotelTalk("Hotel");
    ClickText(game, "Soba za noć");
    // The last message is the one about the lost trail, with none about a saved game after it. The
    // room is paid for nonetheless: 100 less 45.
    EXPECT_EQ(messages.Take().back(), "Policija i plaćenici su izgubili trag.");
    EXPECT_EQ(GameState::Money, 55);
}

TEST_F(PursuitTest, TheDeskTakesTheFineAndTheBountyApart) {
    Law::Escalate(2);
    // Two stars make a fine of 40 + 2 × 60 = 160 and a bounty of 2 × 80 = 160. His 170 cover one
    // of them, and the 10 left over cannot pay the other, which stays as it was.
    GameState::Money = 170;
    AskAt(PlaceKind::Policija, "Razgovaraj s dežurnim");
    ClickText(game, "Predaj se i plati kaznu — 160 KM");
    EXPECT_TRUE(IsShowing("Tjeralica na tebe: 160 KM   ·   Potraga: nema"));
    ClickText(game, "Plati tjeralicu");
    EXPECT_EQ(GameState::Money, 10);
    EXPECT_EQ(Law::Bounty(), 160);

    GameState::Money = 160;
    ClickText(game, "Plati tjeralicu");
    EXPECT_EQ(GameState::Money, 0);
    EXPECT_TRUE(IsShowing("Čist si."));
}

TEST_F(PursuitTest, GuardsHiredIndoorsJoinHimOutsideAndFightAnyoneButThePolice) {
    GameState::Money = 300;
    AskAt(PlaceKind::Agencija, "Iznajmi osiguranje");
    ClickText(game, "2 čuvara, 10 min");
    ClickText(game, "1 čuvar, 10 min");
    // 220 have been spent and the panel still says two guards, so the second request must not add
    // a third.
    EXPECT_TRUE(IsShowing("Novac: 80 KM   ·   Osiguranje: 2 čuvara — još 10:00"));
    game.Hud().Close();
    game.Step();
    Interior::Exit(game.Player());
    game.Step();
    // They were hired while he was in the room, so they must have come out to the street with him.
    for (HiredGuard* guard : Scene::FindAll<HiredGuard>()) EXPECT_LT(Distance(guard->Position(), Street), 6);

    const Enemy& officer = LawRunner::SpawnEnemy("Policajac", Street + Axis::Right * 3.0f);
    game.RunFor(3);
    // The guards had three seconds with an officer close by and must not have touched him. The
    // hunter, farther off, is to be killed.
    EXPECT_EQ(officer.hp, officer.maxHp);
    const Enemy& killer = LawRunner::SpawnEnemy("Plaćenik", Street + Axis::Back * 10.0f);
    EXPECT_TRUE(game.RunUntil([&] { return killer.IsDead(); }, 30));
}

TEST_F(PursuitTest, GuardsLeaveWhenTheirTimeIsUp) {
    // The time is in minutes, so 0.05 is three seconds. After 2.5 the half second left is shown
    // rounded up, as 0:01, and one second later the contract is over.
    ASSERT_TRUE(Security::Hire(game.Player(), 1, 0.05f, 0));
    game.RunFor(2.5f);
    EXPECT_TRUE(IsShowing("Osiguranje: 1 čuvar — još 0:01"));
    game.RunFor(1);
    EXPECT_EQ(Scene::Find<HiredGuard>(), nullptr);
    EXPECT_TRUE(messages.Heard("Ugovor s osiguranjem je istekao."));
}

}  // namespace
}  // namespace mt
