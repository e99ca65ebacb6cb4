/*
 * Plays through shopping, betting and a delivery job. ShopAtMarket enters the building, lets
 * BuyFood and Gamble change the purse, and leaves by the exit door; DeliverParcel accepts a job,
 * travels to its target and goes home. Both work on the global GameState::Money, so each amount is
 * compared with one set or read shortly before.
 */
#include "engine/base/text.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/shops/betting.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/interface/hud/hud.h"
#include "game/interface/map/map_data.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/interior.h"
#include "game/playtest/script.h"
#include "game/world/streaming/open_world.h"

namespace mt::Script {
namespace {

constexpr Vec3 NorthExit{-40, 0, -180};

/// From the shopkeeper, by the shop's own window.
Routine BuyFood(PlaytestRunner& run, Ref<Clerk> shopkeeper) {
    // Replaces whatever the player had, so the price can be checked exactly: 100 less 5 leaves 95.
    GameState::Money = 100;
    InteractWith(shopkeeper.Get());
    co_await NextFrame();
    run.Check("Prodavnica se otvara", TheHud().OverlayName() == "prodavnica");
    const int held = GameState::Count("burek");
    // The item's display name leads to its button, which may lie beside the text in the row.
    co_await Click(ButtonBy(ItemDB::Find("burek")->name));
    run.Check("Kupovina hrane (novac se troši)", GameState::Money == 95 && GameState::Count("burek") == held + 1,
              fmt::format("{} KM", GameState::Money));
    co_await Click(ButtonBy("Zatvori"));
}

void Gamble(PlaytestRunner& run) {
    const int before = GameState::Money;
    Betting::Stake = 10;
    const std::string ticket = Betting::Bet(0, 0);
    // Win or lose, the purse has to change: with 95 before the bet, 95 afterwards fails.
    run.Check("Kladionica: tiket (dobitak ili gubitak)",
              !ticket.empty() && !Betting::History.empty() && GameState::Money != before, ticket);
    Betting::Spin();
}

// Offers vary with the seed, so seeds 0 to 39 are tried until one holds a delivery. The result is
// empty if none does.
std::optional<JobOffer> FindDelivery() {
    for (int seed = 0; seed < 40; ++seed) {
        for (const JobOffer& offer : Jobs::Offers(NorthExit, seed)) {
            if (offer.type == JobType::Dostava) return offer;
        }
    }
    return {};
}

}  // namespace

Routine ShopAtMarket(PlaytestRunner& run) {
    const Ref<EnterDoor> market =
        Interactable::Find<EnterDoor>([](const EnterDoor& door) { return door.placeName == "Market Kod Kapije"; });
    if (!run.Check("Ulaz u prodavnicu kod sjevernog izlaza", market.Get())) co_return;
    CalmEnemies();
    co_await Teleport(InFrontOf(*market, 1.2f));
    // Read before going in, as the exit is checked to lead back to within 3 of this spot.
    const Vec3 doorstep = Player().Position();
    market->Interact(Player());
    co_await Seconds(1);
    // Only a clerk who is indoors counts, not just the first one in the scene.
    const Ref<Clerk> shopkeeper = Interactable::Find<Clerk>(IsIndoors);
    run.Check("Ulazak u zgradu (unutrašnjost s prodavačem)",
              Interior::Inside && IsIndoors(Player()) && shopkeeper.Get());

    co_await BuyFood(run, shopkeeper);
    Gamble(run);
    InteractWith(Scene::Find<ExitDoor>());
    co_await Seconds(0.8f);
    run.Check("Izlazak iz zgrade (ispred vrata)", !Interior::Inside && Distance(Player().Position(), doorstep) < 3);
}

Routine DeliverParcel(PlaytestRunner& run) {
    std::vector<std::string> labels;
    for (const JobOffer& offer : Jobs::Offers(NorthExit, 991)) labels.push_back(offer.label);
    run.Check("Poslodavac nudi poslove", !labels.empty(), Text::Join(labels, " | "));
    const std::optional<JobOffer> delivery = FindDelivery();
    if (!delivery || !OpenWorld::I) co_return;

    Jobs::Accept(*delivery);
    const std::optional<MapData::Goal> goal = MapData::ObjectivePosition();
    run.Check("Posao: paket u inventaru i cilj na mapi",
              goal && GameState::Has("paket") && Distance(goal->pos, delivery->target) < 1);

    // Both are read after accepting and before travelling, since arrival is what completes the job
    // and pays.
    const int money = GameState::Money;
    const int completed = Jobs::Completed;
    OpenWorld::I->FastTravel(delivery->target, "test");
    co_await Seconds(1.5f);
    run.Check("Posao završen (dostava) — plata",
              !Jobs::Active && Jobs::Completed == completed + 1 && GameState::Money > money,
              fmt::format("+{} KM", GameState::Money - money));
    co_await TravelHome();
}

}  // namespace mt::Script
