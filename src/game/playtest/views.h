#pragma once

// Fixed views of the running game, for screenshots. A preset puts the player at a spot of the hub with a given view;
// a photo pose frames a subject through a still camera, to which the player's own eases. Each acts at once, restores
// nothing, and does nothing when what it needs is missing.

#include <string_view>

#include "engine/base/math.h"
#include "game/places/interiors/place_kind.h"

namespace mt {

struct Town;
enum class TownKind;

namespace Views {

// Presets

void PogledDvoriste();
void PogledGrad();
void PogledLampa();
void PogledAuto();
void PogledUlica();

/// Just inside a room of that kind, looking that way.
void PogledSoba(PlaceKind kind, std::string_view name, float yaw = 0);
/// The position is relative to the laboratory's origin.
void PogledLaboratorija(Vec3 position, float yaw = 0);
void PogledUlazi();

// Shortcuts

void PogledMapa();
void PogledMapaSvijeta();
void ZatvoriMeni();
void PogledNevidljiv();
void PogledTerminal();
/// Back out of a room or the laboratory.
void Napolje();

// Photo poses

/// The player waits `playerBack` metres behind the camera.
void Foto(Vec3 target, Vec3 camera, float playerBack);
void FotoKraj();
void PogledMacka();
void PogledPas();
void PogledGolub();
void PogledJelen();
void PogledZec();
void PogledProlaznici();
void PogledJutjuber();
void PogledZvijezda();
void PogledGrupa();
void PogledSvijetGrad();
void PogledSvijetUlica();
void PogledSelo();
void PogledPut();
void PogledPlanine();
void PogledIzlaz();

/// The town of that kind nearest to the world's middle; null when there is none.
const Town* Grad(TownKind kind);

}  // namespace Views
}  // namespace mt
