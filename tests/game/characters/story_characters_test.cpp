/*
 * Checks the story's people through the state that their dialogs read and change. Mirza's opening
 * answers are compared at successive points of the main and side quests, and Lejla's rescue is
 * played through the interface. The tests that need only a dialog or a hand-over work on GameState
 * alone and begin with NewGame, since flags, quests and items add up as a test goes on. Those that
 * need people or things in the level call Play on a GameSession before they look for them.
 */
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/characters/people/lejla.h"
#include "game/characters/people/mirza.h"
#include "game/characters/player/player_controller.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "support/game_session.h"
#include "support/near.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

// The dialog is built afresh at each call, because its options depend on GameState at that moment.
// An option's next node must exist or be left empty, so a misspelt node name fails here.
std::vector<std::string> OpeningAnswers() {
    Dialog dialog = NpcMirza::BuildDialog();
    std::vector<std::string> answers;
    for (const DialogOption& option : dialog["start"].options) {
        EXPECT_TRUE(option.next.empty() || dialog.contains(option.next)) << option.next;
        answers.push_back(option.text);
    }
    return answers;
}

}  // namespace

TEST(Mirza, OffersWhatTheStoryAndTheInventoryAllow) {
    using Answers = std::vector<std::string>;
    GameState::NewGame();
    GameState::Flags.emplace("upoznao_mirzu");
    EXPECT_EQ(OpeningAnswers(),
              (Answers{"Idem po dokumente iz skladišta.", "Treba li ti pomoć s radiom?", "Moram ići."}));

    GameState::SetQuest("glavna_1", QuestState::Aktivna);
    GameState::SetQuest("sporedna_baterije", QuestState::Aktivna);
    // With these two the hand-over answer is still withheld; one more, added below, brings it up.
    GameState::AddItem("baterija", 2);
    EXPECT_EQ(OpeningAnswers(), (Answers{"Gdje je opet ključ?", "Moram ići."}));

    GameState::AddItem("baterija");
    GameState::AddItem("dokumenti_projekta");
    EXPECT_EQ(OpeningAnswers(), (Answers{"Našao sam dokumente.", "Donio sam ti baterije.", "Moram ići."}));

    NpcMirza::FinishMain(true);
    NpcMirza::GiveBatteries();
    EXPECT_EQ(OpeningAnswers(), (Answers{"Šta je iza sjeverne kapije?", "Moram ići."}));
    EXPECT_FALSE(GameState::Has("dokumenti_projekta"));
}

TEST(Mirza, HandsOverTheGateKeyHoweverMuchThePlayerCarries) {
    GameState::NewGame();
    // Different fillers are used because room that is too small for one may still take another.
    // The assertion after the loop proves that the key would be refused in the ordinary way;
    // without it the test could pass with space to spare.
    for (const char* filler : {"voda", "baterija", "kljuc_skladista"}) {
        while (GameState::AddItem(filler, 1, true)) continue;
    }
    ASSERT_FALSE(GameState::AddItem("kljuc_kapije"));
    NpcMirza::FinishMain(false);
    EXPECT_TRUE(GameState::Has("kljuc_kapije"));
}

TEST(Mirza, SendsNobodyToOpenALaboratoryThatIsAlreadyOpen) {
    GameSession game;
    game.Play();
    // The order matters: the panel is used before FinishMain, so glavna_2 must come out finished
    // at once and glavna_3 follow it.
    GameState::AddItem("osigurac", 3);
    Interactable::Find<Usable>([](const Usable& usable) {
        return usable.uid == "lab7_panel";
    })->Interact(game.Player());
    NpcMirza::FinishMain(false);
    EXPECT_EQ(GameState::GetQuest("glavna_2"), QuestState::Zavrsena);
    EXPECT_EQ(GameState::GetQuest("glavna_3"), QuestState::Aktivna);
}

TEST(Mirza, IsInThePictureWhereverOnHisRouteHeIsStopped) {
    GameSession game;
    game.Play();
    NpcMirza& mirza = *Scene::FindAll<NpcMirza>().at(0);
    for (const Vec3& stop : mirza.route) {
        mirza.Owner().SetPosition(stop);
        mirza.StartTalk(game.Player());
        // Gives the camera time to settle before its direction is measured against a point 1.5
        // above his position.
        game.RunFor(3);
        const Node& camera = game.Player().cam->Owner();
        EXPECT_LT(Angle(camera.Forward(), Above(mirza.Position(), 1.5f) - camera.Position()), 10) << stop.x;
        game.Hud().ShowNode("Mirza", "");
    }
}

TEST(Lejla, IsRescuedByTalkingOnceTheYardIsClearAndThenWaitsByTheFire) {
    GameSession game;
    GameState::Flags.emplace("lejla_cisto");
    game.Play();
    Scene::Find<GenericTalk>()->Interact(game.Player());
    game.Step();
    EXPECT_TRUE(game.Player().controlsLocked);
    ClickText(game, "Idi kod Mirze");
    EXPECT_FALSE(game.Player().controlsLocked);
    EXPECT_EQ(GameState::GetQuest("sporedna_lejla"), QuestState::Zavrsena);

    game.Play();
    EXPECT_TRUE(Near(Scene::Find<NpcLejla>()->Position(), {-7, 0.05f, 9}));
}

}  // namespace mt
