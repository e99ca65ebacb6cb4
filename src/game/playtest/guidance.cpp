/*
 * Tests what helps the player find his way: place marks, the coach at the city gate, the
 * inventory, the maps and the route. The routines set shared switches such as Mozak::On and the
 * HUD's overlay, and put them back before they end, since the tests after them use the same player
 * and screen.
 */
#include "engine/base/text.h"
#include "game/characters/player/player_controller.h"
#include "game/core/interaction/door.h"
#include "game/interface/coach/mozak.h"
#include "game/interface/hud/hud.h"
#include "game/interface/map/map_data.h"
#include "game/interface/map/minimap.h"
#include "game/places/interiors/poi.h"
#include "game/playtest/script.h"

namespace mt::Script {

Routine PlacesOnMap(PlaytestRunner& run) {
    co_await Teleport({0, 0.1f, -100});
    const std::vector<Poi::Item> places = Poi::All();
    const auto has = [&](PlaceKind kind) { return std::ranges::count(places, kind, &Poi::Item::kind) > 0; };
    run.Check("Mapa: oznake zgrada (hotel, policija, agencija, prodavnice…)",
              has(PlaceKind::Hotel) && has(PlaceKind::Policija) && has(PlaceKind::Agencija) && places.size() > 30,
              fmt::format("{} oznaka", places.size()));
}

Routine AskCoachAtGate(PlaytestRunner& run) {
    // Without the gate the coach is not tested and no check is recorded, but the player is still
    // moved on.
    if (const Door* gate = FindByUid<Door>("kapija_grada")) {
        co_await Teleport(Above(gate->Position(), 0.1f) + Axis::Forward * 4.0f);
        Mozak::On = true;
        // The coach needs some time near the door before his advice and the ghost can be read.
        co_await Seconds(1.8f);
        // Line breaks become spaces so that the advice stays on one line in the report.
        const std::string advice = Mozak::I ? Text::Replace(Mozak::I->Info(), "\n", " ") : "";
        // The word is sought in lower case because it may open a sentence, and the bracket stands
        // for the key to press.
        run.Check("MOZAK objašnjava vrata i šta pritisnuti",
                  Text::Contains(Text::Lower(advice), "vrata") && Text::Contains(advice, "["), advice);
        run.Check("MOZAK duh demonstrira otvaranje", Mozak::I && Mozak::I->GhostVisible());
        Mozak::On = false;
    }
    co_await Teleport({0, 0.1f, -60});
}

Routine OpenInventoryAndMap(PlaytestRunner& run) {
    TheHud().Toggle("inventory");
    co_await NextFrame();
    run.Check("Inventar se otvara", TheHud().OverlayName() == "inventory");
    // The inventory is still open here, so the map has to take its place directly.
    TheHud().Toggle("map");
    co_await Frames(2);
    run.Check("Mapa se otvara", TheHud().OverlayName() == "map");

    co_await Poll([] { return MapData::Snapshot != nullptr; }, 10);
    // A snapshot that never arrived counts as size zero and fails the check instead of being
    // dereferenced.
    const Int2 size = MapData::Snapshot ? Int2(MapData::Snapshot->Width(), MapData::Snapshot->Height()) : Int2();
    run.Check("Mapa: snimak svijeta u visokoj rezoluciji", size.x > 1023,
              MapData::Snapshot ? fmt::format("{}x{}", size.x, size.y) : "nema");
    run.Check("Minimapa (radar) postoji", Scene::Find<Minimap>());
    // The target lies 20 m off on each axis, about 28 m away, so even a short route needs at least
    // two points.
    const size_t points = RoutePointsTo(Player().Position() + Vec3(20, 0, -20));
    run.Check("GPS ruta do markera", points > 1, fmt::format("{} tačaka", points));
    TheHud().Close();
    // Checked right after Close(), so closing must restore the time scale at once.
    run.Check("Igra nastavlja nakon menija", Clock::TimeScale() == 1);
}

}  // namespace mt::Script
