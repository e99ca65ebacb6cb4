/*
 * Plays out fights and powers in a running game session and checks what they do to health, enemy
 * states and the clock. The fixture empties the yard of enemies and stands the player there, so a
 * test adds its own opponents and then drives time with steps and waits. Health, energy, cooldowns
 * and the enemy list are shared state, so loops undo their changes before the next row. The last
 * test makes its own session because it needs the commander whom the fixture would remove.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/fire.h"
#include "game/characters/powers/powers.h"
#include "game/core/interaction/pickup.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "support/game_session.h"
#include "support/near.h"

namespace mt {
namespace {

/// The player alone in the yard, facing +x.
class Combat : public testing::Test {
protected:
    static constexpr Vec3 Yard{-12, 0.05f, 0};

    void SetUp() override {
        game.Play();
        for (Enemy& enemy : Enemy::All) enemy.Owner().Destroy();
        game.Player().Teleport(Yard, 90);
        game.Step(5);
    }

    /// He faces the player from so far ahead.
    static Enemy& AddEnemy(std::string_view type, float ahead) {
        Enemy& enemy = Node::Create("enemy", Yard + Axis::Right * ahead, YawRotation(270)).Add<Enemy>();
        enemy.isTemp = true;
        return enemy.Configure(type);
    }

    GameSession game;
};

Pickup* CommandersFuse() {
    return Interactable::Find<Pickup>([](const Pickup& pickup) { return pickup.uid == "drop_komandant"; });
}

Enemy* Commander() {
    return Enemy::All.Find([](const Enemy& enemy) { return enemy.boss; });
}

}  // namespace

TEST_F(Combat, AGuardNoticesClosesInStrikesAndGivesUpOnAnInvisiblePlayer) {
    Enemy& guard = AddEnemy("Stražar", 5);
    // Without energy the guard's blow lands in full: 100 - 14 leaves exactly 86. RunUntil stops at
    // the first loss of health, so a second blow cannot spoil the number.
    Powers::I->energy = Powers::I->maxEnergy = 0;
    ASSERT_TRUE(game.RunUntil([&] { return guard.state == Enemy::S::Sumnja; }));
    ASSERT_TRUE(game.RunUntil([] { return GameState::Health < 100; }));
    EXPECT_EQ(GameState::Health, 86);

    Powers::I->energy = Powers::I->maxEnergy = 100;
    Powers::I->Invisibility();
    game.Player().Teleport(Yard + Vec3{0, 0, 5}, 0);
    EXPECT_EQ(guard.state, Enemy::S::Trazenje);
    EXPECT_TRUE(game.RunUntil([&] { return guard.state == Enemy::S::Povratak; }, 7.5f));
}

TEST_F(Combat, AnEnemyCanBeHurtAlertedAndKilledBeforeHisFirstFrame) {
    Enemy& hurt = AddEnemy("Stražar", 8);
    hurt.Alert(Yard);
    // 75 of his 100 points leaves 25, low enough to make him withdraw. The last line then waits
    // until he has recovered 15 points, to 40.
    hurt.TakeDamage(75, Yard);
    hurt.Knockback(Axis::Right);
    // Held as a Ref because his node is gone after the steps below, and a plain reference could
    // not be asked about that.
    const Ref<Enemy> killed = AddEnemy("Lovac", 6);
    killed->TakeDamage(500, Yard);
    game.Step(2);
    EXPECT_EQ(hurt.state, Enemy::S::Povlacenje);
    EXPECT_FALSE(killed);
    EXPECT_TRUE(game.RunUntil([&] { return hurt.hp == 40; }));
}

TEST_F(Combat, TheShieldMayKillTheAttackerInTheMiddleOfHisBlow) {
    Enemy& guard = AddEnemy("Teški", 1.2f);
    guard.hp = 1;
    guard.xpReward = 0;
    ASSERT_TRUE(game.RunUntil([&] { return guard.IsDead(); }));
    // The attacker has one point of hp and dies, yet his blow still counts at the shielded rate:
    // 22 * 0.4 = 8.8, leaving 91.2.
    EXPECT_NEAR(GameState::Health, 100 - 22 * 0.4f, 0.01f);
}

TEST_F(Combat, TheCommandersSlamHurtsWhoeverStandsInItsCircleWhereverHeHasMovedSince) {
    const struct {
        // Measuring from the boss instead of the circle would turn both results round. In the
        // first row the player is 1 m from the boss but 5.5 m from the centre and loses nothing;
        // in the second he is 8 m from the boss but 3 m from the centre and loses 38.4.
        float playerFromCircle, bossFromCircle, loss;
    } cases[] = {
        {5.5f, 4.5f, 0},     // the player ran out, and the boss followed him
        {3, -5, 24 * 1.6f},  // the player stayed in, and the boss stepped away
    };
    Powers::I->energy = Powers::I->maxEnergy = 0;
    for (const auto& [playerFromCircle, bossFromCircle, loss] : cases) {
        Enemy& boss = AddEnemy("Komandant", 1.2f);
        // RunUntil calls this repeatedly while it waits, so the healing goes on until the warning
        // node exists, and the last call leaves health at 100 for the reading below.
        const auto healedUntilTheWarning = [] {
            GameState::Health = 100;  // his ordinary blows would kill the player first
            return Scene::Find("udar");
        };
        ASSERT_TRUE(game.RunUntil(healedUntilTheWarning, 9));
        const Vec3 circle = boss.Position();
        const float before = GameState::Health;
        boss.Stun(5);  // he strikes no ordinary blow while the slam comes down
        boss.Owner().SetPosition(circle + Axis::Right * bossFromCircle);
        game.Player().Teleport(circle + Axis::Right * playerFromCircle, 90);
        game.RunFor(1.3f);
        EXPECT_NEAR(before - GameState::Health, loss, 0.01f) << playerFromCircle;
        boss.Owner().Destroy();
        game.Player().Teleport(Yard, 90);
        game.Step(2);
    }
}

TEST_F(Combat, AClickLandsOnAGuardWhomThePlayerLooksAtWithinReachWhateverHisFeetAreDoing) {
    const struct {
        std::string_view doing;
        std::optional<Key> held;
    } cases[] = {
        {"standing", {}},
        {"stepping aside", Key::D},
        {"backing off", Key::S},
    };
    Powers::I->energy = Powers::I->maxEnergy = 0;
    for (const auto& [doing, held] : cases) {
        Enemy& guard = AddEnemy("Stražar", 8);
        guard.Stun(30);
        if (held) InputFeed::KeyDown(*held);
        game.RunFor(0.3f);
        guard.Owner().SetPosition(game.Player().Position() + Axis::Right * 0.9f);
        InputFeed::SetButton(MouseButton::Left, true);
        game.Step();
        InputFeed::SetButton(MouseButton::Left, false);
        game.RunFor(0.3f);
        EXPECT_LT(guard.hp, guard.maxHp) << doing;
        if (held) InputFeed::KeyUp(*held);
        guard.Owner().Destroy();
        game.Player().Teleport(Yard, 90);
        game.RunFor(1);
    }
}

TEST_F(Combat, AFireballAimedThroughThePlayerFliesForwardAndIgnitesWhomItHits) {
    Enemy& guard = AddEnemy("Teški", 6);
    guard.Stun(10);
    game.Step();
    // The pose is set after the step and right before the cast, since another step would let the
    // player's camera move again. From 3 m behind him the line of aim runs through his body.
    game.Player().cam->Owner().SetPose(Yard + Vec3{-3, 1.35f, 0}, YawRotation(90));
    Powers::I->CastFireball();
    ASSERT_TRUE(game.RunUntil([] { return !Scene::Find<Fireball>(); }));
    // The wait ends when the fireball leaves the scene, so this sees the hit alone, 176 hp. Five
    // seconds later burning has taken 19.6 more, down to 156.4.
    EXPECT_NEAR(guard.hp, 220 - 44, 0.2f);
    game.RunFor(5);
    EXPECT_NEAR(guard.hp, 220 - 44 - 4 * 7 * 0.7f, 0.3f);
}

TEST_F(Combat, AFireballAimedAtTheTopOfAGuardsHeadHitsHim) {
    Enemy& guard = AddEnemy("Teški", 6);
    guard.Stun(10);
    game.Step();
    // The camera looks straight down from 6 m, 0.1 m in front of the guard's middle. A vertical
    // view cannot use the vertical as its up direction, so +x is given.
    game.Player().cam->Owner().SetPose(Yard + Vec3{5.9f, 6, 0}, LookRotation(Axis::Down, Axis::Right));
    Powers::I->CastFireball();
    ASSERT_TRUE(game.RunUntil([] { return !Scene::Find<Fireball>(); }));
    EXPECT_NEAR(guard.hp, 220 - 44, 0.2f);
}

TEST_F(Combat, AFireballThrownAtTheUsualPitchFliesOverTheGroundToTheGuardsAhead) {
    for (const float ahead : {9.0f, 20.0f}) {
        Enemy& guard = AddEnemy("Teški", ahead);
        guard.Stun(10);
        game.Step();
        const Vec3 view = game.Player().cam->Owner().Position();
        guard.Owner().SetPosition({guard.Position().x, guard.Position().y, view.z});  // in the middle of the view
        Powers::I->energy = 100;
        Powers::I->cooldown.clear();
        Powers::I->CastFireball();
        ASSERT_TRUE(game.RunUntil([] { return !Scene::Find<Fireball>(); }));
        EXPECT_NEAR(guard.hp, 220 - 44, 0.2f) << ahead;
        guard.Owner().Destroy();
    }
}

TEST_F(Combat, SlowMotionEndsBehindTheChatButLeavesAPauseAlone) {
    Powers::I->Focus();
    game.Player().menuOpen = true;
    game.RunFor(4);
    EXPECT_EQ(Clock::TimeScale(), 1);

    Powers::I->energy = 100;
    Powers::I->cooldown.clear();
    Powers::I->Focus();
    // Focus runs out while the game is paused. The fixed step must be back at its default by then,
    // but the time scale must stay at 0, or the pause would end by itself.
    game.Hud().Toggle("pause");
    game.RunFor(4);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_EQ(Clock::FixedStep(), Clock::DefaultFixedStep);
}

TEST_F(Combat, SpeedGivesOneAirJumpWhichTheGroundJumpDoesNotSpend) {
    Powers::I->Speed();
    std::vector<bool> lifted;
    for (int press = 0; press < 3; ++press) {
        InputFeed::Tap(Key::Space);
        game.Step();
        // An upward speed above 5 right after the press means that a jump began. The presses are
        // 0.2 s apart, so the second is made in the air and uses the one air jump; the third finds
        // none left.
        lifted.push_back(game.Player().velocity.y > 5);
        game.RunFor(0.2f);
    }
    EXPECT_EQ(lifted, (std::vector{true, true, false}));
}

TEST_F(Combat, InvisibilityNeverShowsTheBodyInFirstPerson) {
    game.Player().firstPerson = true;
    for (int toggle = 0; toggle < 2; ++toggle) {
        game.Step();
        // The first pass turns invisibility on and the second turns it off. Ending it must not
        // draw the body again in front of a first-person camera.
        Powers::I->Invisibility();
        EXPECT_EQ(game.Player().Anim->model->GetInChildren<Drawable>()->shadows, Shadows::Only);
    }
}

TEST(Drops, AFuseLeftLyingIsBackAtTheCommandersPostUntilItIsTaken) {
    GameSession game;
    game.Play();
    Commander()->TakeDamage(1000, {});
    ASSERT_NE(CommandersFuse(), nullptr);

    game.Game().Respawn();
    game.Step(2);
    EXPECT_EQ(Commander(), nullptr);
    ASSERT_NE(CommandersFuse(), nullptr);
    EXPECT_TRUE(Near(CommandersFuse()->Position(), {110, 0, -2}, 0.1f));

    CommandersFuse()->Interact(game.Player());
    game.Game().Respawn();
    game.Step(2);
    EXPECT_EQ(CommandersFuse(), nullptr);
}

}  // namespace mt
