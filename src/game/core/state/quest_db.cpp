/*
 * Holds the quests as fixed data, one builder function for each, and hands them out by id. The map
 * is built on the first call of Quests() and never changes, so references from Get stay valid
 * while the game runs, and OpenObjectives passes such references on. Progress is kept elsewhere:
 * GameState::Quests holds the states, which NewGame copies from each definition's start. The order
 * of objectives matters, because the HUD shows the first unmet one. A new builder has no effect
 * until its call is added to the list in Quests().
 */
#include "game/core/state/quest_db.h"

namespace mt {
namespace {

// Other code relies on this quest by id. While its state is still Dostupna, the objective line can
// tell the player to look for people, and OpenObjectives holds back quests that start as Aktivna.
// Its unlocks entry names glavna_2, which starts locked. The reward of 120 experience takes a
// level 1 player with none to level 2 with 20 left, as that level costs 100.
QuestDef StorehouseKey() {
    return {
        .id = "glavna_1",
        .name = "Ključ skladišta",
        .kind = "GLAVNA",
        .location = "Dvorište Stare Hale",
        .giver = "Mirza",
        .desc =
            "Mirza tvrdi da se u skladištu nalaze dokumenti koji objašnjavaju šta se desilo s gradom. Ključ je kod "
            "stražara u garaži. Možda postoji i drugi put unutra…",
        .chapter = 1,
        .rewardXp = 120,
        .start = QuestState::Dostupna,
        .objectives{
            {.text = "Pronađi ključ skladišta (garaža na zapadu) — ili nađi drugi ulaz",
             .item = "kljuc_skladista",
             .doneFlag = "u_skladistu",
             .hint = "Garaža je zapadno od vatre. Ključ SKL-3 leži na stolu u garaži (čučni i prikradi se stražaru iza "
                     "leđa) ili ga uzmi od stražara."},
            {.text = "Uđi u skladište i pronađi dokumente",
             .item = "dokumenti_projekta",
             .doneFlag = "dokumenti_predani",
             .hint = "Skladište je s druge strane dvorišta od garaže. Otključaj željezna vrata (E); dokumenti su na "
                     "stolu u kancelariji iza pregrade."},
            {.text = "Vrati se Mirzi kod vatre",
             .flag = "glavna_1_razgovor",
             .hint = "Mirza je kod vatre u dvorištu. Priđi mu i pritisni E za razgovor."},
        },
        .rewardItems = {{"zavoj", 1}},
        .unlocks = {"glavna_2"},
    };
}

// The flag baterije_predane stands in both steps, as doneFlag of the first and flag of the second,
// so a new name must be given in both. With count at 3, one battery held makes the HUD add "
// (1/3)" to the text.
QuestDef RadioInTheDark() {
    return {
        .id = "sporedna_baterije",
        .name = "Radio u mraku",
        .kind = "SPOREDNA",
        .location = "Dvorište Stare Hale",
        .giver = "Mirza",
        .desc = "Mirzin radio je jedini kontakt s vanjskim svijetom. Treba mu nekoliko baterija.",
        .chapter = 1,
        .rewardXp = 60,
        .start = QuestState::Dostupna,
        .objectives{
            {.text = "Sakupi 3 baterije",
             .item = "baterija",
             .doneFlag = "baterije_predane",
             .hint = "Baterije leže po dvorištu i u prostorijama (sjajni zeleni predmeti). Pritisni E da ih uzmeš.",
             .count = 3},
            {.text = "Odnesi baterije Mirzi",
             .flag = "baterije_predane",
             .hint = "Mirza je kod vatre. Razgovaraj s njim (E) da predaš baterije."},
        },
        .rewardItems = {{"konzerva", 2}},
    };
}

// The middle link of the main chain: it starts as Zakljucana, is named in the unlocks of glavna_1
// and names glavna_3 in its own. Without either link, no quest in this table would open the next.
// The fuse step counts three pieces of one item id, so the count cannot tell which of the three
// places a fuse came from; only the texts name them. As with the batteries, the flag of the last
// step is also the doneFlag of the step before it.
QuestDef RoadToTheCity() {
    return {
        .id = "glavna_2",
        .name = "Put prema gradu",
        .kind = "GLAVNA",
        .location = "Centralni grad",
        .giver = "Mirza",
        .desc =
            "Dokumenti spominju „Laboratoriju 7“ ispod grada. Ulaz je u staroj metro stanici, ali vrata traže struju — "
            "tri industrijska osigurača. Jedan je u šumskoj kolibi, jedan kod KOMANDANTA u fabrici, jedan u gradskoj "
            "prodavnici.",
        .chapter = 2,
        .rewardXp = 250,
        .start = QuestState::Zakljucana,
        .objectives{
            {.text = "Otvori sjevernu kapiju (ključ od Mirze ili HAKER)",
             .flag = "kapija_otvorena",
             .hint = "Kapija na sjeveru dvorišta je zaključana. Ključ dobiješ od Mirze, ili je hakuj moći HAKER."},
            {.text = "Uđi u Centralni grad",
             .flag = "u_gradu",
             .hint = "Prođi kroz kapiju i prati zlatnu zvjezdicu i GPS liniju na mapi (M) do grada."},
            {.text = "Sakupi 3 osigurača (šuma, fabrika, grad)",
             .item = "osigurac",
             .doneFlag = "lab7_otvoren",
             .hint = "Jedan osigurač je u šumskoj kolibi, jedan nosi KOMANDANT u fabrici (pobijedi ga), a treći leži "
                     "na drvenom stolu u gradskoj PRODAVNICI: avenija lijevo (zapad), zgrada sa žutim natpisom "
                     "PRODAVNICA, ulaz sa strane avenije; unutra čuva Teški.",
             .count = 3},
            {.text = "Ugradi osigurače na ulazu u metro (Laboratorija 7)",
             .flag = "lab7_otvoren",
             .hint = "Metro M7 je na kraju avenije (sjever grada). Uđi kroz otvor, siđi do željeznih vrata i koristi "
                     "panel pored njih (E)."},
        },
        .rewardItems = {{"energetski_napitak", 2}},
        .unlocks = {"glavna_3"},
    };
}

// The end of the main chain: it names no quest to unlock and rewards experience alone. Only the
// card step involves an item; the others name just a flag, so the HUD shows them without a
// counter.
QuestDef Laboratory() {
    return {
        .id = "glavna_3",
        .name = "Laboratorija 7",
        .kind = "GLAVNA",
        .location = "Laboratorija 7",
        .giver = "—",
        .desc = "Vrata Laboratorije 7 su otvorena. Ispod grada čeka odgovor na pitanje ko je Orvan zapravo.",
        .chapter = 3,
        .rewardXp = 500,
        .start = QuestState::Zakljucana,
        .objectives{
            {.text = "Uđi u Laboratoriju 7 (metro, sjever grada)",
             .flag = "lab_ulaz",
             .hint = "Vrata su otvorena. Priđi im i pritisni E da siđeš stepenicama."},
            {.text = "Nađi pristupnu karticu u serverskoj sobi",
             .item = "kartica_lab",
             .doneFlag = "lab_kartica",
             .hint = "Prođi kroz hodnik; u serverskoj sobi (čuvari!) kartica leži na stolu uz terminal."},
            {.text = "Pobijedi doktora Halilovića u Komori subjekta",
             .flag = "lab_dr_pobijedjen",
             .hint = "Iza vrata na karticu je Komora. Čuvar projekta te čeka — pazi na njegove udarce."},
            {.text = "Pročitaj dosije „O.D.“ na glavnom terminalu",
             .flag = "poglavlje_3",
             .hint = "Terminal je na kraju Komore. Pritisni E."},
        },
    };
}

// Available from the start although it belongs to chapter 2, since no quest here has to unlock it.
// The hint speaks of three hunters, but the step names a single flag and no item, so no running
// count appears; whatever sets lejla_cisto has to know when the last one is beaten.
QuestDef LejlaInTheBlock() {
    return {
        .id = "sporedna_lejla",
        .name = "Lejla u zgradi",
        .kind = "SPOREDNA",
        .location = "Centralni grad — stambeni blok",
        .giver = "Radio poruka",
        .desc =
            "Preko Mirzinog radija čuje se djevojka: zarobljena je u stambenom bloku u gradu, lovci kruže oko zgrade.",
        .chapter = 2,
        .rewardXp = 150,
        .start = QuestState::Dostupna,
        .objectives{
            {.text = "Očisti dvorište stambenog bloka od lovaca",
             .flag = "lejla_cisto",
             .hint =
                 "Stambeni blok je u istočnom dijelu grada. Pobijedi tri lovca u dvorištu (prikradanje ili borba)."},
            {.text = "Razgovaraj s Lejlom",
             .flag = "lejla_spasena",
             .hint = "Lejla je u dvorištu stambenog bloka. Priđi joj i pritisni E."},
        },
        .rewardItems = {{"zavoj", 2}},
    };
}

// Each antenna has its own flag, so they can be hacked in any order, but the HUD follows the list.
// If antena_2 is set first, the line goes on showing the forest antenna, and once antena_1 is set
// too it moves straight to the third.
QuestDef EyesInTheSky() {
    return {
        .id = "sporedna_antene",
        .name = "Oči na nebu",
        .kind = "SPOREDNA",
        .location = "Grad, fabrika, šuma",
        .giver = "Mirza",
        .desc =
            "Tri radio antene ometaju signal. HAKUJ ih (moć 1) da Mirza ponovo uhvati vanjski svijet — i da otkriješ "
            "cijelu mapu.",
        .chapter = 2,
        .rewardXp = 180,
        .start = QuestState::Dostupna,
        .objectives{
            {.text = "Hakuj antenu u šumi",
             .flag = "antena_1",
             .hint = "Priđi anteni i koristi moć HAKER na njoj. Prati zvjezdicu na mapi (M)."},
            {.text = "Hakuj antenu u industrijskoj zoni",
             .flag = "antena_2",
             .hint = "Antena je u industrijskoj zoni, zapadno od grada. Koristi moć HAKER."},
            {.text = "Hakuj antenu na krovu u gradu",
             .flag = "antena_3",
             .hint = "Antena je na krovu u gradu. Popni se i koristi moć HAKER."},
        },
    };
}

// The one quest here that starts as Aktivna. OpenObjectives therefore leaves it out while glavna_1
// is still Dostupna, or it would take the place of the opening instruction in the HUD. It has a
// single step with count at 6, so four pages held read "  (4/6)".
QuestDef ProjectTraces() {
    return {
        .id = "sporedna_tragovi",
        .name = "Tragovi projekta",
        .kind = "SPOREDNA",
        .location = "Cijela mapa",
        .giver = "—",
        .desc = "Po cijeloj Morvenoj Trusi razbacane su istrgnute stranice izvještaja. Pronađi svih 6.",
        .chapter = 2,
        .rewardXp = 200,
        .start = QuestState::Aktivna,
        .objectives{
            {.text = "Pronađi 6 tragova projekta",
             .item = "trag_projekta",
             .doneFlag = "tragovi_svi",
             .hint = "Crvene stranice su rasute po mapi (E za uzimanje). Otvori mapu (M) i istraži zgrade i kutove.",
             .count = 6},
        },
    };
}

}  // namespace

const std::map<std::string, QuestDef, std::less<>>& QuestDB::Quests() {
    // A local static is built on first use, so the table is ready even for a caller that runs
    // during static initialisation.
    static const auto quests = [] {
        std::map<std::string, QuestDef, std::less<>> byId;
        // The order of this list is lost, because the map sorts by id: glavna_1 comes first and
        // sporedna_tragovi last. Which quest the HUD prefers is decided by ObjOrder. Together the
        // seven quests give 1460 experience, which alone lifts a new player to level 7 with 110
        // left.
        for (const QuestDef& quest : {StorehouseKey(), RadioInTheDark(), RoadToTheCity(), Laboratory(),
                                      LejlaInTheBlock(), EyesInTheSky(), ProjectTraces()}) {
            // The key is taken from the quest itself, so the two cannot differ. Ids must be
            // unique: emplace keeps the first entry and silently drops a later one with the same
            // id.
            byId.emplace(quest.id, quest);
        }
        return byId;
    }();
    return quests;
}

const QuestDef& QuestDB::Get(std::string_view id) {
    // Throws std::out_of_range for an unknown id, so ids from outside, such as those in a save
    // file, must be checked first. The string is made because at() takes the key type, unlike
    // find(), which can compare a view directly.
    return Quests().at(std::string(id));
}

std::string QuestDB::StateName(QuestState state) {
    switch (state) {
        case QuestState::Zakljucana: return "Nije otključana";
        case QuestState::Dostupna: return "Dostupna";
        case QuestState::Aktivna: return "Aktivna";
        case QuestState::Zavrsena: return "Završena";
        // Takes in the failed state and also any value outside the enumeration, so a text is
        // returned in every case.
        default: return "Neuspješna";
    }
}

}  // namespace mt
