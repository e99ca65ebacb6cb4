/*
 * Holds the question bank and runs one sitting of the test. The constructor draws the sitting's
 * questions as indexes into the bank, `Current` looks up the one that is due, and `Answer` scores
 * it and moves to the next. The number of answers given is also the position in the draw.
 */
#include "game/activities/driving_school/theory_test.h"

#include "game/world/generation/seeded_random.h"

namespace mt {
namespace {

// The number is the index of the right answer, counted from 0: in the first question 1 means "50
// km/h". It must change with the answers if they are reordered. The bank must keep at least
// `Length` questions, since a sitting repeats none.
constexpr TheoryQuestion Questions[] = {
    {"Najveća dopuštena brzina u naselju (ako znak ne kaže drugačije) je:",
     1,
     {"40 km/h", "50 km/h", "60 km/h", "70 km/h"}},
    {"Najveća dopuštena brzina na putu izvan naselja je:", 2, {"60 km/h", "70 km/h", "80 km/h", "100 km/h"}},
    {"Najveća dopuštena brzina na autoputu je:", 3, {"100 km/h", "110 km/h", "120 km/h", "130 km/h"}},
    {"Dopuštena koncentracija alkohola u krvi za iskusnog vozača je do:", 1, {"0,0 ‰", "0,3 ‰", "0,8 ‰", "1,2 ‰"}},
    {"Crveno svjetlo na semaforu znači:",
     0,
     {"Stani i čekaj zeleno", "Uspori i prođi ako je slobodno", "Prođi uz trubljenje", "Samo skreni desno"}},
    {"Znak STOP obavezuje vozača da:",
     2,
     {"uspori na 10 km/h", "pogleda lijevo i prođe", "se potpuno zaustavi i propusti vozila", "upali žmigavac"}},
    {"Sigurnosni pojas je obavezan:",
     3,
     {"samo vozaču", "vozaču i suvozaču", "samo van naselja", "svim putnicima u vozilu"}},
    {"Na raskrsnici bez znakova prednost ima vozilo koje dolazi:",
     1,
     {"s lijeve strane", "s desne strane", "najbrže", "iz veće ulice"}},
    {"Telefon tokom vožnje smiješ koristiti:",
     2,
     {"ako je razgovor kratak", "u gradskoj vožnji", "samo s handsfree uređajem", "kad nema saobraćaja"}},
    {"Pješak je stupio na obilježeni pješački prijelaz. Vozač mora:",
     0,
     {"propustiti pješaka", "pritisnuti sirenu", "ubrzati da prođe prvi", "prijeći preko znaka"}},
    {"Zbog magle ili noći obavezno je:",
     1,
     {"dugo svjetlo uvijek", "upaljena odgovarajuća svjetla", "samo pozicijska svjetla", "vožnja bez svjetala"}},
    {"Kad ti se vozilo pokvari na putu, prvo:",
     2,
     {"izađeš i odeš po pomoć", "ostaneš u vozilu", "upališ sva četiri žmigavca i postaviš sigurnosni trougao",
      "upališ samo kratka svjetla"}},
    {"Najmanja dopuštena dubina šare ljetne gume je:", 1, {"0,5 mm", "1,6 mm", "3 mm", "5 mm"}},
    {"Vozačku dozvolu B kategorije možeš dobiti najranije sa:",
     3,
     {"15 godina", "16 godina", "17 godina", "18 godina"}},
    {"Sigurnosni razmak prema vozilu ispred treba biti takav da:",
     0,
     {"možeš bezbjedno zaustaviti vozilo", "vidiš samo registarsku tablicu", "je manji od 5 metara",
      "ne zavisi od brzine"}},
    {"Znak „Ustupanje prvenstva prolaza“ (obrnuti trougao) znači da moraš:",
     2,
     {"stati uvijek", "ubrzati", "propustiti vozila na glavnom putu", "skrenuti desno"}},
};

}  // namespace

std::span<const TheoryQuestion> TheoryTest::Bank() {
    return Questions;
}

TheoryTest::TheoryTest() : _drawn(SeededRandom().Choose(Length, std::size(Questions))) {}

const TheoryQuestion& TheoryTest::Current() const {
    // `at` throws once all the drawn questions are answered, so callers check `IsOver` first.
    return Questions[_drawn.at(_answered)];
}

void TheoryTest::Answer(int choice) {
    // Scoring has to come before the step forward, because `Current` depends on `_answered`. A
    // choice that matches no answer simply counts as wrong.
    if (choice == Current().ok) ++_score;
    ++_answered;
}

}  // namespace mt
