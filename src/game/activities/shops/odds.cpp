/*
 * Draws offers, and later their results, from the probabilities stored in the offer itself, so the
 * odds shown and the outcome rest on the same numbers. Strengths are drawn at random and turned
 * into shares that add up to 1, and the odds follow from those. Playing an offer does not change
 * it; replacing it is left to the caller.
 */
#include "game/activities/shops/odds.h"

#include <span>
#include <utility>

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace mt::Odds {
namespace {

constexpr std::string_view Teams[] = {
    "FK Plamen",         "NK Žarograd",    "FK Kamengrad", "Sloga Pepeljevo", "FK Gavrani",       "Iskra Iskrograd",
    "Olimpija Sumračje", "Rudar Mrkograd", "FK Grom",      "Sokolovi",        "Zvijezda Morvena", "NK Olujni",
};
constexpr std::string_view Boxers[] = {
    "Munja Mujić", "Čelični Ćamil", "Kamena Šaka", "Divlji Dino",   "Brzi Bero",
    "Teški Tomo",  "Crni Kobac",    "Lavlji Luka", "Gvozdeni Gane", "Ludi Ibro",
};

constexpr float ShareReturned = 0.9f;  ///< The rest is the house's.
// Takes effect for a probability above about 0.86, where 0.9 / p would fall below it.
constexpr float LowestOdds = 1.05f;
constexpr float HomeAdvantage = 1.1f;
constexpr float UsualDrawChance = 0.24f;
constexpr int MostGoals = 3;
constexpr float KnockoutChance = 0.45f;
constexpr int LastKnockoutRound = 11;

// The index of "7" in `Symbols`; the two must be kept in step.
constexpr int Seven = 0;
constexpr int ThreeSevensPrize = 100;
constexpr int ThreeAlikePrize = 30;
constexpr int PairPrize = 5;

// `names` must hold at least two different names, or the loop does not end.
std::pair<std::string_view, std::string_view> DrawRivals(std::span<const std::string_view> names) {
    const std::string_view first = Random::Pick(names);
    std::string_view second = first;
    while (second == first) second = Random::Pick(names);
    return {first, second};
}

float DrawStrength() {
    return Random::Range(0.6f, 1.6f);
}

float OddsOf(float probability) {
    // A probability of 0.5 gives 1.8 and one of 0.24 gives 3.75. Over many bets about 0.9 of the
    // stakes comes back, apart from rounding and the lowest odds.
    return std::max(LowestOdds, ShareReturned / probability);
}

/// The winner's goals, then the loser's.
std::pair<int, int> DrawWinningScore() {
    // `RangeInt` leaves out its upper bound: the winner gets 1 to 3 goals and the loser at least
    // one fewer, so this cannot be a draw.
    const int winner = Random::RangeInt(1, MostGoals + 1);
    return {winner, Random::RangeInt(0, winner)};
}

}  // namespace

Match NewMatch() {
    const auto [a, b] = DrawRivals(Teams);
    const float home = HomeAdvantage * DrawStrength();
    const float away = DrawStrength();
    // Between 0.20 and 0.29. What remains is shared out by strength: with two strengths of 1 and a
    // draw at 0.24, home gets 0.76 * 1.1 / 2.1, about 0.40, and away about 0.36.
    const float px = UsualDrawChance + Random::Range(-0.04f, 0.05f);
    const float p1 = home * (1 - px) / (home + away);
    const float p2 = 1 - px - p1;
    return {a, b, p1, px, p2, OddsOf(p1), OddsOf(px), OddsOf(p2)};
}

Fight NewFight() {
    const auto [a, b] = DrawRivals(Boxers);
    const float first = DrawStrength();
    const float second = DrawStrength();
    // Strengths of 1.5 and 1 give 0.6 and 0.4, hence odds of 1.5 and 2.25.
    const float pa = first / (first + second);
    return {a, b, pa, 1 - pa, OddsOf(pa), OddsOf(1 - pa)};
}

Result Play(const Match& match) {
    const auto score = [&](int home, int away) { return fmt::format("{} {}:{} {}", match.a, home, away, match.b); };
    // One number decides among three outcomes. With chances of 0.40, 0.24 and 0.36, a value below
    // 0.40 is a home win, one below 0.64 a draw, and the rest an away win.
    const float luck = Random::Value();
    const bool homeWins = luck < match.p1;
    if (!homeWins && luck < match.p1 + match.px) {
        // Each side gets 0 to 2 goals, as the upper bound is left out.
        const int goals = Random::RangeInt(0, MostGoals);
        return {1, match.ox, score(goals, goals)};
    }
    const auto [more, fewer] = DrawWinningScore();
    return homeWins ? Result{0, match.o1, score(more, fewer)} : Result{2, match.o2, score(fewer, more)};
}

Result Play(const Fight& fight) {
    const bool firstWins = Random::Chance(fight.pa);
    // The manner only colours the text; it has no bearing on the winner or the odds.
    const std::string manner = Random::Chance(KnockoutChance)
                                   ? fmt::format("nokautom u {}. rundi", Random::RangeInt(1, LastKnockoutRound + 1))
                                   : "po bodovima";
    const std::string text = fmt::format("{} pobjeđuje {}", firstWins ? fight.a : fight.b, manner);
    return firstWins ? Result{0, fight.oa, text} : Result{1, fight.ob, text};
}

int Payout(float odds, int stake) {
    return RoundToInt(odds * static_cast<float>(stake));
}

Reels SpinReels() {
    Reels reels;
    for (int& reel : reels) reel = Random::RangeInt(0, Symbols.size());
    return reels;
}

int Prize(Reels reels) {
    const auto [a, b, c] = reels;
    // Three alike are tested first, since they would also pass as a pair. Of the 125 combinations
    // one is three sevens, 4 are other triples and 60 hold a pair.
    if (a == b && b == c) return a == Seven ? ThreeSevensPrize : ThreeAlikePrize;
    return a == b || b == c || a == c ? PairPrize : 0;
}

}  // namespace mt::Odds
