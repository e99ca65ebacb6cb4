#include "game/interface/hud/message_feed.h"

#include "game/interface/kit/fade_out.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {

void MessageFeed::AddLine(std::string_view richText, Color color) {
    SetGrow(Grow::ToPreferred);
    FadeOut::Create(UiKit::Label(*this, richText, _style.fontSize, color).SetOutline(UiKit::Bg, 1), _style.seconds);
    if (Owner().ChildCount() > _style.mostLines) Owner().Child(0).Destroy();
}

}  // namespace mt
