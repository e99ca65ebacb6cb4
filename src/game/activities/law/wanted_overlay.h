#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mt {

/// "★★★" for 3.
std::string StarRow(int count, std::string_view star = "★");

/// At the top of the screen: the stars, the bounty and the guards' contract. It also tints a drunk player's view.
class WantedOverlay : public Component {
private:
    void Update() override;
};

}  // namespace mt
