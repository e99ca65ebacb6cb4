#pragma once

#include <string>
#include <string_view>

#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

/// An unseen box that notices the player walking in. It can discover a place, and set a flag with a message.
class TriggerZone : public Component {
public:
    static inline Registry<TriggerZone> All;

    /// Each text may be empty. The message is said once, when the flag is first set.
    static TriggerZone& Create(Node& parent, Vec3 position, Vec3 size, std::string_view location = "",
                               std::string_view flag = "", std::string_view message = "");

    std::string location;
    std::string flag;
    std::string message;
    /// Raised on every entry.
    Event<> Entered;

private:
    void OnEnable() override { All.Add(*this); }
    void OnDisable() override { All.Remove(*this); }
    void OnPlayerEntered();
};

}  // namespace mt
