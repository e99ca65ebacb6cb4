#include "game/interface/hud/message_feed.h"

#include "game/interface/kit/fade_out.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

/// Dark enough that a line reads over a bright sky or an open window alike.
constexpr Color Backing{0.05f, 0.04f, 0.045f, 0.85f};
constexpr Padding AroundText{8, 8, 3, 3};

}  // namespace

void MessageFeed::AddLine(std::string_view richText, Color color) {
    SetGrow(Grow::ToPreferred);
    Widget& holder = _style.backed ? UiKit::Panel(*this, Backing, "poruka").SetStack({.padding = AroundText}) : *this;
    Widget& label = UiKit::Label(holder, richText, _style.fontSize, color).SetOutline(UiKit::Bg, 1);
    FadeOut::Create(_style.backed ? holder : label, _style.seconds);
    if (Owner().ChildCount() > _style.mostLines) Owner().Child(0).Destroy();
}

}  // namespace mt
