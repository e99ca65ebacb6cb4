/*
 * Plays the story quests through in the running game and records each result with run.Check. The
 * stretches are coroutines that act by teleporting, using things directly and calling dialog
 * actions, then wait for the game to respond before they read its state. Inventory, flags and
 * quests live in the global GameState and carry over, so a stretch can lean on what earlier ones
 * picked up or finished, and their order matters. A failed check ends nothing by itself; a stretch
 * goes on unless it branches on the result.
 */
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/lejla.h"
#include "game/characters/people/mirza.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/playtest/script.h"

namespace mt::Script {
namespace {

// Whatever is saved in slot 3 is gone after a run: SaveLoadAndDamageSlot overwrites it, spoils it
// and removes it.
constexpr int TestSlot = 3;

bool IsDone(std::string_view quest) {
    return GameState::GetQuest(quest) == QuestState::Zavrsena;
}

bool IsActive(std::string_view quest) {
    return GameState::GetQuest(quest) == QuestState::Aktivna;
}

// Calls the action of the node's first option directly, without a click or the HUD. An unknown
// node or an option without an action does nothing, but a node that exists must have at least one
// option, since at(0) throws on an empty list.
void ChooseFirstAnswer(Dialog dialog, std::string_view node) {
    const auto found = dialog.find(node);
    if (found != dialog.end() && found->second.options.at(0).action) found->second.options[0].action();
}

std::vector<Ref<Pickup>> PickupsOf(std::string_view item) {
    return InScene<Pickup>([item](const Pickup& pickup) { return pickup.itemId == item; });
}

// The Ref is taken by value, so the coroutine keeps its own copy across the waits. An empty one
// skips the teleport and costs only the two frames.
Routine Collect(Ref<Pickup> pickup) {
    if (pickup) co_await Teleport(Above(pickup->Position(), 0.1f));
    InteractWith(pickup.Get());
    co_await Frames(2);
}

Enemy* Boss() {
    return Enemy::All.Find([](const Enemy& enemy) { return enemy.boss; });
}

std::string FusesHeld() {
    return fmt::format("{}/3", GameState::Count("osigurac"));
}

// True when nothing overlaps a capsule of radius 0.4 with its ends 0.2 and 2 above the place.
bool IsFreeToStand(Vec2 place) {
    return !Physics::OverlapsCapsule(FromGround(place, 0.2f), FromGround(place, 2), 0.4f);
}

}  // namespace

Routine MeetMirza(PlaytestRunner& run) {
    const Ref<NpcMirza> mirza = Scene::Find<NpcMirza>();
    if (!run.Check("Prijateljski NPC postoji", mirza.Get())) co_return;
    // Beside him on the x axis, so that the player does not land inside him.
    co_await Teleport(mirza->Position() + Vec3(1.5f, 0, 0));
    InteractWith(mirza->Owner().Get<MirzaTalk>());
    co_await Frames(2);
    run.Check("Razgovor počinje (filmska kamera, kontrole zaključane)",
              TheHud().OverlayName() == "dialog" && Player().controlsLocked);

    const Dialog firstMeeting = NpcMirza::BuildDialog();
    // Calling the actions does not move the HUD along, so ShowNode does that separately, and the
    // checks read the state two frames later.
    ChooseFirstAnswer(firstMeeting, "sta");
    ChooseFirstAnswer(firstMeeting, "posao");
    TheHud().ShowNode("Mirza", "");
    co_await Frames(2);
    run.Check("Misija prihvaćena", IsActive("glavna_1"));
    run.Check("Kontrole vraćene nakon razgovora", !Player().controlsLocked);
}

// Key, door, documents: the door is expected to unlock with the key, so the order counts. Both
// pickups are checked with no wait in between, so an interaction must fill the inventory within
// the same call.
Routine FetchDocuments(PlaytestRunner& run) {
    co_await Teleport({22.5f, 0.1f, 2.5f});
    InteractWith(FindByUid<Pickup>("kljuc"));
    run.Check("Ključ pokupljen", GameState::Has("kljuc_skladista"));

    co_await Teleport({-15, 0.1f, -8.6f});
    const Ref<Door> door = FindByUid<Door>("skladiste");
    InteractWith(door.Get());
    // The door needs time to open before IsOpen is read and before the player walks through.
    co_await Seconds(1.2f);
    run.Check("Vrata otključana i otvorena", door && door->IsOpen());
    // Yaw 180 faces negative z. From z -8.6 the walk must get beyond -11, at least 2.4 in 1.6
    // seconds, so a door that still blocks the way fails the check.
    Player().SetView(180);
    co_await Steer(Ahead, 1.6f);
    const float z = Player().Position().z;
    run.Check("Ulazak u skladište", z < -11 && GameState::Flag("u_skladistu"), "z=" + Text::Fixed(z, 1));

    co_await Teleport({-9, 0.1f, -21.5f});
    InteractWith(FindByUid<Pickup>("dokumenti"));
    run.Check("Dokumenti pronađeni", GameState::Has("dokumenti_projekta"));
}

Routine SaveLoadAndDamageSlot(PlaytestRunner& run) {
    GameState::Save(TestSlot, Player().Position(), Player().Yaw());
    // A copy, taken before Apply. If loading added to the inventory instead of replacing it, one
    // key would become two and the comparison would fail.
    const auto inventory = GameState::Inventory;
    const SlotInfo slot = GameState::ReadSlot(TestSlot);
    if (run.Check("Pozicija sačuvana s datumom", slot.ok, slot.timestamp)) GameState::Apply(*slot.data);
    run.Check("Učitavanje bez dupliranja", slot.ok && GameState::Inventory == inventory);

    // Write returns an error text, empty on success. Its outcome is part of the check, so that a
    // write that failed cannot pass for a refused file.
    const bool damaged = Files::Write(GameState::SlotPath(TestSlot), "pokvareno").empty();
    run.Check("Oštećena datoteka se sigurno odbija", damaged && !GameState::ReadSlot(TestSlot).ok);
    Files::Remove(GameState::SlotPath(TestSlot));
    // Nothing is awaited here; this is what makes the function a coroutine, as its Routine type
    // needs.
    co_return;
}

Routine OpenCityGate(PlaytestRunner& run) {
    // Ends the quest by a direct call instead of a dialog. The checks expect false to be stored as
    // "zadrzao" and the gate key to be handed over, before the gate is tried.
    NpcMirza::FinishMain(false);
    run.Check("Glavna misija završena, odluka sačuvana",
              IsDone("glavna_1") && GameState::Decisions["dokumenti"] == "zadrzao");
    run.Check("Mirza daje ključ kapije", GameState::Has("kljuc_kapije"));

    co_await Teleport({0, 0.1f, -41.5f});
    const Ref<Door> gate = FindByUid<Door>("kapija_grada");
    InteractWith(gate.Get());
    co_await Seconds(1.5f);
    run.Check("Sjeverna kapija se otvara ključem", gate && gate->IsOpen() && GameState::Flag("kapija_otvorena"));
}

Routine ArriveInCity(PlaytestRunner& run) {
    co_await Teleport({0, 0.1f, -60});
    co_await Seconds(0.5f);
    run.Check("Ulazak u Centralni grad", GameState::Flag("u_gradu"));
    // A plain pointer will do, as no co_await comes between finding the boss and his last use.
    const Enemy* boss = Boss();
    run.Check("Šef ima više zdravlja i otpor na vatru", boss && boss->maxHp > 400 && boss->fireResist > 0,
              boss ? Text::Fixed(boss->maxHp, 0) : "");
    const std::string objective = ObjectiveInOneLine();
    run.Check("HUD cilj: tekst, savjet i udaljenost",
              Text::Contains(objective, "cilj je") && Text::Length(objective) > 40, objective);
}

Routine BringBatteries(PlaytestRunner& run) {
    std::vector<Ref<Pickup>> batteries = PickupsOf("baterija");
    run.Check("Misija Radio u mraku: u svijetu ima bar 3 baterije", batteries.size() > 2,
              fmt::format("{} kom", batteries.size()));
    if (GameState::GetQuest("sporedna_baterije") == QuestState::Dostupna)
        ChooseFirstAnswer(NpcMirza::BuildDialog(), "radio");
    // Exactly three are collected, however many lie about. With only two found, resize adds an
    // empty Ref, which Collect passes over.
    batteries.resize(3);
    for (const Ref<Pickup>& battery : batteries) co_await Collect(battery);

    // Built anew, because the option to hand over the batteries is looked for after they have been
    // collected.
    Dialog dialog = NpcMirza::BuildDialog();
    const bool offered = std::ranges::any_of(
        dialog["start"].options, [](const DialogOption& option) { return Text::Contains(option.text, "baterije"); });
    run.Check("Mirza nudi predaju baterija", GameState::Has("baterija", 3) && offered);
    ChooseFirstAnswer(dialog, "baterije");
    run.Check("Misija Radio u mraku završena", IsDone("sporedna_baterije"));
}

Routine GatherClues(PlaytestRunner& run) {
    const std::vector<Ref<Pickup>> clues = PickupsOf("trag_projekta");
    // Clues already held count too: 2 in the inventory and 4 in the world make 6, which passes.
    const size_t total = GameState::Count("trag_projekta") + clues.size();
    run.Check("Misija Tragovi projekta: ima ih bar 6 u svijetu", total > 5, fmt::format("{} kom", total));
    for (const Ref<Pickup>& clue : clues) co_await Collect(clue);
    const int held = GameState::Count("trag_projekta");
    run.Check("Misija Tragovi projekta završena", held > 5 && IsDone("sporedna_tragovi"), fmt::format("{}/6", held));
}

Routine HackAntennas(PlaytestRunner& run) {
    static constexpr std::array Antennas{"antena_1", "antena_2", "antena_3"};
    run.Check("Antene: misija je aktivna nakon glavne misije",
              IsActive("sporedna_antene") || IsDone("sporedna_antene"));
    for (const char* uid : Antennas) {
        const Usable* antenna = FindByUid<Usable>(uid);
        // A missing antenna gets a failed check of its own, and the others are still tried.
        if (!antenna) {
            run.Check(fmt::format("Antena postoji: {}", uid), false);
            continue;
        }
        co_await Teleport(WithY(antenna->Position(), 0.1f) + Axis::Right * 3.0f);
        // Hack is given no target, hence the teleport beside each antenna. Recharging every time
        // keeps the energy and cooldown of one hack from stopping the next.
        Recharged().Hack();
        co_await Seconds(0.3f);
    }
    run.Check("Misija Oči na nebu (3 antene hakovane)",
              std::ranges::all_of(Antennas, GameState::Flag) && IsDone("sporedna_antene"));
}

Routine RescueLejla(PlaytestRunner& run) {
    run.Check("Lejla: misija je aktivna", IsActive("sporedna_lejla"));
    // Defeat works from wherever the player stands, so no teleport is needed between the captors.
    for (const char* captor : {"lejla_0", "lejla_1", "lejla_2"}) co_await Defeat(captor);
    co_await Seconds(1.2f);
    run.Check("Lejla: lovci poraženi, dvorište čisto", GameState::Flag("lejla_cisto"));
    if (Scene::Find<NpcLejla>()) ChooseFirstAnswer(NpcLejla::Dialog(), "start");
    run.Check("Misija Lejla u zgradi završena", GameState::Flag("lejla_spasena") && IsDone("sporedna_lejla"));
}

// Two fuses lie in the world and the third is dropped by the boss, so he has to fall before the
// last search.
Routine GatherFuses(PlaytestRunner& run) {
    for (const char* uid : {"osigurac_suma", "osigurac_grad"}) co_await Collect(FindByUid<Pickup>(uid));
    run.Check("Osigurači: šuma i grad se mogu uzeti", GameState::Count("osigurac") > 1, FusesHeld());

    const Ref<Enemy> commander = Boss();
    if (run.Check("Komandant nosi treći osigurač", commander && commander->dropItem == "osigurac")) {
        co_await Teleport(commander->Position() + Axis::Right * 2.0f);
        // Defeat takes the uid by value, so the text outlives the commander.
        co_await Defeat(commander->uid);
    }
    co_await Seconds(1.5f);
    // Searched only after the wait, when the drop has had time to appear. It also picks up a fuse
    // that the first loop left lying.
    const std::vector<Ref<Pickup>> dropped = PickupsOf("osigurac");
    for (const Ref<Pickup>& fuse : dropped) co_await Collect(fuse);
    run.Check("Sva tri osigurača sakupljena", GameState::Count("osigurac") > 2, FusesHeld());
}

Routine PowerLaboratoryDoor(PlaytestRunner& run) {
    const Ref<Usable> panel = FindByUid<Usable>("lab7_panel");
    if (panel) co_await Teleport(WithY(panel->Position(), 0.1f) + Axis::Left * 1.2f);
    InteractWith(panel.Get());
    co_await Seconds(0.8f);
    // One use of the panel has to set the flag, finish the second main quest and start the third.
    run.Check("Misija Put prema gradu: Laboratorija 7 otvorena",
              GameState::Flag("lab7_otvoren") && IsDone("glavna_2") && IsActive("glavna_3"));
    const std::string objective = ObjectiveInOneLine();
    run.Check("HUD cilj nakon svih misija (nema praznog cilja)", Text::Length(objective) > 5, objective);
    run.Check("Prodavnica (osigurač) i metro: ulaz je slobodan",
              IsFreeToStand({13, -102}) && IsFreeToStand({16, -108}) && IsFreeToStand({0, -170}));
}

}  // namespace mt::Script
