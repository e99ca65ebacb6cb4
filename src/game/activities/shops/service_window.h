#pragma once

// The windows in which the player buys something: shops, the hotel, the police desk, the driving school. Each is a
// column that is filled from the top, and is opened anew after every action, so that what it shows is current.
//
//     const auto window = ServiceWindow::Open("hotel", {720, 600}, "HOTEL");
//     if (!window) return;
//     window->Balance();
//     window->Action(ServiceWindow::Priced("Soba za noć", 45), rentRoom);
//     window->CloseButton();

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/kit/ui_kit.h"

namespace mt {

struct ButtonSize {
    float width;
    float height;
    float font;
};

/// A pen for filling the HUD's open window. Do not keep it: the window may be gone by the next frame.
class ServiceWindow {
public:
    using Callback = std::function<void()>;

    static constexpr Color Gold{1, 0.85f, 0.3f};
    static constexpr Color Caution{1, 0.75f, 0.5f};
    static constexpr Color Loss{1, 0.6f, 0.55f};
    static constexpr ButtonSize Wide{560, 44, 19};
    static constexpr ButtonSize Footer{200, 44, 19};

    /// Shows the title in upper case. A window that is opened again stays scrolled as it was. Empty without a HUD.
    static std::optional<ServiceWindow> Open(std::string_view name, Vec2 size, std::string_view title,
                                             bool scroll = true);
    /// Closes whatever is open and resumes the world.
    static void Close();
    /// "what — 45 KM".
    static std::string Priced(std::string_view what, int price);

    /// "Novac: 100 KM", and the detail after a dot.
    void Balance(std::string_view detail = "", std::string_view caption = "Novac") const;
    Label& Line(std::string_view text, float size, Color color = UiKit::TextC) const;
    /// Small print.
    void Note(std::string_view text, float size = 16) const;
    /// Whether the player may drive; `held` is what it says when he may.
    void LicenceLine(std::string_view held, float size) const;

    void Action(std::string_view caption, Callback onClick, ButtonSize size = Wide) const;
    /// A name and its price, with a button beside them.
    void PriceRow(std::string_view name, int price, Callback onBuy, std::string_view verb = "Kupi",
                  float buttonWidth = 110) const;
    /// A button under a scrolling list rather than at its end, so that it stays in view however long the list is.
    void FooterAction(std::string_view caption, Callback onClick) const;
    void CloseButton(std::string_view caption = "Zatvori") const;
    /// A pen whose pieces stand side by side.
    ServiceWindow Row() const;

private:
    explicit ServiceWindow(Widget& content) : _content(&content) {}

    Widget* _content;
};

}  // namespace mt
