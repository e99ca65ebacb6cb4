/*
 * Builds a conversation out of the current state of the story and carries out what its answers
 * decide. BuildDialog returns a fixed first meeting until the player has been through it; after
 * that it starts from a greeting, and each TalkAbout function adds its topic only if its quest is
 * in the right state. Answers carry callbacks that change flags, quests and items in GameState, so
 * a choice shows in what the next call builds. FinishMain and GiveBatteries close the two quests
 * and set off what follows.
 */
#include "game/characters/people/mirza.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

// Used for the check and for the removal, so he takes exactly as many as he asked for.
constexpr int BatteriesWanted = 3;

const DialogOption Farewell{"[Kraj razgovora]"};

bool QuestIs(std::string_view id, QuestState state) {
    return GameState::GetQuest(id) == state;
}

/// False when the quest was not on offer.
bool ActivateIfOffered(std::string_view id) {
    // The guard keeps a quest that is already active or finished from being set back to active.
    if (!QuestIs(id, QuestState::Dostupna)) return false;
    GameState::SetQuest(id, QuestState::Aktivna);
    return true;
}

// Both ways through the first meeting pass an answer with this callback before the job comes up. A
// player who then puts the job off gets the ordinary greeting next time, with the job offered
// again by TalkAboutDocuments.
void MarkMet() {
    GameState::Flags.emplace("upoznao_mirzu");
}

void AcceptDocumentsJob() {
    GameState::SetQuest("glavna_1", QuestState::Aktivna);
}

void AcceptBatteriesQuest() {
    GameState::SetQuest("sporedna_baterije", QuestState::Aktivna);
}

void HandOverDocuments() {
    NpcMirza::FinishMain(true);
}

void KeepDocuments() {
    NpcMirza::FinishMain(false);
}

/// Adds an answer to the opening line, and the node that it leads to.
void Offer(Dialog& dialog, const DialogOption& option, DialogNode node) {
    // The answer's next doubles as the key of the node, so each offer needs a key of its own: a
    // repeated one would replace the earlier node.
    dialog["start"].options.push_back(option);
    dialog[option.next] = std::move(node);
}

Dialog FirstMeeting() {
    Dialog dialog;
    dialog["start"] = {
        "Polako! Ne prilazi tako naglo, mislio sam da si jedan od njih. Čekaj… ti si onaj što je dva dana ležao u "
        "hali. Živ si, dakle. Ja sam Mirza.",
        {{"Gdje sam ja? Šta se desilo?", "sta"}, {"Ko su „oni“?", "oni"}}};
    dialog["sta"] = {
        "Ovo je Morvena Trusa. Nekad fabrika, pa skladište, a onda su sve ogradili. Jedne noći zavila je sirena, nebo "
        "je obasjala plava svjetlost… i grad je zanijemio.",
        {{"Dalje.", "posao", MarkMet}}};
    dialog["oni"] = {
        "Ljudi u crnom s crvenim trakama. Čuvaju garažu na zapadu i nikog ne puštaju. Jedan je i sad tamo, pazi se.",
        {{"Razumijem.", "posao", MarkMet}}};
    dialog["posao"] = {
        "U skladištu su dokumenti projekta od kojeg je sve počelo. Ključ čuva stražar u garaži. A ako si spretan, sa "
        "stražnje strane skladišta ima otvoren prozor, visoko iznad sanduka.",
        {{"Donijet ću ti te dokumente.", "kraj", AcceptDocumentsJob}, {"Prvo moram razmisliti.", "kraj"}}};
    dialog["kraj"] = {
        "Ovdje sam, kod vatre. I… pokupi baterije ako naiđeš na njih. Radio mi je jedina veza s vanjskim svijetom.",
        {Farewell}};
    return dialog;
}

std::string Greeting() {
    // Looked up with find because the index operator would add an empty decision just by reading
    // it.
    const auto decision = GameState::Decisions.find("dokumenti");
    const std::string_view made = decision == GameState::Decisions.end() ? std::string_view{} : decision->second;
    if (made == "predao") return "Dokumenti su na sigurnom, Orvane. Kad budeš spreman, kreni prema sjevernoj kapiji.";
    if (made == "zadrzao") return "Još uvijek nosiš te papire? Pazi na njih.";
    return "Opet ti. Vatra još gori. Šta trebaš?";
}

void OfferHandOver(Dialog& dialog) {
    // The two replies share their names with the values that FinishMain stores, but here they are
    // only keys of nodes. The decision itself is made by the callbacks.
    Offer(dialog, {"Našao sam dokumente.", "dokumenti"},
          {"Projekat TRUSA… to je to. Čekaj. Orvane, na prvoj stranici piše tvoje ime. Mogu ove papire sakriti na "
           "sigurno. Ili je možda bolje da ostanu kod tebe?",
           {{"Uzmi ih, Mirza. Vjerujem ti.", "predao", HandOverDocuments},
            {"Zadržat ću ih. Ne znam još kome da vjerujem.", "zadrzao", KeepDocuments}}});
    dialog["predao"] = {
        "Hvala ti. Neću te iznevjeriti. Ovo spominje „Laboratoriju 7“ ispod grada. Sjeverna kapija vodi tamo.",
        {Farewell}};
    dialog["zadrzao"] = {
        "…Razumijem. Pametno, valjda. Pročitaj ih onda dobro: spominju „Laboratoriju 7“ ispod grada. Sjeverna kapija "
        "vodi tamo.",
        {Farewell}};
}

void TalkAboutDocuments(Dialog& dialog) {
    // At most one branch applies. While the quest is merely on offer it has to be accepted first,
    // even by a player who already carries the documents; the hand-over then appears in the next
    // conversation. Once the quest is finished nothing is added.
    if (QuestIs("glavna_1", QuestState::Dostupna)) {
        Offer(dialog, {"Idem po dokumente iz skladišta.", "prihvati", AcceptDocumentsJob},
              {"Ključ je u garaži, na stolu iza stražara. Ili probaj prozor sa stražnje strane. Čuvaj glavu.",
               {Farewell}});
    } else if (QuestIs("glavna_1", QuestState::Aktivna) && GameState::Has("dokumenti_projekta")) {
        // Has to come before the plain active case below, which would otherwise give the reminder
        // about the key to someone who has the documents.
        OfferHandOver(dialog);
    } else if (QuestIs("glavna_1", QuestState::Aktivna)) {
        Offer(dialog, {"Gdje je opet ključ?", "podsjetnik"},
              {"Garaža je na zapadu, a ključ na stolu iza stražara. Čučni i drži mu se iza leđa, možda te i ne "
               "primijeti. Prozor skladišta je sa stražnje, sjeverne strane.",
               {{"Hvala."}}});
    }
}

void TalkAboutBatteries(Dialog& dialog) {
    // With the quest active but fewer than three batteries in hand, neither branch applies and the
    // subject does not come up.
    if (QuestIs("sporedna_baterije", QuestState::Aktivna) && GameState::Has("baterija", BatteriesWanted)) {
        Offer(dialog, {"Donio sam ti baterije.", "baterije"},
              {"Svaka ti čast! Slušaj, krči… „…zona Trusa je zatvorena… ponavljamo, zatvorena…“ Znači, vani još nekog "
               "ima. Evo ti hrane, zaslužio si.",
               {{Farewell.text, "", NpcMirza::GiveBatteries}}});
    } else if (QuestIs("sporedna_baterije", QuestState::Dostupna)) {
        Offer(dialog, {"Treba li ti pomoć s radiom?", "radio"},
              {"Trebaju mi tri baterije. Ljudi su ih ostavljali svuda — po halama, autima, kutijama.",
               {{"Naći ću ih.", "", AcceptBatteriesQuest}, {"Možda kasnije."}}});
    }
}

void TalkAboutGate(Dialog& dialog) {
    // Offered from the moment FinishMain activates the quest until it is finished.
    if (!QuestIs("glavna_2", QuestState::Aktivna)) return;
    Offer(dialog, {"Šta je iza sjeverne kapije?", "kapija"},
          {"Grad. Za metro ti trebaju tri osigurača. Jedan je u kolibi, u šumi na istoku. Drugi nosi KOMANDANT u "
           "fabrici na zapadu — opasan je, čuvaj se kad udari o zemlju. Treći je u gradskoj prodavnici. I kad zavije "
           "sirena, skloni se u neku zgradu.",
           {{"Razumijem."}}});
}

}  // namespace

Dialog NpcMirza::BuildDialog() {
    if (!GameState::Flag("upoznao_mirzu")) return FirstMeeting();
    // Starts with a greeting and no answers. The order of the calls below is the order of the
    // answers on screen, and the parting one is added last. Just after the first meeting, with
    // both quests on offer, that makes the documents, the radio and "Moram ići."
    Dialog dialog{{"start", {Greeting()}}};
    TalkAboutDocuments(dialog);
    TalkAboutBatteries(dialog);
    TalkAboutGate(dialog);
    dialog["start"].options.push_back({"Moram ići."});
    return dialog;
}

void NpcMirza::FinishMain(bool gave) {
    GameState::Decisions["dokumenti"] = gave ? "predao" : "zadrzao";
    // Documents that were kept stay in the inventory.
    if (gave) GameState::RemoveItem("dokumenti_projekta");
    // Set for both outcomes, whatever the name suggests; the entry in Decisions tells which one it
    // was.
    GameState::Flags.emplace("dokumenti_predani");
    GameState::SetFlag("glavna_1_razgovor");
    GameState::SetQuest("glavna_1", QuestState::Zavrsena);

    // One who found his own way into the laboratory has already done what the next quest asks.
    const bool labIsOpen = GameState::Flag("lab7_otvoren");
    // A quest that is already finished is left alone, as setting it active would reopen it.
    if (!QuestIs("glavna_2", QuestState::Zavrsena))
        GameState::SetQuest("glavna_2", labIsOpen ? QuestState::Zavrsena : QuestState::Aktivna);

    GameState::GiveItem("kljuc_kapije");
    GameState::Say("Mirza ti je dao ključ sjeverne kapije.");
    ActivateIfOffered("sporedna_antene");
    // The radio call is announced only if this really started the quest. A player who met Lejla
    // earlier and took her job has it active already and hears nothing.
    if (ActivateIfOffered("sporedna_lejla")) {
        GameState::Say("Radio hvata poziv u pomoć: djevojka je zarobljena u stambenom bloku u gradu.");
    }
    Audio::Play("misija");
}

// Does not count the batteries itself: it relies on TalkAboutBatteries, which offers the answer
// only when there are enough. Finishing the quest also takes that answer out of later
// conversations.
void NpcMirza::GiveBatteries() {
    GameState::RemoveItem("baterija", BatteriesWanted);
    GameState::SetFlag("baterije_predane");
    GameState::SetQuest("sporedna_baterije", QuestState::Zavrsena);
    Audio::Play("misija");
}

}  // namespace mt
