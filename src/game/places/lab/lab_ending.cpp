/*
 * Runs the terminal's dossier window, the last choice and the ending window. `Terminal` shows the
 * dossier once the flag set at the doctor's defeat is there. Its two buttons call `Finish`, which
 * writes the outcome into `GameState` and then shows the ending, whose button leads out through
 * `Lab::Exit`.
 */
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/interface/kit/ui_kit.h"
#include "game/places/lab/lab.h"

namespace mt {
namespace {

constexpr int Reward = 500;

constexpr std::string_view Dossier =
    "Ime: ORVAN DOLMAVIĆ („ZIRKO“)\nStatus: IMUN NA SIGNAL\n\n"
    "Projekat TRUSA je svaku sirenu pretvarao u naredbu. Ti si bio prvi test — i jedini koji nije poslušao. "
    "Pobjegao si iz hale B s dokumentima koje si kasnije sakrio u skladištu.\n\n"
    "Unutar Komore stoji Master predajnik: sirena nad cijelom Morvenom Trusom. Dr Halilović ga nije htio ugasiti jer "
    "bi tada izgubio vlast nad ljudima.";
constexpr std::string_view SignalOff =
    "Predajnik utihne. Prvi put poslije mnogo godina Morvena Trusa čuje samo vjetar. Ljudi se bude. Orvan izlazi na "
    "svjetlo — tamo gdje ga čeka Mirza s pitanjem: „Pa, šta sad?“";
constexpr std::string_view SignalKept =
    "Podaci su kopirani. Sirena ostaje — ali sada je ti kontrolišeš. Orvan izlazi na svjetlo s moći koju niko nije "
    "smio imati. Ostaje pitanje: za koga je ti zapravo koristiš?";
constexpr std::string_view Congratulations =
    "Čestitamo! Završio si glavnu priču MORVENE TRUSE: SELTAVINA. Svijet ostaje otvoren — vozi, radi, klađenje, "
    "istraži sva naselja i završi sporedne misije.";

void ShowEnding(Hud& hud, bool off) {
    Widget& content = hud.OpenWindow("kraj", {760, 560}, "KRAJ POGLAVLJA", true);
    UiKit::Label(content, off ? SignalOff : SignalKept, 20, Colors::White);
    UiKit::Label(content, Congratulations, 18, {0.6f, 1, 0.7f});
    const auto goUp = [&hud] {
        hud.Close();
        // The player is looked up at the click and may be missing, in which case the window just
        // closes.
        if (PlayerController* player = GameController::Player()) Lab::Exit(*player);
    };
    UiKit::Btn(content, "Nastavi igru (izlaz u grad)", goUp, 420, 48, 20);
}

}  // namespace

void Lab::Terminal() {
    Hud* hud = GameController::CurrentHud();
    if (!hud) return;
    if (!GameState::Flag("lab_dr_pobijedjen")) {
        return GameState::Say("Terminal je zaključan. Dr Halilović ga čuva — pobijedi ga.");
    }
    Widget& content = hud->OpenWindow("lab_dosije", {820, 640}, "DOSIJE: SUBJEKT O.D.", true);
    UiKit::Label(content, Dossier, 19, Colors::White);
    UiKit::Label(content, "Šta ćeš uraditi?", 20, {1, 0.85f, 0.3f});
    const auto offer = [&content](std::string_view choice, bool off) {
        // Captured by value, because `offer`'s parameter is gone by the time the button is
        // pressed.
        const auto choose = [off] { Finish(off); };
        UiKit::Btn(content, choice, choose, 700, 46);
    };
    offer("UGASI Signal zauvijek (sirena prestaje)", true);
    offer("ZADRŽI Signal, kopiraj podatke (sirena ostaje)", false);
}

void Lab::Finish(bool off) {
    // Once the signal is off, a later choice to keep it is overruled: `Finish(false)` then still
    // records "ugasen" and shows the text for a signal that is off.
    off = off || GameState::Flag("signal_ugasen");
    GameState::Decisions["signal"] = off ? "ugasen" : "zadrzan";
    if (off) GameState::SetFlag("signal_ugasen");
    GameState::SetFlag("poglavlje_3");
    // `insert` reports true only for a flag that was not there, so the first ending pays 500 and a
    // repeat pays nothing.
    if (GameState::Flags.insert("kraj_igre").second) GameState::AddMoney(Reward, "Laboratorija 7");
    // The outcome is stored before this, so it holds even without a HUD to show it.
    if (Hud* hud = GameController::CurrentHud()) ShowEnding(*hud, off);
}

}  // namespace mt
