#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/activities/shops/odds.h"

namespace mt {

/// The bookmaker. A ticket is settled as it is bought, and the offer it was on gives way to a new one. All of this
/// lasts as long as the process; none of it is saved.
class Betting {
public:
    using Match = Odds::Match;
    using Fight = Odds::Fight;

    struct SpinResult {
        std::string reels;  ///< Empty when the player could not pay.
        int win = 0;
    };

    static constexpr int SpinPrice = 5;

    static inline int Stake = 10;
    /// The lines of the last five tickets, newest first.
    static inline std::vector<std::string> History;

    /// Each list is drawn when it is first asked for.
    static std::array<Match, 4>& Matches();
    static std::array<Fight, 3>& Fights();

    /// `pick` is 0 for the home club, 1 for a draw, 2 for the away club. Returns the ticket's line, or an empty text
    /// when the player cannot pay the stake.
    static std::string Bet(int matchIndex, int pick);
    /// Likewise; `pick` is 0 or 1.
    static std::string BetFight(int index, int pick);
    static bool IsWinning(std::string_view ticketLine);

    /// One paid game on the slot machine.
    static SpinResult Spin();
};

}  // namespace mt
