/*
 * Builds the laboratory under one node from constant tables of sections, lamps, signs, notes and
 * enemies. Positions are relative to `Lab::Origin`, except for `WalkableRegion` and the patrol
 * points once `Spawn` has shifted them. `Lab::Build` puts up the rooms and furniture first, bakes
 * the navigation mesh over them, then places the guards and the doctor. The doctor's fall sets the
 * flag that `Lab::Terminal` asks for.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/node.h"
#include "game/characters/enemies/enemy.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/geometry/builder.h"
#include "game/geometry/mats.h"
#include "game/geometry/sign.h"
#include "game/places/lab/lab.h"
#include "game/places/note.h"

namespace mt {
namespace {

constexpr int NoteXp = 10;
// In world coordinates. The sections reach x = 12 and z = 76, so there is a margin round them; a
// section built beyond it would be outside the bake.
constexpr Bounds WalkableRegion{Lab::Origin + Vec3{-15, -3, -7}, Lab::Origin + Vec3{15, 7, 83}};
constexpr NavSettings Walker{.agentRadius = 0.45f, .agentHeight = 1.8f, .voxelSize = 0.2f};

// `Open` leaves the wall to the neighbouring section: at z = 12 the hall builds the wall with its
// doorway, and the corridor builds nothing.
enum class End { Open, Doorway, Wall };

/// A room or a corridor, centred on x = 0.
struct Section {
    float halfWidth;
    float z0, z1;
    float height;
    std::string_view walls;
    End front, back;  ///< At z0 and at z1.
};

// Each section after the first starts at the z where the one before ends. Moving a border means
// changing both rows, along with the furniture and lamps placed by number.
constexpr Section Sections[] = {
    {8, 0, 12, 4, "beton", End::Wall, End::Doorway},  // entrance hall
    {2, 12, 22, 3.2f, "beton_tamni", End::Open, End::Open},
    {10, 22, 42, 4, "beton", End::Doorway, End::Doorway},  // server room
    {2, 42, 50, 3.2f, "beton_tamni", End::Open, End::Open},
    {12, 50, 76, 5, "beton", End::Doorway, End::Wall},  // chamber
};

struct Lamp {
    Vec3 position;
    Color color;
    float intensity, range;
};

constexpr Color ColdWhite{0.7f, 0.85f, 1}, AlarmRed{1, 0.5f, 0.4f}, IceBlue{0.6f, 0.9f, 1};
// Heights follow the ceilings: 3.6 under one of 4, 2.8 under one of 3.2, and 4.4 under one of 5.
constexpr Lamp Lamps[] = {
    {{0, 3.6f, 6}, ColdWhite, 2.4f, 14},  {{0, 2.8f, 17}, ColdWhite, 1.6f, 8}, {{-5, 3.6f, 28}, ColdWhite, 2.4f, 13},
    {{5, 3.6f, 36}, ColdWhite, 2.4f, 13}, {{0, 2.8f, 46}, AlarmRed, 1.6f, 8},  {{-6, 4.4f, 58}, IceBlue, 2.8f, 16},
    {{6, 4.4f, 68}, IceBlue, 2.8f, 16},
};

constexpr SignPlan Signposts[] = {
    {"LABORATORIJA 7", {0, 3.3f, 11.6f}, 180, {0.4f, 0.85f, 1}, 0.1f},
    {"SERVERSKA · NIVO 1", {0, 3.3f, 22.4f}, 0, {0.4f, 0.85f, 1}, 0.08f},
    // Wider than the corridor and lower than the card door's top, so it hangs on the corridor's long wall.
    {"KOMORA SUBJEKTA · NIVO 2", {-1.83f, 2.5f, 46}, 90, {1, 0.45f, 0.4f}, 0.07f},
};

constexpr NotePlan Notes[] = {
    {{-6, 0.93f, 6},
     "lab_bilj_1",
     "Pročitaj dnevnik osoblja",
     "DNEVNIK OSOBLJA — L7\n\n"
     "Dan 212. Signal radi bolje nego što smo planirali. Sirena „vodi“ ljude kao stoku. Samo je Subjekt O.D. ostao "
     "neosjetljiv — hoda kroz sirenu kao kroz tišinu.\n\n"
     "Dr Halilović traži da se Subjekt vrati u Komoru. „Bez njega Master signal nema ključ.“"},
    {{-3, 0.93f, 27},
     "lab_bilj_2",
     "Pročitaj internu prepisku",
     "INTERNO — Halilović → osiguranje\n\n"
     "Kartica NIVO 2 ostaje na stolu u serverskoj samo dok sam ja u zgradi. Ako Subjekt dođe do Komore, pustite ga. "
     "Želim da vidi sam.\n\n"
     "P.S. Sirenu ne gasiti. Niko ne smije znati da se može ugasiti."},
};

// Their rounds are relative to the origin.
const EnemyPost Guards[] = {
    {"lab_s1", "Stražar", {{-4, 0, 30}, {4, 0, 30}, {4, 0, 38}}},
    {"lab_s2", "Stražar", {{4, 0, 26}, {-4, 0, 38}, {0, 0, 40}}},
    {"lab_l1", "Lovac", {{0, 0, 34}, {-6, 0, 24}, {6, 0, 24}}},
    {"lab_t1", "Teški", {{-5, 0, 56}, {5, 0, 56}}},
};
const EnemyPost Doctor{"lab_dr", "Teški", {Lab::BossPos, Lab::BossPos + Vec3{3, 0, 2}}};

void BuildSection(Builder& b, const Section& section) {
    const float width = 2 * section.halfWidth;
    const float length = section.z1 - section.z0;
    const Vec3 middle{0, 0, section.z0 + length / 2};
    // Reaches under the walls on each side. For the server room, width and length are 20 and the
    // middle is at z = 32.
    const Vec3 slab{width + 2 * WallThickness, 0.2f, length + 2 * WallThickness};
    b.Box(Above(middle, -slab.y / 2), slab, "beton_tamni");
    b.Box(Above(middle, section.height + slab.y / 2), slab, "beton");
    for (const float x : {-section.halfWidth, section.halfWidth}) {
        b.Wall({x, 0, section.z0}, length, section.height, false, section.walls);
    }
    for (const auto& [z, end] : {std::pair(section.z0, section.front), std::pair(section.z1, section.back)}) {
        if (end == End::Open) continue;
        // The wall starts at x = -`halfWidth`, so going `halfWidth` along it leads to x = 0, the
        // line on which the sections are centred.
        const Openings openings = end == End::Doorway ? Openings{{section.halfWidth, 3, 0, 3}} : Openings{};
        b.Wall({-section.halfWidth, 0, z}, width, section.height, true, section.walls, openings);
    }
}

void BuildLamp(Builder& b, const Lamp& lamp) {
    b.Trim(Above(lamp.position, 0.15f), {1.2f, 0.06f, 0.4f}, "svjetlo");
    b.PointLight(lamp.position, lamp.color, lamp.intensity, lamp.range);
}

void Display(Builder& b, Vec3 center, Vec3 size, Color color, float smoothness) {
    b.Trim(center, size, "metal_tamni").Get<MeshRenderer>()->SetMaterial(Mats::Solid(color, smoothness, 0, true));
}

/// Its status panel faces the middle of the room.
void Rack(Builder& b, Vec3 foot) {
    b.Box(Above(foot, 1.2f), {0.9f, 2.4f, 1}, "metal_tamni");
    // The rack is 0.9 wide, so its face is 0.45 out; a panel 0.04 thick and centred at 0.47 sits
    // flush on it. A rack at x = -9 has its panel at -8.53.
    Display(b, foot + Vec3{foot.x < 0 ? 0.47f : -0.47f, 1.6f, 0}, {0.04f, 0.5f, 0.5f}, {0.1f, 0.7f, 1}, 0.2f);
}

void FurnishHall(Builder& b) {
    b.Box({-6, 0.45f, 6}, {1.4f, 0.9f, 3}, "drvo");
    b.Box({6, 0.45f, 3}, {2.4f, 0.9f, 1}, "drvo");
    Pickup::Create(b.Root(), "zavoj", "lab_zavoj_1", {5.5f, 0.95f, 3});
    Usable::Create(b.Root(), "lab_izlaz", {0, 1, 0.9f}, "Popni se u grad", [](PlayerController& player) {
        Lab::Exit(player);
        return false;
    });
}

void FurnishServerRoom(Builder& b) {
    for (int row = 0; row < 5; ++row) {
        // The rows run from z = 25 to 38.6, inside the room's 22 to 42.
        for (const float x : {-9.0f, 9.0f}) Rack(b, {x, 0, 25 + 3.4f * row});
    }
    // The desk follows `CardPos`: its top is at 0.9 and the card at 1.
    b.Box(WithY(Lab::CardPos, 0.45f), {2, 0.9f, 1.2f}, "drvo");
    for (const float z : {27.0f, 33.0f}) b.Box({-3, 0.45f, z}, {3, 0.9f, 1.2f}, "drvo");
    Pickup::Create(b.Root(), "kartica_lab", "lab_kartica_p", Lab::CardPos);
    Pickup::Create(b.Root(), "energetski_napitak", "lab_en_1", {-3, 0.95f, 33});
}

void FurnishChamber(Builder& b) {
    for (const float x : {-7.0f, 7.0f}) {
        b.Cylinder({x, 2, 66}, 1.4f, 4, "staklo");
        b.PointLight({x, 2, 66}, {0.3f, 0.9f, 1}, 2, 6);
    }
    b.Box({0, 0.55f, 73.4f}, {6, 1.1f, 1.4f}, "metal_tamni");  // console
    Display(b, {0, 2, 74.6f}, {5, 1.6f, 0.1f}, {0.15f, 0.8f, 1}, 0.3f);
    Pickup::Create(b.Root(), "zavoj", "lab_zavoj_2", {-9, 0.2f, 54});
    Pickup::Create(b.Root(), "energetski_napitak", "lab_en_2", {9, 0.2f, 54});
}

void BuildCardDoor(Node& root) {
    // Fills the 3 by 3 doorway in the server room's back wall, so the two must change together.
    Door& door = Door::Create(root, "lab_k2", {0, 0, 42}, 3, 3, "kartica_lab", false, {0.45f, 0.1f, 0.1f});
    door.lockedText = "Vrata traže pristupnu karticu NIVO 2. Potraži je u serverskoj sobi (stol uz desni zid).";
    // The chamber's story begins with the card: a door broken open would leave the mission without it.
    door.hackable = false;
}

// Takes the post by value, because it shifts the points into the world. The tables keep their
// relative numbers, and the next descent can start from them again.
Enemy* Spawn(Node& root, EnemyPost post) {
    for (Vec3& point : post.patrol) point += Lab::Origin;
    return Enemy::Place(root, post);
}

void SpawnDoctor(Node& root) {
    Enemy* doctor = Spawn(root, Doctor);
    // `Spawn` may give no enemy, and then there is nothing to set up.
    if (!doctor) return;
    doctor->modelName = "Komandant";
    doctor->xpReward = 350;
    doctor->damage = 22;
    doctor->chaseSpeed = 4.3f;
    // Adds 8 percent of 650 for each level past the first: 650 at level 1, 858 at level 5. Both
    // fields are set, so he starts at full health.
    doctor->hp = doctor->maxHp = 650 * (1 + 0.08f * static_cast<float>(GameState::Level - 1));
    doctor->size = 1.15f;
    doctor->Listen(Enemy::Died, [](Enemy& fallen) {
        // Another enemy's death must not unlock the terminal.
        if (fallen.uid != Doctor.uid) return;
        GameState::SetFlag("lab_dr_pobijedjen");
        GameState::Say("Dr Halilović je poražen. Terminal na kraju Komore je slobodan.");
    });
}

}  // namespace

void Lab::Build(Node& root) {
    Builder b(root);
    for (const Section& section : Sections) BuildSection(b, section);
    for (const Lamp& lamp : Lamps) BuildLamp(b, lamp);
    for (const SignPlan& sign : Signposts) Signs::Add(root, sign);
    for (const NotePlan& note : Notes) PlaceNote(b, note, NoteXp, "dokument");
    FurnishHall(b);
    FurnishServerRoom(b);
    BuildCardDoor(root);
    FurnishChamber(b);
    // The point is there from the start; `Terminal` itself checks the flag and answers that it is
    // locked.
    Usable::Create(root, "lab_terminal", TermPos, "Glavni terminal — dosije „O.D.“", [](PlayerController&) {
        Terminal();
        return false;
    });

    // The furniture has to be in place by now, or the mesh would not take it into account. The
    // enemies come after, so they are not there when it is baked.
    root.Add<NavMesh>().Bake(WalkableRegion, Walker);
    for (const EnemyPost& post : Guards) Spawn(root, post);
    SpawnDoctor(root);
}

}  // namespace mt
