/*
 * Runs whole game sessions to check the coach: its key and remembered choice, the figure that
 * walks up to things or leads the way, and the texts that explain, plan and give tips. Most figure
 * tests build a bare platform high above the level, so what the coach finds near the player is
 * what the test put there. They sample the figure inside the predicate handed to `RunUntil` and
 * keep the worst value, so one bad frame is enough to fail. The advice texts and the point ahead
 * on the route are asked for directly, without the figure.
 */
#include "engine/app/platform.h"
#include "engine/app/preferences.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/interface/coach/coach_figure.h"
#include "game/interface/coach/mozak.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/interior.h"
#include "support/game_session.h"
#include "support/solids.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

/// A bare platform in the air, out of reach of everything in the level.
constexpr Vec3 Stage{0, 200, 0};

// This toggles and does not set, so the outcome depends on whether the coach was on before the
// call.
void SwitchCoach(GameSession& game) {
    InputFeed::Tap(Key::G);
    game.Step(2);
}

/// A new game with the coach on and the player alone on the stage; the coach's figure.
Node& StageTheCoach(GameSession& game) {
    // Written before the game starts, so the session begins with the coach on and the key is not
    // needed.
    Preferences::SetInt("mozak_on", 1);
    game.Play();
    game.PassTheIntro();
    // The block is 1 m thick and centred half a metre down, from 199 to 200, so its top lies
    // exactly at the height of `Stage`. The player is dropped from 0.1 m above it.
    AddBlock(Above(Stage, -0.5f), {80, 1, 80});
    game.Player().Teleport(Above(Stage, 0.1f), 0);
    game.Step(2);
    return *Scene::Find<CoachFigure>()->Owner().FindChild("MOZAK_duh");
}

/// Both bodies' half-widths, and a little more.
constexpr float SightClearance = 0.8f;

/// How far the figure stands within `SightClearance` of the line from the camera to the player, seen from above;
/// 0 or less when it does not stand between them.
float IntoTheSightLine(GameSession& game, const Node& figure) {
    const Vec3 eye = Camera::Main()->Position(), player = game.Player().Position();
    const Vec3 sight = Normalized(Flat(player - eye));
    const Vec3 offset = Flat(figure.Position() - eye);
    // With the camera at z = -4, the player at z = 0 and the figure at x = 0.5, z = -2, `along` is
    // 2, which lies between 0 and 4. The figure is 0.5 m off the line, so the result is 0.8 - 0.5
    // = 0.3. At 2 m off the line it would be -1.2.
    const float along = Dot(offset, sight);
    if (along <= 0 || along >= FlatDistance(player, eye) || !figure.IsActive()) return 0;
    return SightClearance - Length(offset - sight * along);
}

TEST(Coach, ItsKeyWorksOutsideMenusAndTheChoiceIsKept) {
    GameSession game;
    game.Play();
    game.PassTheIntro();
    game.Hud().OpenJournal();
    // With the journal open the key must do nothing. The same press after the journal closes turns
    // the coach on.
    SwitchCoach(game);
    EXPECT_FALSE(Mozak::On);

    game.Hud().Close();
    SwitchCoach(game);
    EXPECT_TRUE(Mozak::I->GhostVisible());
    EXPECT_TRUE(IsShowing("G MOZAK uklj/isklj"));
    // The key hint belongs to the moment of switching on; after 8.1 s it must be gone, while the
    // coach itself stays.
    game.RunFor(8.1f);
    EXPECT_FALSE(IsShowing("G MOZAK uklj/isklj"));
    game.Hud().OpenJournal();
    game.Step();
    EXPECT_FALSE(IsShowing("ŠTA JE OVO?"));

    Preferences::Reload();
    // The flag is static and outlives a launch. Clearing it by hand means that only the stored
    // choice can bring the coach back.
    Mozak::On = false;
    game.Launch();
    game.PassTheIntro();
    game.Step();
    EXPECT_TRUE(IsShowing("ŠTA JE OVO?"));
    SwitchCoach(game);
    EXPECT_FALSE(Mozak::I->GhostVisible());
    EXPECT_FALSE(IsShowing("ŠTA JE OVO?"));
}

TEST(Coach, ItActsOutWhatIsNearOnThisFloorAndOtherwiseLeads) {
    GameSession game;
    game.Play();
    Node& stage = Node::Create("stage");
    AddBlock(Above(Stage, -0.5f), {80, 1, 80});
    game.Player().Teleport(Above(Stage, 0.1f), 0);
    MapData::UpdateRoute(Stage, true);
    // Only 1 m away seen from above but 5.5 m up, so it counts as being on another floor and the
    // coach must still say that nothing is near.
    Pickup::Create(stage, "voda", "upstairs", Stage + Vec3{1, 5.5f, 0});
    SwitchCoach(game);
    const Node& figure = *Scene::Find<CoachFigure>()->Owner().FindChild("MOZAK_duh");
    EXPECT_TRUE(Mozak::I->Info().starts_with("U blizini nema ničega"));
    // With nothing to act out the figure leads, at most ten metres ahead of the player; the extra
    // 0.1 is slack.
    EXPECT_LT(FlatDistance(figure.Position(), Stage), 10.1f);

    const Vec3 doorway = Stage + Vec3{12, 0, 0};
    Door::Create(stage, "test", doorway, 1.5f, 2.2f, "", false, Colors::Grey);
    // The roof spans 2.4 to 2.8 m above the floor, clear of the door's 2.2 m. A figure set on the
    // topmost surface at this spot would stand 2.8 m too high.
    AddBlock(Above(doorway, 2.6f), {4, 0.4f, 4});
    game.RunFor(3.5f);
    EXPECT_TRUE(Mozak::I->Info().starts_with("Vrata. | Priđi bliže"));
    EXPECT_NEAR(FlatDistance(figure.Position(), doorway), 1, 0.1f);
    EXPECT_NEAR(figure.Position().y, Stage.y, 0.05f) << "on the floor, not on the porch's roof";

    // The door was created under this node and goes with it. The coach has 0.3 s to notice and
    // must not keep explaining a door that no longer exists.
    stage.Destroy();
    game.RunFor(0.3f);
    EXPECT_TRUE(Mozak::I->Info().starts_with("U blizini nema ničega"));
}

TEST(Coach, ItsFigureWalksUpToTheThingAroundTheCamerasLineToThePlayerWithItsNameWholeOnTheScreen) {
    GameSession game;
    Node& figure = StageTheCoach(game);
    const TextMesh* name = nullptr;
    for (const TextMesh* text : figure.GetAllInChildren<TextMesh>()) {
        if (text->text == "MOZAK") name = text;
    }
    ASSERT_TRUE(name);

    // The camera looks on from behind the player, who faces +z: a thing ahead, one behind him and one beside him.
    for (const Vec3& thing : {Vec3{0, 0.3f, 3}, Vec3{0, 0.3f, -2}, Vec3{3, 0.3f, 1}}) {
        SCOPED_TRACE(testing::Message() << "a thing at " << thing.x << ", " << thing.z);
        Node& stage = Node::Create("stage");
        Pickup::Create(stage, "voda", "stvar", Stage + thing);
        // The measuring starts only once the coach has taken up the new thing, so the time spent
        // leading is not counted.
        ASSERT_TRUE(game.RunUntil([] { return Mozak::I->Info().starts_with("Predmet"); }));
        // Over a whole demonstration, looking down on the line from the camera to the player.
        const float end = Clock::Time() + 7.6f;
        // Starting from 0 hides negative readings, so a result of 0 means that the figure never
        // stood in the way and the name never crossed an edge.
        float widestBetween = 0, farthest = 0, fastest = 0, nameOut = 0;
        Vec3 last = figure.Position();
        float lastScale = 0;  // It starts over from where it had shrunk to nothing.
        ASSERT_TRUE(game.RunUntil([&] {
            const Camera& camera = *Camera::Main();
            widestBetween = std::max(widestBetween, IntoTheSightLine(game, figure));
            farthest = std::max(farthest, FlatDistance(figure.Position(), Stage + thing));
            // The jump back to the start of the walk happens while the figure is tiny. Looking at
            // the scale of the previous frame leaves that jump, and the very first frame, out of
            // the speed.
            if (lastScale > 0.5f) fastest = std::max(fastest, FlatDistance(figure.Position(), last) / Clock::Delta());
            last = figure.Position();
            lastScale = figure.LocalScale().x;
            const Vec3 at = camera.ToViewport(name->Owner().Position());
            // Half the name's size as a share of the screen. At depth z the view is 2 · z ·
            // `HalfExtent` across, so a name 0.6 wide at scale 1 and depth 3, with a half extent
            // of 0.8, gives 0.3 / 4.8 = 0.0625.
            const Vec2 half =
                name->Extent() * (figure.LocalScale().x / 2) / (camera.HalfExtent(Camera::ScreenAspect) * (2 * at.z));
            if (figure.IsActive() && figure.LocalScale().x > 0.5f) {
                // The viewport runs from 0 to 1, and each term is the overshoot past one edge. A
                // centre at x = 0.97 with a half width of 0.05 is 0.02 beyond the right edge.
                nameOut = std::max({nameOut, half.x - at.x, at.x + half.x - 1, half.y - at.y, at.y + half.y - 1});
            }
            return Clock::Time() > end;
        }));
        EXPECT_LE(widestBetween, 0) << "between the camera and the player";
        EXPECT_NEAR(farthest, 5.5f, 0.2f) << "where the walk starts";
        EXPECT_LT(fastest, 3.5f) << "the pace of the walk, m/s";
        EXPECT_LE(nameOut, 0) << "its name is cut at the screen's edge";
        stage.Destroy();
        // Without this wait the next round could find the text about the old thing still up and
        // start measuring too early.
        ASSERT_TRUE(game.RunUntil([] { return Mozak::I->Info().starts_with("U blizini nema"); }));
    }

    // Larger than a name over somebody's head.
    const TextMesh& mirzas = *Scene::Find("Mirza")->FindChild("ime")->Get<TextMesh>();
    // Both names are one line high, so their heights compare as their sizes do: 3.84 / 2.4 = 1.6.
    EXPECT_NEAR(name->Extent().y / mirzas.Extent().y, 0.06f * 64 / (0.05f * 48), 0.01f);
}

/// A box on the screen, in viewport shares, round every corner of these bounds; none while some lies behind the eye.
std::optional<Rect> InView(const Camera& camera, const std::vector<Bounds>& parts) {
    // The box starts inside out, so the first corner seen sets both of its ends.
    Vec2 low{Infinity}, high{-Infinity};
    for (const Bounds& bounds : parts) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 seen = camera.ToViewport(bounds.Corner(corner));
            // A point behind the eye has no meaningful place on the screen, and one such corner
            // would spoil the whole box.
            if (seen.z <= camera.nearPlane) return std::nullopt;
            low = glm::min(low, Vec2(seen));
            high = glm::max(high, Vec2(seen));
        }
    }
    return Rect::Between(low, high);
}

/// Every control on the HUD, where it lies on the screen: the touch buttons, and the power cells, which are buttons
/// on a touch screen.
std::vector<Rect> ControlsOnScreen(GameSession& game) {
    std::vector<Rect> areas;
    for (Button* button : game.Hud().Root().Owner().GetAllInChildren<Button>()) {
        if (button->IsActive()) areas.push_back(button->ScreenBounds());
    }
    return areas;
}

TEST(Coach, OnATouchScreenItsFigureAndItsNameKeepClearOfTheButtons) {
    // Set before the session is created, so the game comes up with its touch controls.
    Platform::SetArguments({"igra", "--touch"});
    GameSession game;
    Node& figure = StageTheCoach(game);

    // Things at the bottom right of the view, where the figure would stand behind the buttons, and beside the camera.
    for (const Vec3& thing : {Vec3{1.5f, 0.3f, -2.5f}, Vec3{2.5f, 0.3f, 1}}) {
        SCOPED_TRACE(testing::Message() << "a thing at " << thing.x << ", " << thing.z);
        Node& stage = Node::Create("stage");
        Pickup::Create(stage, "voda", "stvar", Stage + thing);
        ASSERT_TRUE(game.RunUntil([] { return Mozak::I->Info().starts_with("Predmet"); }));
        const float end = Clock::Time() + 7.6f;
        int behindButtons = 0, frames = 0;
        float widestBetween = 0;
        ASSERT_TRUE(game.RunUntil([&] {
            const Camera& camera = *Camera::Main();
            const Vec2 screen = Ui::ScreenSize();
            widestBetween = std::max(widestBetween, IntoTheSightLine(game, figure));
            std::vector<Bounds> body;
            std::optional<Rect> nameBox;
            for (const Drawable* part : figure.GetAllInChildren<Drawable>()) {
                const auto* text = dynamic_cast<const TextMesh*>(part);
                // The name is kept out of the body's bounds and measured from its own extent, so
                // the space between the two does not count as covered.
                if (!text || text->text != "MOZAK") {
                    body.push_back(part->WorldBounds());
                    continue;
                }
                const Vec3 at = camera.ToViewport(text->Owner().Position());
                // The full size, since `Rect::Around` takes a centre and a size.
                const Vec2 size =
                    text->Extent() * figure.LocalScale().x / (camera.HalfExtent(Camera::ScreenAspect) * (2 * at.z));
                if (at.z > camera.nearPlane) nameBox = Rect::Around(Vec2(at), size);
            }
            const std::optional<Rect> bodyBox = InView(camera, body);
            bool covered = false;
            for (const Rect& area : ControlsOnScreen(game)) {
                // Buttons are measured in pixels and the figure in viewport shares. On a screen
                // 1280 wide, a button at x = 1152 lies at 0.9.
                const Rect button{area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y};
                covered |= bodyBox && bodyBox->Overlaps(button);
                // The name counts only while some of the body is in view too.
                covered |= nameBox && bodyBox && bodyBox->Overlaps({0, 0, 1, 1}) && nameBox->Overlaps(button);
            }
            if (figure.IsActive() && figure.LocalScale().x > 0.1f) {
                ++frames;
                behindButtons += covered;
            }
            return Clock::Time() > end;
        }));
        // If the figure had never been seen, the count below would be 0 and prove nothing.
        EXPECT_GT(frames, 0);
        EXPECT_EQ(behindButtons, 0) << "frames of " << frames << " in which it lies behind a button";
        EXPECT_LE(widestBetween, 0) << "between the camera and the player";
        stage.Destroy();
        ASSERT_TRUE(game.RunUntil([] { return Mozak::I->Info().starts_with("U blizini nema"); }));
    }
}

TEST(Coach, ItLeadsTenMetresAlongTheRouteHoweverFarApartItsPointsAre) {
    // Two legs of 100 m with a corner between them and no points along the way, so a leader that
    // only hops from point to point would miss the expected places.
    const std::vector<Vec3> route{{0, 0, 0}, {100, 0, 0}, {100, 0, 100}};
    const struct {
        Vec3 player, ahead;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}},
        {{60, 0, 3}, {70, 0, 0}},
        {{96, 0, 0}, {100, 0, 6}},
        {{100, 0, 92}, {100, 0, 100}},
    };
    // From (60, 0, 3) the walk starts at the nearest place on the route, (60, 0, 0), and ends at x
    // = 70. From x = 96, 4 m go to the corner and 6 m up the second leg. From z = 92 only 8 m
    // remain, so it stops at the end.
    for (const auto& [player, ahead] : cases) {
        EXPECT_LT(Distance(CoachFigure::PointAhead(player, route.back(), route), ahead), 1e-3f) << player.x;
    }
    // With no route the lead goes straight for the target, and the target's height of 5 is
    // ignored.
    EXPECT_LT(Distance(CoachFigure::PointAhead({}, {0, 5, 50}, {}), {0, 0, 10}), 1e-3f);
}

TEST(CoachAdvice, ThingsAreExplainedByTheirKindAndState) {
    GameSession game;
    Node& root = Node::Create("things");
    const auto explain = [](const Interactable& thing, float distance = 1) {
        const auto [what, how] = Describe(thing, "[E]", distance);
        return what + " | " + how;
    };

    Door& door = Door::Create(root, "locked", {}, 1, 2, "voda", false, Colors::Grey);
    const std::string water = ItemDB::Get("voda").name;
    EXPECT_EQ(explain(door, 9), "Zaključana vrata — treba: " + water + ". | Probaj: nađi: " + water +
                                    "; ili hakuj bravu moći HAKER [1] dok si blizu.");
    GameState::AddItem("voda");
    // The key is now carried, so the advice turns from finding it to using it. At 2 m beyond reach
    // the text says about 3 m.
    EXPECT_EQ(explain(door, GameState::InteractRange() + 2),
              "Zaključana vrata, a imaš ključ! | Priđi bliže (još ~3 m), zatim pritisni [E] da otključaš i otvoriš.");
    // An item the database does not know cannot be named, and hacking is ruled out, so the door's
    // own text is what remains.
    door.requiredItem = "no_such_item";
    door.hackable = false;
    EXPECT_EQ(explain(door), "Zaključana vrata. | " + door.lockedText);

    EXPECT_TRUE(explain(*Pickup::Create(root, "voda", "one", {})).starts_with("Predmet: " + water + ". "));
    EXPECT_TRUE(explain(*Pickup::Create(root, "voda", "two", {}, 2)).starts_with("Predmet: " + water + " ×2. "));
    EXPECT_TRUE(explain(EnterDoor::Create(root, {}, 0, PlaceKind::Kafana, "Lipa", 1))
                    .starts_with("Ulaz u zgradu: Lipa. Unutra konobar"));
}

TEST(CoachAdvice, ThePlanFollowsTheQuestAndTheMostUrgentTipWins) {
    GameSession game;
    game.Play();
    GameState::SetQuest("glavna_1", QuestState::Aktivna);
    const QuestDef& quest = QuestDB::Get("glavna_1");
    // The arrow marks the objective to do now, the dot one that comes later.
    EXPECT_TRUE(Text::Contains(DescribePlan({}), "→ " + quest.objectives[0].text));
    EXPECT_TRUE(Text::Contains(DescribePlan({}), "· " + quest.objectives.back().text));

    const auto tip = [&] { return ChooseTip(game.Player(), "[E]"); };
    // The conditions pile up and none is undone, so each later tip has to win over those before
    // it: low health over tiredness, tiredness over the way out.
    Interior::Enter(PlaceKind::Kuca, "", 1, {}, 0, game.Player());
    EXPECT_TRUE(tip().starts_with("Izlaz je na vratima"));
    game.Player().stamina = 14;
    EXPECT_TRUE(tip().starts_with("Umoran si"));
    GameState::Health = 34;
    EXPECT_TRUE(tip().starts_with("Zdravlje ti je nisko!"));
}

}  // namespace
}  // namespace mt
