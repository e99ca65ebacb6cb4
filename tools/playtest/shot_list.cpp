/*
 * Puts the game into the state that each picture shows, and lists the pictures in two tables, one
 * for the main menu and one for a running game. A row holds a name, a way to reach the state and
 * sometimes a text to click, and the spans at the end hand the rows out in table order. The
 * set-ups work on the game's shared state, and much of what they change stays until ClearTheSet
 * undoes it before the next shot. A new set-up that leaves something behind needs its own step
 * there, or a place at the end of the table.
 */
#include "shot_list.h"

#include "engine/app/platform.h"
#include "engine/scene/scene.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/jobs/bandit_camp.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_runner.h"
#include "game/activities/law/police_car.h"
#include "game/activities/law/security.h"
#include "game/activities/law/services.h"
#include "game/activities/shops/betting.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/shops/pc.h"
#include "game/activities/shops/shop_ui.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/people/mirza.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/coach/mozak.h"
#include "game/interface/hud/chat_panel.h"
#include "game/interface/hud/hud.h"
#include "game/places/hub/level01.h"
#include "game/places/lab/lab.h"
#include "game/playtest/views.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/generation/town.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr int LowQuality = 0, DefaultQuality = 1;
// StandAt swaps this height for that of the ground, while the car and the officer in StartChase
// are placed from it as written.
constexpr Vec3 Street{0, 0, -70};
constexpr float WalkingPitch = 8;
// A yaw in degrees with two uses: Outskirts goes out from the village along it, and the player is
// then turned to it, so the village lies behind the camera.
constexpr float TowardWoods = 258;

// Needs a running game with its HUD in place, so it is for set-ups of game shots, not menu shots.
Hud& TheHud() {
    return *GameController::CurrentHud();
}

void SetRain(bool on) {
    GameController::I->level->atmosphere->SetRain(on, true);
}

// ApplyQuality takes no argument, so the setting has to be changed first.
void SetQuality(int quality) {
    Settings::SetQuality(quality);
    GameController::I->ApplyQuality();
}

// Only x and z of the spot count; its own height is replaced.
Vec3 OnTheGround(Vec3 spot) {
    return WithY(spot, OpenWorld::I->Height(spot.x, spot.z));
}

void StandAt(Vec3 spot, float yaw) {
    OpenWorld::I->Prewarm(spot);
    PlayerController& player = *GameController::Player();
    // RotateCamera takes a turn and not a target: from a pitch of 20 this passes 12, the
    // difference to the walking pitch.
    player.RotateCamera({0, player.Pitch() - WalkingPitch});
    player.Teleport(Above(OnTheGround(spot), 0.3f), yaw);
}

/// That far from the middle of the nearest village, on the side of its woods.
Vec3 Outskirts(float metres) {
    return FromGround(Views::Grad(TownKind::Village)->c) + YawDirection(TowardWoods) * metres;
}

/// With a record to show. Nobody comes for it.
void OpenPoliceDesk() {
    // The offence has to stand while the desk opens, or there would be no record to talk about.
    // The reset comes right after, before the game runs on for the picture.
    Law::Escalate(2);
    Services::PoliceTalk();
    Law::Reset();
    Law::SetBounty(0);
}

/// In the city's main street, with a police car and an officer on their way.
void StartChase() {
    StandAt(Street, 180);
    Law::Escalate(3);
    LawRunner& runner = *Scene::Find<LawRunner>();
    // The car faces yaw 0 and the player 180, so they look at each other. The officer starts
    // nearer, at (3, 0, -94).
    PoliceCar::Spawn(Street + Axis::Back * 50.0f, runner).Owner().SetYaw(0);
    runner.SpawnOfficer(Street + Vec3{3, 0, -24});
}

void BettingWithTickets() {
    // Three bets with picks 0, 1 and 2, and one on a fight, go in before the window opens, so that
    // it has tickets to list.
    for (int pick = 0; pick < 3; ++pick) Betting::Bet(0, pick);
    Betting::BetFight(0, 0);
    ShopUi::Bets("Kladionica Centar");
}

void ComputerOnAndroid() {
    // The platform is switched only while the window is being opened. It goes back to Desktop, not
    // to a remembered kind, so this counts on the tool running as a desktop game.
    Platform::SetKind(PlatformKind::Android);
    Pc::Open();
    Platform::SetKind(PlatformKind::Desktop);
}

void SchoolOffice() {
    Autoskola::Talk(*GameController::Player());
}

/// The first marker, from the school's car.
void PracticalExam() {
    PlayerController& player = *GameController::Player();
    player.Teleport({-5, 0.2f, -62}, 90);
    Autoskola::StartExam(player);
    Autoskola::Tick(player);
    // LastCar must already be the school's car here, which is why the exam is started and ticked
    // once by hand before the player gets in. ClearTheSet gets the player out again.
    OwnedCars::LastCar->Get<Drivable>()->Enter(player);
    player.SetView(180);
}

void RainyStreet() {
    Views::PogledUlica();
    SetRain(true);
}

void LowestQuality() {
    Views::PogledUlica();
    SetQuality(LowQuality);
}

void Coached() {
    Views::PogledDvoriste();
    Mozak::On = true;
}

void TalkToMirza() {
    NpcMirza& mirza = *Scene::Find<NpcMirza>();
    PlayerController& player = *GameController::Player();
    // The player stands 1.8 to his right and looks back at him: if his yaw is 0, his right lies at
    // 90, and the player's yaw of -90 points the opposite way.
    player.Teleport(mirza.Position() + mirza.Owner().Right() * 1.8f, mirza.Owner().Yaw() - 90);
    mirza.StartTalk(player);
}

void FullInventory() {
    // The items go in before the inventory opens, so that there is something to show, and
    // something to use in the row that clicks \"Koristi\".
    for (const std::string_view item : {"baterija", "burek", "zavoj"}) GameState::AddItem(item, 2, true);
    TheHud().OpenInventory();
}

void SkillPointsToSpend() {
    // A plain assignment tells nobody, so the event is raised by hand to let its listeners catch
    // up.
    GameState::SkillPoints = 2;
    GameState::StatsChanged.Raise();
}

/// Chat lines and the open chat input, as they stand beside the minimap.
void Chatting() {
    ChatPanel& chat = *Scene::Find<ChatPanel>();
    chat.AddLine("", "Ana se pridružila igri.");
    chat.AddLine("Ana", "Ćao! Gdje si, kod vatre?");
    chat.AddLine("Zirko", "U hali, dolazim odmah.");
    chat.BeginTyping();
}

void MapWithAMessage() {
    Views::PogledMapa();
    GameState::Say("Marker postavljen — prati ljubičastu rutu.");
}

void Bandits() {
    // Both spots lie on one line out of the village, so the camp at 140 is 15 metres straight
    // ahead of the player at 125.
    StandAt(Outskirts(125), TowardWoods);
    BanditCamp::Create(OnTheGround(Outskirts(140)));
}

void Drunk() {
    Views::PogledGrad();
    Law::Drunk = 60;
}

void Guarded() {
    Views::PogledDvoriste();
    Security::Hire(*GameController::Player(), 3, 10, 0);
}

// The button and tab must match the text on screen to the letter, since they are found by
// comparing it. \"MeniZvuk\", for one, clicks \"POSTAVKE\" and then \"Zvuk\"; a row without a tab
// stops after the button.
constexpr MenuShot InTheMenu[] = {
    {"Meni", ""},
    {"MeniOnline", "IGRAJ ONLINE"},
    {"MeniPozicije", "UČITAJ POZICIJU"},
    {"MeniLik", "MOJ LIK"},
    {"MeniPostavke", "POSTAVKE"},
    {"MeniZvuk", "POSTAVKE", "Zvuk"},
    {"MeniKontrole", "POSTAVKE", "Kontrole"},
    {"MeniZasluge", "ZASLUGE"},
};

// All rows share one game, so their order matters. A set-up is a plain function pointer, so a
// lambda here cannot capture anything. Names must differ across both tables: each becomes a file
// name, and when shots are asked for by name, only the first row with that name is taken.
constexpr GameShot InTheGame[] = {
    {"Hala", [] {}},
    {"PogledDvoriste", Views::PogledDvoriste},
    {"PogledGrad", Views::PogledGrad},
    {"PogledAuto", Views::PogledAuto},
    {"PogledUlica", Views::PogledUlica},
    {"Kisa", RainyStreet},
    {"NiskiKvalitet", LowestQuality},
    {"PogledLampa", Views::PogledLampa},
    {"Trener", Coached},
    {"Razgovor", TalkToMirza},

    {"ProzorInventar", FullInventory},
    {"ProzorInventarPoruka", FullInventory, "Koristi"},
    {"ProzorInventarDugaPoruka",
     [] {
         FullInventory();
         // Said once the window is open, so that the picture has the message and the inventory
         // together.
         GameState::Say("Iskorišteno: Burek (+35 zdravlja)");
     }},
    {"RazgovorPoruka",
     [] {
         TalkToMirza();
         GameState::Say("Otkrivena lokacija: Stara hala — pogledaj mapu (M).");
     }},
    {"BodoviVjestina", SkillPointsToSpend},
    {"PogledMapaPoruka", MapWithAMessage},
    {"ProzorVjestine", [] { TheHud().OpenInventory(InventoryTab::Skills); }},
    {"ProzorLik", [] { TheHud().OpenInventory(InventoryTab::Character); }},
    {"ProzorMisije", [] { TheHud().OpenJournal(); }},
    {"ProzorPauza", [] { TheHud().OpenPause(); }},
    {"ProzorPostavke", [] { TheHud().OpenPause(); }, "POSTAVKE"},
    {"ProzorDokument", [] { TheHud().ShowDocument("Ako ovo čitaš, sirena te nije slomila.\n\nNe vjeruj nikome."); }},
    {"ProzorPozicije", [] { TheHud().OpenSlots(true); }},
    {"ProzorProdavnica", [] { ShopUi::Shop("Market 24h", ShopItems); }},
    {"ProzorProdavnicaPoruka", [] { ShopUi::Shop("Market 24h", ShopItems); }, "Kupi"},
    {"ProzorSalon", [] { ShopUi::CarShop("Auto salon Centar"); }},
    {"ProzorAparat", ShopUi::Slot, "ZAVRTI"},
    {"ProzorKladionica", BettingWithTickets},
    {"ProzorRacunar", Pc::Open},
    {"ProzorDostava", Pc::Open, "Dostava hrane (+2 KM dostava)"},
    {"ProzorCiljevi", Pc::Open, "Šta trebam uraditi? (ciljevi)"},
    {"ProzorVijesti", Pc::Open, "Vijesti"},
    {"ProzorPrivatnost", ComputerOnAndroid, "Privatnost i reklame"},
    {"ProzorAutoskola", SchoolOffice},
    {"ProzorTeorija", [] { Autoskola::OpenTheory(true); }},
    {"PogledIspit", PracticalExam},
    {"ProzorSmrt", [] { TheHud().ShowDeath(); }},
    {"ProzorPoslovi",
     [] {
         Jobs::Talk("Haris", 991, {-40, 0, -180});
     }},
    {"ProzorHotel", [] { Services::HotelTalk("Hotel Zvijezda"); }},
    {"ProzorAgencija", Security::Talk},
    {"ProzorPolicija", OpenPoliceDesk},
    {"PogledMapa", Views::PogledMapa},

    {"PogledMacka", Views::PogledMacka},
    {"PogledPas", Views::PogledPas},
    {"PogledGolub", Views::PogledGolub},
    {"PogledJelen", Views::PogledJelen},
    {"PogledZec", Views::PogledZec},
    {"PogledProlaznici", Views::PogledProlaznici},
    {"PogledJutjuber", Views::PogledJutjuber},
    {"PogledZvijezda", Views::PogledZvijezda},
    {"PogledGrupa", Views::PogledGrupa},

    {"PogledIzlaz", Views::PogledIzlaz},
    {"PogledPut", Views::PogledPut},
    {"PogledSelo", Views::PogledSelo},
    {"PogledPlanine", Views::PogledPlanine},
    {"PogledSvijetGrad", Views::PogledSvijetGrad},
    {"PogledSvijetUlica", Views::PogledSvijetUlica},
    {"PogledMapaSvijeta", Views::PogledMapaSvijeta},
    {"Divljina", [] { StandAt(Outskirts(215), TowardWoods); }},
    {"Razbojnici", Bandits},

    {"PogledUlazi", Views::PogledUlazi},
    {"SobaKuca", [] { Views::PogledSoba(PlaceKind::Kuca, "Kuća"); }},
    {"SobaStan", [] { Views::PogledSoba(PlaceKind::Stan, "Zgrada", 30); }},
    {"SobaProdavnica", [] { Views::PogledSoba(PlaceKind::Prodavnica, "Market 24h", 15); }},
    {"SobaKladionica", [] { Views::PogledSoba(PlaceKind::Kladionica, "Kladionica Centar", -15); }},
    {"SobaKafana", [] { Views::PogledSoba(PlaceKind::Kafana, "Kafana Avenija", -15); }},
    {"SobaAutoSalon", [] { Views::PogledSoba(PlaceKind::AutoSalon, "Auto salon Centar"); }},
    {"SobaAutoskola", [] { Views::PogledSoba(PlaceKind::Autoskola, "Autoškola „Sigurni put“"); }},
    {"SobaHotel", [] { Views::PogledSoba(PlaceKind::Hotel, "Hotel Bosna", -40); }},
    {"SobaPolicija", [] { Views::PogledSoba(PlaceKind::Policija, "Policijska stanica Centar", 30); }},
    {"SobaAgencija", [] { Views::PogledSoba(PlaceKind::Agencija, "Agencija Čuvar"); }},
    {"LabUlaz",
     [] {
         Views::PogledLaboratorija({0, 0, 4});
     }},
    {"LabServerska",
     [] {
         Views::PogledLaboratorija({2, 0, 27});
     }},
    {"LabHodnik",
     [] {
         Views::PogledLaboratorija({0, 0, 49}, 180);
     }},
    {"LabKomora",
     [] {
         Views::PogledLaboratorija({1, 0, 55});
     }},
    {"ProzorTerminal", Views::PogledTerminal},
    {"ProzorKraj", [] { Lab::Finish(true); }},

    {"Pijan", Drunk},
    {"Cuvari", Guarded},
    // These two outlast their shots.
    {"PogledNevidljiv", Views::PogledNevidljiv},
    {"Potjera", StartChase},
    {"Dopisivanje", Chatting},  // The input stays open.
};

}  // namespace

// The tables live as long as the program, so the spans can be kept without a copy.
std::span<const MenuShot> MenuShots() {
    return InTheMenu;
}

std::span<const GameShot> GameShots() {
    return InTheGame;
}

// Runs before every game shot, the first included, so each step has to do no harm when there is
// nothing to undo. It needs a player, and therefore a running game.
void ClearTheSet() {
    Views::ZatvoriMeni();
    Views::FotoKraj();
    Jobs::Cancel();
    // Comes before Napolje, so that the player is already on foot when taken outdoors.
    if (const Ref<Drivable> car = GameController::Player()->driving) car->Exit();
    Views::Napolje();
    // One camp is enough to look for: Bandits makes one, and this runs again before the next
    // set-up.
    if (BanditCamp* camp = Scene::Find<BanditCamp>()) camp->Owner().Destroy();
    Security::DismissAll();
    Law::Drunk = 0;
    GameState::SkillPoints = 0;
    GameState::StatsChanged.Raise();
    Mozak::On = false;
    SetRain(false);
    // Only the low quality is replaced. With any other value the setting is left alone, and
    // nothing is applied anew for every shot.
    if (Settings::Quality == LowQuality) SetQuality(DefaultQuality);
}

}  // namespace mt
