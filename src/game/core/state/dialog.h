#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mt {

/// One answer the player can give.
struct DialogOption {
    std::string text;
    std::string next{};              ///< The node shown afterwards. Empty, or naming no node, ends the dialogue.
    std::function<void()> action{};  ///< Runs before the next node is shown.
};

/// What the speaker says, and the answers on offer.
struct DialogNode {
    std::string text;
    std::vector<DialogOption> options{};
};

/// A conversation: nodes by id, starting by convention at "start". `Hud::StartDialog` plays it.
using Dialog = std::map<std::string, DialogNode, std::less<>>;

}  // namespace mt
