#pragma once

#include <string_view>

#include "game/core/flow/startup_gate.h"

namespace mt {

/// Asks whether the player is an adult, until they once say so.
class AgeGate final : public StartupGate {
public:
    static constexpr std::string_view Key = "mt_18plus";

    /// Adds nothing once the age is confirmed.
    static void Create(Node& host);

    static bool IsConfirmed();
    /// Stores the answer. A tool that calls this before loading the game scene never meets the gate.
    static void Confirm();

private:
    void Draw(Overlay& overlay) override;
};

}  // namespace mt
