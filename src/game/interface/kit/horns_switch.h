#pragma once

#include <functional>

namespace mt {

class CharacterAnim;
class Widget;

/// A button that names the horns option. A click flips it, shows the change on the figure and calls `rebuild`.
void AddHornsSwitch(Widget& parent, CharacterAnim* figure, std::function<void()> rebuild);

}  // namespace mt
