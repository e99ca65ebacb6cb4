/*
 * Puts a timer on a widget's owner that lowers the widget's alpha and at last destroys the owner.
 */
#include "game/interface/kit/fade_out.h"

#include "engine/ui/widget.h"

namespace mt {

FadeOut& FadeOut::Create(Widget& widget, float delay, float duration) {
    FadeOut& fade = widget.Owner().Add<FadeOut>();
    fade.delay = delay;
    fade.duration = duration;
    return fade;
}

void FadeOut::Update() {
    _elapsed += Clock::RealDelta();
    // Checked first, so that a duration of 0 never reaches the division below.
    if (_elapsed >= delay + duration) return Owner().Destroy();
    if (_elapsed > delay) Owner().Get<Widget>()->alpha = 1 - (_elapsed - delay) / duration;
}

}  // namespace mt
