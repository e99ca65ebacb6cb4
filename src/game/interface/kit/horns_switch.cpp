/*
 * Makes a button that flips the horns setting, applies it to the given figure and then lets the
 * caller rebuild.
 */
#include "game/interface/kit/horns_switch.h"

#include <fmt/format.h>

#include "game/characters/body/character_anim.h"
#include "game/characters/body/horns.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {

void AddHornsSwitch(Widget& parent, CharacterAnim* figure, std::function<void()> rebuild) {
    const auto flip = [figure = Ref<CharacterAnim>(figure), rebuild = std::move(rebuild)] {
        Horns::SetEnabled(!Horns::Enabled());
        Horns::Apply(figure.Get());
        rebuild();
    };
    // The caption is fixed here, so its wording changes only when `rebuild` makes the switch anew.
    UiKit::Btn(parent, fmt::format("Rogovi: {}", Horns::Enabled() ? "UKLJUČENI" : "ISKLJUČENI"), flip, 300, 40);
}

}  // namespace mt
