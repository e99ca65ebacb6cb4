/*
 * Shows the adults-only question and remembers a yes in the preferences. Create shows the gate as
 * long as no yes is stored. Other start-up steps poll IsConfirmed, so storing the answer is also
 * what lets them go on.
 */
#include "game/core/flow/age_gate.h"

#include "engine/app/application.h"
#include "engine/app/preferences.h"
#include "engine/scene/node.h"
#include "engine/ui/overlay.h"

namespace mt {
namespace {

constexpr std::string_view Warning =
    "MORVENA TRUSA je igra za punoljetne.\n"
    "\n"
    "Sadrži nasilje i borbu, kockanje (kladionica), alkohol i duhan te temu kriminala.\n"
    "Nema eksplicitnog seksualnog sadržaja.\n"
    "\n"
    "Da li imaš 18 ili više godina?";

}

void AgeGate::Create(Node& host) {
    if (!IsConfirmed()) host.Add<AgeGate>().Show();
}

bool AgeGate::IsConfirmed() {
    // Only a stored 1 counts as a yes.
    return Preferences::GetInt(Key) == 1;
}

void AgeGate::Confirm() {
    Preferences::SetInt(Key, 1);
    Preferences::Flush();
}

void AgeGate::Draw(Overlay& overlay) {
    const float width = overlay.Width();
    const float height = overlay.Height();
    overlay.Curtain(Colors::Black.WithAlpha(0.93f));
    overlay.Text({0, 0.18f * height, width, 70}, "UPOZORENJE  18+",
                 {.size = 46, .color = {1, 0.3f, 0.25f}, .align = Align::Center, .bold = true});
    overlay.Text({0.2f * width, 0.32f * height, 0.6f * width, 220}, Warning,
                 {.size = 22, .color = BodyColor, .align = Align::Center});

    // The two buttons lie 20 to either side of the middle, 40 apart.
    if (overlay.Button({width / 2 - 260, 0.68f * height, 240, 60}, "IMAM 18+", 24)) {
        Confirm();
        Dismiss();
    }
    // Nothing is stored on leaving, so the question comes again at the next start.
    if (overlay.Button({width / 2 + 20, 0.68f * height, 240, 60}, "IZLAZ", 24)) Application::Quit();
}

}  // namespace mt
