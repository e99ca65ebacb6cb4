/*
 * Lets the player talk with a job giver. `PlaceGiver` sets up a clerk whose talk leads to `Talk`,
 * which opens one of two dialogs: about the job in hand, or about new offers. Picking an option
 * runs its callback, which cancels or accepts a job.
 */
#include <fmt/format.h>

#include "game/activities/jobs/jobs.h"
#include "game/core/flow/game_controller.h"
#include "game/interface/hud/hud.h"
#include "game/places/interiors/clerk.h"

namespace mt {
namespace {

Dialog AboutTheActiveJob() {
    return {
        {"start",
         {fmt::format("Već imaš posao: „{}“. Završi ga pa dođi po novi.", Jobs::Active->label),
          {{"Važi, idem."}, {"Odustajem od tog posla.", "otkazano", Jobs::Cancel}}}},
        {"otkazano", {"Šteta. Kad budeš spreman, imam ja još posla.", {{"Doviđenja."}}}},
    };
}

void AcceptOrHangUp(const JobOffer& offer) {
    // The option leads on to the "Dogovoreno!" node, so a refused job has to clear the dialog
    // instead.
    if (!Jobs::Accept(offer)) GameController::CurrentHud()->ShowNode("", "");
}

Dialog AboutOffers(const std::vector<JobOffer>& offers) {
    DialogNode start{offers.empty() ? "Trenutno nemam ništa za tebe. Navrati kasnije."
                                    : "Treba mi neko pouzdan. Imam ovo — šta ćeš uzeti?"};
    for (const JobOffer& offer : offers) {
        // Each option keeps its own copy of the offer, because the list is a temporary in `Talk`
        // and is gone when the player chooses.
        start.options.push_back(
            {fmt::format("{}  — {} KM", offer.label, offer.reward), "prihvaceno", [offer] { AcceptOrHangUp(offer); }});
    }
    start.options.push_back({"Ne sad, hvala."});
    return {
        {"start", start},
        {"prihvaceno", {"Dogovoreno! Cilj ti je na mapi i na radaru. Plaćam kad završiš.", {{"Krećem."}}}},
    };
}

}  // namespace

void Jobs::PlaceGiver(Node& parent, Vec3 position, float yaw, const Giver& giver) {
    // Name, seed and place are copied, since the talk happens after this function has returned.
    const auto talk = [name = std::string(giver.name), seed = giver.seed, from = giver.from](PlayerController&) {
        Talk(name, seed, from);
    };
    const std::string title = fmt::format("{} · POSLOVI", giver.name);
    Clerk& clerk = Clerk::Create(parent, position, yaw, title, "Pitaj za posao", talk, giver.female);
    clerk.marker = "!";
    clerk.tagColor = {1, 0.85f, 0.25f};
}

void Jobs::Talk(std::string_view giver, int seed, Vec3 from) {
    Hud* hud = GameController::CurrentHud();
    if (hud) hud->StartDialog(giver, Active ? AboutTheActiveJob() : AboutOffers(Offers(from, seed)));
}

}  // namespace mt
