/*
 * Handles the money and the memory of the betting shop, and leaves chance to `Odds`. Both kinds of
 * bet go through one template, which takes the stake, plays the offer, files the ticket's line and
 * puts a new offer in its place. The slot machine is paid and settled in a single call and leaves
 * no line in the history.
 */
#include "game/activities/shops/betting.h"

#include "engine/base/text.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr size_t TicketsRemembered = 5;
// Winning lines must begin with this mark, as `IsWinning` has nothing else to go by.
constexpr std::string_view WinMark = "✔";

std::string Settle(const Odds::Result& result, int pick, std::string_view reason) {
    if (pick != result.winningPick)
        return fmt::format("✘ {} — tiket nije prošao (−{} KM)", result.text, Betting::Stake);
    // The stake was taken beforehand and is part of the payout: at odds of 2.4 a stake of 10
    // brings 24, a gain of 14.
    const int payout = Odds::Payout(result.odds, Betting::Stake);
    GameState::AddMoney(payout, reason);
    return fmt::format("{} {} — DOBITAK {} KM", WinMark, result.text, payout);
}

// The type of the offer selects the `Odds::Play` overload, and `newOffer` draws the replacement.
template <class Offer>
std::string BuyTicket(Offer& offer, int pick, std::string_view reason, Offer (*newOffer)()) {
    if (!GameState::SpendMoney(Betting::Stake)) return "";
    std::string line = Settle(Odds::Play(offer), pick, reason);
    Betting::History.insert(Betting::History.begin(), line);
    if (Betting::History.size() > TicketsRemembered) Betting::History.pop_back();
    // `offer` refers to the shop's own list, so this replaces the entry in place. It has to follow
    // `Play`, which needs the old odds.
    offer = newOffer();
    return line;
}

}  // namespace

std::array<Betting::Match, 4>& Betting::Matches() {
    static std::array matches{Odds::NewMatch(), Odds::NewMatch(), Odds::NewMatch(), Odds::NewMatch()};
    return matches;
}

std::array<Betting::Fight, 3>& Betting::Fights() {
    static std::array fights{Odds::NewFight(), Odds::NewFight(), Odds::NewFight()};
    return fights;
}

std::string Betting::Bet(int matchIndex, int pick) {
    // `at` throws on a bad index before any money is taken.
    return BuyTicket(Matches().at(matchIndex), pick, "tiket je prošao", Odds::NewMatch);
}

std::string Betting::BetFight(int index, int pick) {
    return BuyTicket(Fights().at(index), pick, "boks tiket", Odds::NewFight);
}

bool Betting::IsWinning(std::string_view ticketLine) {
    return ticketLine.starts_with(WinMark);
}

Betting::SpinResult Betting::Spin() {
    if (!GameState::SpendMoney(SpinPrice)) return {};
    const Odds::Reels reels = Odds::SpinReels();
    const int win = Odds::Prize(reels);
    if (win > 0) GameState::AddMoney(win, "aparat");
    using Odds::Symbols;
    // A lost game still shows its reels, with a win of 0, which tells it apart from one that was
    // not paid for.
    return {fmt::format("[ {} | {} | {} ]", Symbols[reels[0]], Symbols[reels[1]], Symbols[reels[2]]), win};
}

}  // namespace mt
