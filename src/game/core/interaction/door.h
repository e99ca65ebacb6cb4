#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "game/core/interaction/interactable.h"

namespace mt {

/// A hinged door that may need a key or a picked lock. Flags remember that it was unlocked and whether it is open.
class Door : public Interactable {
public:
    /// The position is the middle of the threshold; the leaf spans local x. With no key item and a lock that cannot be
    /// picked, the door has no lock.
    static Door& Create(Node& parent, std::string_view uid, Vec3 position, float width, float height,
                        std::string_view keyItem, bool lockpickable, Color color);

    bool IsLocked() const;
    bool IsOpen() const { return _open; }
    bool IsOpenFully() const { return _open && !_swing.IsRunning(); }
    /// Ignores the lock. A door in mid-swing turns back from where it is.
    void SetOpen(bool open);

    bool CanInteract() const override { return !_swing.IsRunning() && (shuts || !_open); }
    std::string Prompt() const override;
    void Interact(PlayerController& player) override;

    std::string uid;
    std::string requiredItem;
    std::string lockedText = "Zaključano.";
    bool lockpickable = false;
    bool hackable = true;  ///< The hacker power may open it.
    bool shuts = true;     ///< Once open, it may be shut again.

private:
    bool HoldsKey() const;
    bool CanPickLock() const;
    bool TryUnlock();
    Routine Swing(float degrees);

    Ref<Node> _hinge;
    RoutineHandle _swing;
    bool _open = false;
};

}  // namespace mt
