#pragma once

// The betting shop's games of chance, without the money: offers, their results, and the slot machine's reels. Every
// draw comes from `Random`.

#include <array>
#include <string>
#include <string_view>

namespace mt::Odds {

/// A football match. `p` is a probability and `o` the odds: of a home win, a draw and an away win.
struct Match {
    std::string_view a, b;
    float p1, px, p2;
    float o1, ox, o2;

    bool operator==(const Match&) const = default;
};

/// A boxing fight, likewise.
struct Fight {
    std::string_view a, b;
    float pa, pb;
    float oa, ob;

    bool operator==(const Fight&) const = default;
};

struct Result {
    int winningPick;  ///< The outcomes are numbered in the order of their odds.
    float odds;       ///< Of that pick.
    std::string text;
};

Match NewMatch();
Fight NewFight();
Result Play(const Match& match);
Result Play(const Fight& fight);
/// Halves go to the even mark.
int Payout(float odds, int stake);

inline constexpr std::array<std::string_view, 5> Symbols{"7", "BAR", "★", "♦", "♣"};

/// Indices into `Symbols`.
using Reels = std::array<int, 3>;

Reels SpinReels();
int Prize(Reels reels);

}  // namespace mt::Odds
