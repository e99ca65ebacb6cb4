#pragma once

namespace mt {

struct Advice;

/// Shows the advice at the bottom left of the screen, for this frame.
void DrawCoachPanel(const Advice& advice, bool listKeys);

}  // namespace mt
