/*
 * Sets up named views of the game. Pogled puts the player at a spot and turns his own view, while
 * Foto hangs a separate camera with a light and stands the player behind it. FotoOf, FotoOfTown
 * and PogledZivotinja work out a target and a camera position and hand them to Foto. That camera
 * is shared and stays in use until FotoKraj, which therefore has to come before a view through the
 * player's own eyes. Both ways of placing the player also heal him and stun the enemies.
 */
#include "game/playtest/views.h"

#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/game_controller.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"
#include "game/playtest/script.h"
#include "game/world/streaming/open_world.h"

namespace mt::Views {
namespace {

// The light sits on the camera node and reaches 9, so it brightens close subjects but not a town
// seen from over a hundred away.
constexpr LightSettings PhotoLight{.color = {1, 0.95f, 0.88f}, .intensity = 4, .range = 9, .castsShadows = true};
constexpr float CalmSeconds = 20;
constexpr float PosingSeconds = 30;
constexpr float GroupRadius = 15;
constexpr float HubFloor = 0.1f;
// The same for every room, so that repeated views are built from the same input.
constexpr int RoomSeed = 7;

// Empty while no photo is on. The first Foto creates it, later ones move it, and FotoKraj destroys
// it.
Ref<Node> photoCamera;

void KeepPlayerSafe() {
    Script::RestoreHealth();
    for (Enemy& enemy : Enemy::All) enemy.Stun(CalmSeconds);
}

void Pogled(Vec3 position, float yaw, float pitch) {
    PlayerController* player = GameController::Player();
    if (!player) return;
    // RotateCamera takes a change, which is subtracted from the pitch: from 10 to a wanted -8 the
    // change is 18.
    player->RotateCamera({0, player->Pitch() - pitch});
    player->Teleport(position, yaw);
    KeepPlayerSafe();
}

void SetLamp(bool on) {
    // There is only a toggle, so a lamp already in the wanted state must be left alone. The
    // cooldown is cleared so that it cannot hold up the switch.
    if (!Powers::I || Powers::I->lampOn == on) return;
    Powers::I->cooldown.clear();
    Powers::I->ToggleLamp();
}

/// Builds the ground there first, if it is the open world's.
Vec3 StandingPlace(Vec3 point) {
    point.y = HubFloor;
    if (!OpenWorld::I || OpenWorld::InHub(point)) return point;
    OpenWorld::I->Prewarm(point);
    // Low ground is cut off at -3.1 before the 0.3 is added: a height of 12 gives 12.3, and one of
    // -8 gives -2.8.
    return WithY(point, std::max(OpenWorld::I->Height(point.x, point.z), -3.1f) + 0.3f);
}

void FotoOfTown(TownKind kind, Vec3 target, Vec3 camera, float playerBack) {
    if (const Town* town = Grad(kind)) Foto(town->Center() + target, town->Center() + camera, playerBack);
}

/// `camera` is in the subject's own space. A subject that faces a wall is turned until the camera can see it.
void FotoOf(const Component& subject, float targetHeight, Vec3 camera, float playerBack) {
    constexpr int Headings = 8;
    const Vec3 target = Above(subject.Position(), targetHeight);
    const auto viewpoint = [&] { return subject.Position() + subject.Owner().Rotation() * camera; };
    // Each turn of 45 degrees swings the viewpoint along, since it is worked out anew from the
    // subject's rotation. After eight blocked tries the subject faces its first heading again, and
    // the photo is taken regardless. The turn is real and stays after the photo.
    for (int i = 0; i < Headings && Physics::LineCast(target, viewpoint()); ++i) {
        subject.Owner().Rotate(YawRotation(360.0f / Headings));
    }
    Foto(target, viewpoint(), playerBack);
}

struct AnimalFraming {
    float distance, cameraHeight, targetHeight, playerBack;
};

/// The first grown animal of that kind that is on the ground, or else the first young one, from its front right.
void PogledZivotinja(AnimalKind kind, AnimalFraming framing) {
    const auto fits = [&](const Animal& animal) { return animal.kind == kind && !animal.Away() && !animal.Flying(); };
    Animal* subject = Animal::AllAnimals.Find([&](const Animal& animal) { return fits(animal) && !animal.IsYoung(); });
    if (!subject) subject = Animal::AllAnimals.Find(fits);
    if (!subject) return;
    // Keeps the animal from walking out of the frame.
    subject->Hold(25);
    // The vector {0.6, 0, 0.8} has length 1, so distance is the true horizontal distance: 1.6 puts
    // the camera 0.96 to the side and 1.28 in front.
    const Vec3 camera = Above(Vec3{0.6f, 0, 0.8f} * framing.distance, framing.cameraHeight);
    FotoOf(*subject, framing.targetHeight, camera, framing.playerBack);
}

/// The first of that kind; the star counts as a kind of his own.
Pedestrian* FirstPedestrian(Pedestrian::Kind kind, bool vip = false) {
    return Pedestrian::All.Find([&](const Pedestrian& one) { return one.kind == kind && one.vip == vip; });
}

/// The highest of some random places that is still below the bare peaks.
Vec3 FindMountain() {
    constexpr int Samples = 400;
    constexpr float Reach = 9000, TooHigh = 420;
    Vec3 best;
    // Heights come from Natural, so no ground has to be built for the search. Of 300, 450 and 410,
    // the 410 wins, as 450 is over the limit. The places are random, so each call may find
    // another.
    for (int i = 0; i < Samples; ++i) {
        const float x = Random::Range(-Reach, Reach);
        const float z = Random::Range(-Reach, Reach);
        const float height = OpenWorld::Natural(x, z);
        if (height > best.y && height < TooHigh) best = {x, height, z};
    }
    return best;
}

}  // namespace

void PogledDvoriste() {
    Pogled({0, HubFloor, 6}, 0, -8);
}

void PogledGrad() {
    Pogled({-6, HubFloor, -76}, 180, -10);
}

void PogledLampa() {
    Pogled({0, HubFloor, 6}, 180, 8);
    SetLamp(true);
}

void PogledAuto() {
    Pogled({1.5f, HubFloor, 4.5f}, 36, 6);
}

void PogledUlica() {
    Pogled({-1.5f, HubFloor, -58}, 180, -4);
}

void PogledSoba(PlaceKind kind, std::string_view name, float yaw) {
    PlayerController* player = GameController::Player();
    if (!player) return;
    Interior::Enter(kind, name, RoomSeed, player->Position(), player->Yaw(), *player);
    // The position is read again after Enter, so the step forward starts from where the player
    // stands inside.
    Pogled(player->Position() + Axis::Forward, yaw, 5);
}

void PogledLaboratorija(Vec3 position, float yaw) {
    if (PlayerController* player = GameController::Player()) Lab::Enter(*player);
    Pogled(Lab::Origin + position, yaw, 0);
}

void PogledUlazi() {
    Pogled({-41, HubFloor, -171}, -90, -5);
}

void PogledTerminal() {
    // Set before the lab is entered, and left set afterwards.
    GameState::SetFlag("lab_dr_pobijedjen");
    PogledLaboratorija({0, 0, 71});
    auto* terminal = Script::FindByUid<Usable>("lab_terminal");
    if (terminal) terminal->Interact(*GameController::Player());
}

void Napolje() {
    if (PlayerController* player = GameController::Player()) Interior::Exit(*player);
}

void PogledMapa() {
    Hud* hud = GameController::CurrentHud();
    // Toggle would close a map that is already open, so a repeated call leaves it on show.
    if (hud && hud->OverlayName() != "map") hud->Toggle("map");
}

void PogledMapaSvijeta() {
    // Gives the view back to the player before the map opens.
    FotoKraj();
    PogledMapa();
}

void ZatvoriMeni() {
    if (Hud* hud = GameController::CurrentHud()) hud->Close();
}

void PogledNevidljiv() {
    if (!Powers::I) return;
    SetLamp(false);
    // Recharged comes after the lamp, so that it also wipes any cooldown the switch has started.
    Script::Recharged().Invisibility();
}

void Foto(Vec3 target, Vec3 camera, float playerBack) {
    PlayerController* player = GameController::Player();
    if (!player) return;
    if (!photoCamera) photoCamera = Node::Create("foto_kamera").Add<Light>(PhotoLight).Owner();
    photoCamera->SetPose(camera, LookRotation(target - camera));
    // The player stands on the line from target through camera, beyond the camera. With the target
    // at z 10, the camera at z 4 and playerBack 3, he is at z 1; StandingPlace then sets his
    // height. Target and camera must differ, or there is no direction.
    player->Teleport(StandingPlace(camera - Normalized(target - camera) * playerBack), player->Yaw());
    player->SetCinematic(photoCamera.Get());
    KeepPlayerSafe();
}

void FotoKraj() {
    // The player lets go of the camera before its node is destroyed, so he is never left looking
    // through a dead one.
    if (PlayerController* player = GameController::Player()) player->SetCinematic(nullptr);
    DestroyAndClear(photoCamera);
}

void PogledMacka() {
    PogledZivotinja(AnimalKind::Macka,
                    {.distance = 1.6f, .cameraHeight = 0.45f, .targetHeight = 0.18f, .playerBack = 7});
}

void PogledPas() {
    PogledZivotinja(AnimalKind::Pas, {.distance = 1.6f, .cameraHeight = 0.7f, .targetHeight = 0.4f, .playerBack = 7});
}

void PogledGolub() {
    PogledZivotinja(AnimalKind::Golub,
                    {.distance = 1.1f, .cameraHeight = 0.45f, .targetHeight = 0.18f, .playerBack = 7});
}

void PogledJelen() {
    PogledZivotinja(AnimalKind::Jelen,
                    {.distance = 4.2f, .cameraHeight = 1.3f, .targetHeight = 1.1f, .playerBack = 30});
}

void PogledZec() {
    PogledZivotinja(AnimalKind::Zec, {.distance = 1.2f, .cameraHeight = 0.45f, .targetHeight = 0.18f, .playerBack = 7});
}

void PogledProlaznici() {
    Pedestrian* dancer = FirstPedestrian(Pedestrian::Kind::Tiktoker);
    if (!dancer) return;
    FotoOf(*dancer, 1, {1.6f, 1.5f, 3.6f}, 7);
    dancer->StartDance(PosingSeconds);
}

void PogledJutjuber() {
    Pedestrian* vlogger = FirstPedestrian(Pedestrian::Kind::Jutjuber);
    if (!vlogger) return;
    vlogger->Hold(PosingSeconds);
    FotoOf(*vlogger, 1.3f, {0.8f, 1.55f, 2.6f}, 7);
}

void PogledZvijezda() {
    Pedestrian* star = FirstPedestrian(Pedestrian::Kind::Jutjuber, true);
    if (!star) return;
    star->Hold(PosingSeconds);
    FotoOf(*star, 1.1f, {2, 2.4f, 6.5f}, 1.5f);
}

// Finds the pedestrian with the most others within GroupRadius, comparing everyone with everyone.
// Each counts himself too, which changes no ranking. Influencers add to a crowd but cannot be its
// middle, and on a tie the later one wins: counts of 3, 5 and 5 pick the last.
void PogledGrupa() {
    const Pedestrian* middle = nullptr;
    int mostAround = 0;
    for (const Pedestrian& one : Pedestrian::All) {
        const int around = Pedestrian::All.Count(
            [&](const Pedestrian& other) { return Distance(one.Position(), other.Position()) < GroupRadius; });
        if (one.IsInfluencer() || around < mostAround) continue;
        middle = &one;
        mostAround = around;
    }
    if (middle) FotoOf(*middle, 1, {0, 2.2f, 6}, 7);
}

void PogledSvijetGrad() {
    FotoOfTown(TownKind::City, {0, 10, 0}, {170, 75, 140}, 3);
}

void PogledSvijetUlica() {
    FotoOfTown(TownKind::City, {-5, 6, 3}, {55, 2.2f, 3}, 2);
}

void PogledSelo() {
    FotoOfTown(TownKind::Village, {0, 2, 0}, {60, 22, 45}, 3);
}

void PogledPut() {
    if (!OpenWorld::I) return;
    const Road* nearest = nullptr;
    for (const Road& road : OpenWorld::I->Roads()) {
        // More than 40 points also keeps the look-ahead below in range: with 41 the middle is
        // index 20 and the point ahead is 26.
        if (road.street || road.pts.size() <= 40) continue;
        if (!nearest || Length(road.pts[0]) < Length(nearest->pts[0])) nearest = &road;
    }
    if (!nearest) return;
    const Vec3 middle = nearest->pts[nearest->pts.size() / 2];
    const Vec3 ahead = nearest->pts[nearest->pts.size() / 2 + 6];
    // The camera hangs 9 above the middle and 10 back along the road, so the road runs away from
    // it.
    Foto(Above(ahead, 2), Above(middle, 9) - Normalized(ahead - middle) * 10.0f, 3);
}

void PogledPlanine() {
    if (!OpenWorld::I) return;
    const Vec3 peak = FindMountain();
    const Vec3 camera = peak - Vec3{500, 0, 400};
    // The camera stands about 640 from the peak horizontally. Taking the higher of ground and
    // water keeps it 70 above whichever is on top there.
    Foto(peak, WithY(camera, std::max(OpenWorld::I->Height(camera.x, camera.z), OpenWorld::WaterLevel()) + 70), 3);
}

void PogledIzlaz() {
    Foto({-40, 3, -330}, {-40, 7, -196}, 2);
}

// On a tie the earlier town stays, as the comparison is strict. Null means there is no town of
// that kind or no open world, and FotoOfTown then takes no photo.
const Town* Grad(TownKind kind) {
    if (!OpenWorld::I) return nullptr;
    const Town* nearest = nullptr;
    for (const Town& town : OpenWorld::I->Towns()) {
        if (town.kind == kind && (!nearest || Length(town.c) < Length(nearest->c))) nearest = &town;
    }
    return nearest;
}

}  // namespace mt::Views
