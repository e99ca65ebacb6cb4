/*
 * Draws the player's troubles with the law afresh each frame, from what `Law` and `Security`
 * report, and keeps no state of its own. The drunk tint covers the whole screen and goes first, so
 * that the text lies over it. An open menu hides the text but not the tint.
 */
#include "game/activities/law/wanted_overlay.h"

#include <fmt/format.h>

#include "engine/scene/clock.h"
#include "engine/ui/overlay.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_rules.h"
#include "game/activities/law/security.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/interface/hud/hud.h"

namespace mt {
namespace {

constexpr float ReferenceHeight = 1080;
// With 15 seconds of drunkenness left the tint is at half strength, and above 30 it grows no
// further.
constexpr float FullTintSeconds = 30;
constexpr float FlashPeriod = 0.6f;
constexpr Color FlashBlue{0.35f, 0.55f, 1};
constexpr Color FlashRed{1, 0.25f, 0.2f};
constexpr Color Shadow{0, 0, 0, 0.8f};
constexpr TextStyle LineStyle{.size = 15, .color = {1, 0.85f, 0.85f}, .align = Align::Center, .shadow = Shadow};
constexpr float LineSpacing = 20;

Rect Centered(const Overlay& overlay, float y, Vec2 size) {
    return {(overlay.Width() - size.x) / 2, y, size.x, size.y};
}

void DrawDrunkTint(Overlay& overlay) {
    // At full strength the alpha swings between 0.07 and 0.21, about once in 2.7 seconds.
    const float alpha = Clamp01(Law::Drunk / FullTintSeconds) * (0.14f + 0.07f * std::sin(2.3f * Clock::Time()));
    overlay.Fill({0, 0, overlay.Width(), overlay.Height()}, {0.9f, 0.7f, 0.2f, alpha});
}

void DrawStars(Overlay& overlay, int stars) {
    const Color color = Wrap(Clock::Time(), FlashPeriod) < FlashPeriod / 2 ? FlashBlue : FlashRed;
    // Hollow stars fill the row up to `MaxStars`, so it has the same number of signs at any level.
    overlay.Text(Centered(overlay, 8, {440, 40}),
                 "TRAŽEN  " + StarRow(stars) + StarRow(LawRules::MaxStars - stars, "☆"),
                 {.size = 30, .color = color, .align = Align::Center, .bold = true, .shadow = Shadow});
}

void DrawRecord(Overlay& overlay) {
    float y = 8;
    // Each call moves `y` down, so lines that do not apply leave no gap.
    const auto line = [&](std::string_view text) {
        overlay.Text(Centered(overlay, y, {660, 22}), text, LineStyle);
        y += LineSpacing;
    };
    if (Law::Stars() > 0) {
        DrawStars(overlay, Law::Stars());
        // The star row is taller than a plain line. Under it the hint stands at 42 and the next
        // line at 62; without stars the first line is at 8.
        y = 42;
        line("Pobjegni iz vida policije ili se sakrij u zgradu/hotel");
    }
    if (Law::Bounty() > 0) line(fmt::format("Tjeralica na tebe: {} KM (plati u policijskoj stanici)", Law::Bounty()));
    if (Security::Count() > 0) line(Security::Status());
}

}  // namespace

std::string StarRow(int count, std::string_view star) {
    std::string row;
    // A star takes several bytes in UTF-8, so it is appended as text. A count of 0 or less gives
    // an empty row.
    for (int i = 0; i < count; ++i) row += star;
    return row;
}

void WantedOverlay::Update() {
    if (!GameController::Player()) return;
    // The unnamed overlay serves only to read the screen's height. With `UiScale` at 1, a height
    // of 1080 gives 1, and 540 gives 0.5, which is raised to 0.6.
    Overlay overlay(Clamp(Overlay().Height() / ReferenceHeight * Settings::UiScale, 0.6f, 2));
    if (Law::Drunk > 0) DrawDrunkTint(overlay);
    if (!GameController::CurrentHud()->MenuOpen()) DrawRecord(overlay);
}

}  // namespace mt
