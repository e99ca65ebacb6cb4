/*
 * Puts the advert question to the player and passes the answer to Ads. Create adds the dialog only
 * while the consent is unanswered, and a routine holds it back until the age gate is confirmed and
 * game time is moving. A click stores the choice, tries to start the adverts and dismisses the
 * dialog.
 */
#include "game/core/flow/ads_consent_ui.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/node.h"
#include "engine/ui/overlay.h"
#include "game/core/flow/ads.h"
#include "game/core/flow/age_gate.h"

namespace mt {
namespace {

struct Choice {
    std::string_view caption;
    AdsConsent consent;
};

// NotAsked is not among these, so whichever button is pressed, the question counts as answered.
constexpr std::array Choices{
    Choice{"Personalizirane reklame", AdsConsent::Personalized},
    Choice{"Nepersonalizirane reklame", AdsConsent::NotPersonalized},
    Choice{"Bez reklama", AdsConsent::Refused},
};

constexpr float ButtonHeight = 52;
constexpr float ButtonGap = 10;

std::string Explanation() {
    return fmt::format(
        "Igra je besplatna i prikazuje povremene reklame ({}) samo na mirnim mjestima – nikad usred borbe ili "
        "vožnje.\n\n"
        "Možeš birati personalizirane reklame (koriste oglasni ID uređaja), nepersonalizirane, ili ih isključiti. "
        "Izbor kasnije mijenjaš u RAČUNAR → Privatnost i reklame.\n\n"
        "Politika privatnosti: {}",
        AdsConfig::NetworkName, AdsConfig::PrivacyUrl);
}

}  // namespace

void AdsConsentUi::Create(Node& host) {
    if (!Ads::NeedsConsent()) return;
    auto& dialog = host.Add<AdsConsentUi>();
    dialog.Run(dialog.ShowWhenTheGameRuns());
}

Routine AdsConsentUi::ShowWhenTheGameRuns() {
    co_await Until([] { return AgeGate::IsConfirmed() && Clock::TimeScale() > 0; });
    Show();
}

void AdsConsentUi::Draw(Overlay& overlay) {
    const float width = overlay.Width();
    const float height = overlay.Height();
    overlay.Curtain(Colors::Black.WithAlpha(0.94f));
    overlay.Text({0, 0.12f * height, width, 60}, "REKLAME I PRIVATNOST",
                 {.size = 34, .color = {1, 0.8f, 0.3f}, .align = Align::Center, .bold = true});
    overlay.Text({0.15f * width, 0.24f * height, 0.7f * width, 260}, Explanation(),
                 {.size = 20, .color = BodyColor, .align = Align::Center});

    // An overlay 1280 wide gives the full 520, one 600 wide gives 480.
    const float buttonWidth = std::min(0.8f * width, 520.0f);
    Rect button{(width - buttonWidth) / 2, 0.66f * height, buttonWidth, ButtonHeight};
    for (const auto& [caption, consent] : Choices) {
        if (overlay.Button(button, caption, 20)) {
            Ads::SetConsent(consent);
            // The Init call at scene start returned early because the question was still open.
            // After a refusal this one does nothing either.
            Ads::Init();
            Dismiss();
        }
        // Each row starts 62 below the last.
        button.y += ButtonHeight + ButtonGap;
    }
}

}  // namespace mt
