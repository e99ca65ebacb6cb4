#include "engine/app/platform.h"
#include "engine/base/log.h"
#include "engine/base/tasks.h"
#include "engine/graphics/texture.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/activities/driving_school/autoskola.h"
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
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/flow/scenes.h"
#include "game/interface/hud/hud.h"
#include "game/places/lab/lab.h"
#include "game/playtest/diagnostics.h"
#include "game/playtest/views.h"
#include "game/world/streaming/open_world.h"
#include "rig.h"

namespace mt {
namespace {

constexpr float IntroSeconds = 9;
constexpr float SettleSeconds = 4;  ///< For the camera to ease to a pose.

struct Shot {
    std::string_view name;
    void (*setUp)();
    std::string_view button{};  ///< Clicked after the set-up.
};

/// A panel of the main menu, by the button that opens it.
struct MenuShot {
    std::string_view name;
    std::string_view button;
};

Hud& TheHud() {
    return *GameController::CurrentHud();
}

/// With a record to show. Nobody comes for it.
void OpenPoliceDesk() {
    Law::Escalate(2);
    Services::PoliceTalk();
    Law::Reset();
    Law::SetBounty(0);
}

/// In the city's main street, with a police car and an officer on their way.
void StartChase() {
    constexpr Vec3 Street{0, 0.1f, -70};
    OpenWorld::I->Prewarm(Street);
    GameController::Player()->Teleport(Street, 180);
    Law::Escalate(3);
    LawRunner& runner = *Scene::Find<LawRunner>();
    PoliceCar::Spawn(Street + Axis::Back * 50.0f, runner).Owner().SetYaw(0);
    runner.SpawnOfficer(Street + Vec3{3, 0, -24});
}

void BettingWithTickets() {
    for (int pick = 0; pick < 3; ++pick) Betting::Bet(0, pick);
    Betting::BetFight(0, 0);
    ShopUi::Bets("Kladionica Centar");
}

void ComputerOnAndroid() {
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
    OwnedCars::LastCar->Get<Drivable>()->Enter(player);
    player.SetView(180);
}

/// Undoes what a set-up may have left running.
void BackOnFoot() {
    Jobs::Cancel();
    if (const Ref<Drivable> car = GameController::Player()->driving) car->Exit();
}

constexpr MenuShot MenuShots[] = {
    {"Meni", ""},           {"MeniOnline", "IGRAJ ONLINE"}, {"MeniPozicije", "UČITAJ POZICIJU"},
    {"MeniLik", "MOJ LIK"}, {"MeniPostavke", "POSTAVKE"},   {"MeniZasluge", "ZASLUGE"},
};

constexpr Shot GameShots[] = {
    {"Hala", [] {}},
    {"PogledDvoriste", Views::PogledDvoriste},
    {"PogledGrad", Views::PogledGrad},
    {"PogledAuto", Views::PogledAuto},
    {"PogledUlica", Views::PogledUlica},
    {"PogledLampa", Views::PogledLampa},
    {"PogledNevidljiv", Views::PogledNevidljiv},

    {"ProzorInventar", [] { TheHud().OpenInventory(); }},
    {"ProzorVjestine", [] { TheHud().OpenInventory(InventoryTab::Skills); }},
    {"ProzorLik", [] { TheHud().OpenInventory(InventoryTab::Character); }},
    {"ProzorMisije", [] { TheHud().OpenJournal(); }},
    {"ProzorPauza", [] { TheHud().OpenPause(); }},
    {"ProzorPozicije", [] { TheHud().OpenSlots(true); }},
    {"ProzorProdavnica", [] { ShopUi::Shop("Market 24h", ShopItems); }},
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
    {"LabKomora",
     [] {
         Views::PogledLaboratorija({1, 0, 55});
     }},
    {"ProzorTerminal", Views::PogledTerminal},
    {"ProzorKraj", [] { Lab::Finish(true); }},

    {"Potjera", StartChase},
};

class Photographer {
public:
    Photographer(int seed, std::filesystem::path folder) : _rig(seed), _folder(std::move(folder)) {}

    bool Take(const MenuShot& shot) {
        _rig.OpenMenu();
        Click(shot.button);
        _rig.RunFor(1);
        return Save(shot.name);
    }

    bool Take(const Shot& shot) {
        if (Scene::CurrentName() != GameScene) {
            _rig.NewGame();
            _rig.RunFor(IntroSeconds);
        }
        Views::ZatvoriMeni();
        Views::FotoKraj();
        BackOnFoot();
        Views::Napolje();
        shot.setUp();
        Click(shot.button);
        _rig.RunFor(SettleSeconds);
        _rig.RunUntil([] { return !Tasks::Busy(); }, 30);
        return Save(shot.name);
    }

private:
    void Click(std::string_view text) {
        for (const Ui::ShownText& shown : Ui::ShownTexts()) {
            if (text.empty() || shown.text != text) continue;
            InputFeed::MoveMouseTo(shown.screenBounds.Center());
            InputFeed::SetButton(MouseButton::Left, true);
            _rig.Step();
            InputFeed::SetButton(MouseButton::Left, false);
            return;
        }
    }

    bool Save(std::string_view name) {
        const std::filesystem::path file = _folder / fmt::format("{}.png", name);
        const std::string error = _rig.App().Capture().SavePng(file);
        error.empty() ? Log::Info("{}", file.string()) : Log::Error("Cannot write {}: {}", file.string(), error);
        return error.empty();
    }

    Rig _rig;
    std::filesystem::path _folder;
};

}  // namespace

int TakeShots(int seed, const std::filesystem::path& folder, const std::vector<std::string>& names) {
    Photographer photographer(seed, folder);
    if (Application::IsQuitting()) return 1;
    std::set<std::string, std::less<>> unknown(names.begin(), names.end());
    bool allSaved = true;
    const auto takeIfWanted = [&](const auto& shot) {
        if (names.empty() || unknown.erase(std::string(shot.name))) allSaved &= photographer.Take(shot);
    };
    std::ranges::for_each(MenuShots, takeIfWanted);
    std::ranges::for_each(GameShots, takeIfWanted);
    Diagnostics::Dijagnoza();
    Diagnostics::DijagnozaTeren();

    for (const std::string& name : unknown) Log::Error("There is no shot named {}", name);
    return allSaved && unknown.empty() ? 0 : 1;
}

}  // namespace mt
