#include "game/interface/hud/message_feed.h"

#include "engine/ui/layout.h"
#include "game/interface/kit/fade_out.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

/// Dark enough that a line reads over a bright sky or an open window alike.
constexpr Color Backing{0.05f, 0.04f, 0.045f, 0.85f};
constexpr Padding AroundText{8, 8, 3, 3};

}  // namespace

void MessageFeed::AddLine(std::string_view text, Color color) {
    SetGrow(Grow::ToPreferred);
    Widget& holder = _style.backed ? UiKit::Panel(*this, Backing, "poruka").SetStack({.padding = AroundText}) : *this;
    Widget& label = UiKit::Label(holder, text, _style.fontSize, color).SetOutline(UiKit::Bg, 1);
    FadeOut::Create(_style.backed ? holder : label, _style.seconds);
    if (Owner().ChildCount() > _style.mostLines) Owner().Child(0).Destroy();
    GiveWay();
}

void MessageFeed::GiveWay() {
    while (_style.tallest > 0 && Owner().ChildCount() > 1 && Height() > _style.tallest) Owner().Child(0).Destroy();
}

float MessageFeed::Height() {
    Size();  // Lays the lines out at the feed's width first, so that wrapped ones count in full.
    return Layout::MeasureStack(*this, 1).preferred;
}

}  // namespace mt
