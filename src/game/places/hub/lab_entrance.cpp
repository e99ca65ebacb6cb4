/*
 * Builds the entrance to the laboratory: a door without power, a fuse panel beside it and a usable
 * that leads inside. The flag lab7_otvoren ties them together: fitting the fuses sets it, and the
 * panel's look, the way down and the state after loading are all read from it. LabEntrance
 * therefore has to produce both the unpowered scene and the one that FitFuses leaves behind.
 */
#include <fmt/format.h>

#include "engine/graphics/light.h"
#include "engine/scene/node.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/places/hub/level_expansion.h"
#include "game/places/lab/lab.h"

namespace mt::LevelExpansion {
namespace {

// Not the only place that holds the number: the messages in FitFuses and Descend spell out 3, and
// ShowFuses centres its row for three.
constexpr int FusesNeeded = 3;
constexpr float SecondsToSwingOpen = 1.3f;

constexpr Vec3 PanelPosition{2.6f, 1.2f, -174};
constexpr Color Unpowered{1, 0.15f, 0.1f};
constexpr Color Powered{0.2f, 1, 0.4f};

/// A free-standing cabinet with its face at the use-point, toward the station's entrance.
void BuildCabinet(const HubSite& site) {
    Builder& b = site.builder;
    // The centre is at 1.2 - 0.2 = 1 m, so the 2 m cabinet stands on the ground. Its front is 0.05
    // m behind the panel position, leaving room for the plate, the label and the fuses.
    b.Box(PanelPosition + Vec3{0, -0.2f, -0.25f}, {1, 2, 0.4f}, "lim", {.surface = "metal"});
    b.Trim(PanelPosition + Vec3{0, 0, -0.05f}, {0.8f, 0.5f, 0.04f}, "metal_tamni");
    site.Sign({"L7", PanelPosition + Vec3{0, 0.5f, -0.03f}, 0, {1, 0.85f, 0.3f}, 0.04f});
}

/// What the open door shows: a dark stairwell, drawn flat on the wall behind the leaf.
void BuildStairwell(const HubSite& site) {
    constexpr Vec3 Threshold{0, 0, -175.6f};
    constexpr int Steps = 5;
    Node& root = site.builder.Root();
    Primitives::Add(root, "stubiste", Shape::Cube, Mats::Solid(Colors::Black, 0), Threshold + Vec3{0, 1.5f, -0.12f},
                    {2.9f, 3, 0.24f});
    for (int step = 0; step < Steps; ++step) {
        // Runs through 1, 0.8, 0.6, 0.4 and 0.2. Without the cast the integer division would give
        // 0 for every step, and all five would coincide.
        const float near = 1 - static_cast<float>(step) / Steps;
        const Color edge{0.1f * near, 0.3f * near, 0.4f * near};
        // Fakes perspective in a single plane. The nearest edge is at 0.15 m and 2.6 m wide, the
        // farthest at 0.87 m and 1.48 m wide. Squaring the factor crowds the distant edges
        // together, while their colour fades toward black.
        Primitives::Add(root, "stepenica", Shape::Cube, Mats::Solid(edge, 0, 0, true),
                        Above(Threshold, 0.9f - 0.75f * near * near), {1.2f + 1.4f * near, 0.05f, 0.08f});
    }
    for (const float x : {-1.6f, 1.6f})
        site.builder.Trim(Threshold + Vec3{x, 1.5f, -0.05f}, {0.2f, 3, 0.4f}, "metal_tamni");
    site.builder.Trim(Threshold + Vec3{0, 3.1f, -0.05f}, {3.4f, 0.2f, 0.4f}, "metal_tamni");
}

/// Three empty sockets in a red glow, or three fuses in a green one.
void ShowFuses(Node& face) {
    constexpr float Spacing = 0.24f;
    // Read from the flag and not passed in, so FitFuses must set the flag before it calls this.
    const bool fitted = GameState::Flag("lab7_otvoren");
    const Color glow = fitted ? Powered : Unpowered;
    // Removes the earlier sockets, lamps and light, which lets the same function draw the panel
    // first and redraw it later.
    face.DestroyChildren();
    for (int i = 0; i < FusesNeeded; ++i) {
        // Gives -0.24, 0 and 0.24, a row centred on the panel.
        const float x = (i - 1) * Spacing;
        const Color socket = fitted ? ItemDB::Get("osigurac").color : Colors::Black;
        Primitives::Add(face, "osigurac", Shape::Cube, Mats::Solid(socket), {x, -0.06f, -0.02f}, {0.12f, 0.24f, 0.05f});
        Primitives::Add(face, "lampica", Shape::Sphere, Mats::Solid(glow, 0.3f, 0, true), {x, 0.16f, -0.02f},
                        Vec3{0.06f});
    }
    face.AddChild("sjaj", {0, 0.6f, 1}).Add<Light>(LightSettings{.color = glow, .intensity = 2, .range = 6});
}

bool FitFuses(const Ref<Door>& door, Node& panelFace) {
    // Everything below depends on the fuses having been taken. On failure the player only learns
    // how many they hold, and no flag or quest changes.
    if (!GameState::RemoveItem("osigurac", FusesNeeded)) {
        GameState::Say(fmt::format("Panel traži 3 osigurača. Imaš: {0}.", GameState::Count("osigurac")));
        return false;
    }
    GameState::SetFlag("lab7_otvoren");
    GameState::Flags.insert("otkljucano_lab7");
    ShowFuses(panelFace);
    if (door) {
        door->shuts = false;
        // The delay has to cover the whole swing, because the Door is destroyed when it runs out.
        door->SetOpen(true);
        door->DestroyAfter(SecondsToSwingOpen);  // The leaf stays where the swing leaves it.
    }
    // The second quest is completed only if it was active, but the third starts in either case, so
    // a player who arrives early is not held up.
    if (GameState::GetQuest("glavna_2") == QuestState::Aktivna) GameState::SetQuest("glavna_2", QuestState::Zavrsena);
    GameState::SetQuest("glavna_3", QuestState::Aktivna);
    GameState::Say("Struja je vraćena. Vrata Laboratorije 7 se otvaraju… (Poglavlje 3 je u razvoju)");
    return true;
}

bool Descend(PlayerController& player) {
    // Checked at each use, since this usable exists from the start and can be tried before the
    // power is back.
    if (GameState::Flag("lab7_otvoren")) {
        Lab::Enter(player);
    } else {
        GameState::Say(
            fmt::format("Vrata nemaju struju. Treba 3 osigurača u panel lijevo od vrata (imaš {0}/3): "
                        "šuma (kolibica), fabrika (Komandant), grad (prodavnica na aveniji).",
                        GameState::Count("osigurac")));
    }
    return false;
}

}  // namespace

void LabEntrance(const HubSite& site) {
    // Powered, the door stands open for good, also in a game where it was once shut as it swung open.
    if (GameState::Flag("lab7_otvoren")) GameState::Flags.insert("vrata_lab7");
    // No item has this key's name: only the panel opens the door.
    Door& door = Door::Create(site.node, "lab7", {0, 0, -175.5f}, 3, 3, "nema_kljuca", false, {0.2f, 0.25f, 0.3f});
    door.lockedText = "Vrata Laboratorije 7 nemaju struju. Ugradi osigurače u panel.";
    door.hackable = false;

    BuildStairwell(site);
    BuildCabinet(site);
    Node& face = site.node.AddChild("panel_osiguraca", PanelPosition);
    ShowFuses(face);
    // Holds Refs by value because the callback outlives this function. FitFuses tests the door
    // before using it but the face is dereferenced directly, so that node has to exist for as long
    // as the panel can be used.
    const auto fitFuses = [door = Ref(door), face = Ref(face)](PlayerController&) { return FitFuses(door, *face); };
    Usable::Create(site.node, "lab7_panel", PanelPosition, "Ugradi osigurače (panel L7)", fitFuses, true);
    // Follows the last use of the door in this function. FitFuses reaches the same state once the
    // swing is over.
    if (GameState::Flag("lab7_otvoren")) door.Destroy();
    Usable::Create(site.node, "lab_ulaz", {0, 1, -174.6f}, "Siđi u Laboratoriju 7", Descend);
}

}  // namespace mt::LevelExpansion
