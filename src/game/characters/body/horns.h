#pragma once

namespace mt {

class CharacterAnim;

/// The player's choice to wear a pair of horns.
class Horns {
public:
    static bool Enabled();
    /// Stored at once.
    static void SetEnabled(bool enabled);

    /// Shows or hides this body's horns as the option says. They are built when first needed.
    static void Apply(CharacterAnim* anim);
};

}  // namespace mt
