/*
 * Builds the sidebar once and then rewrites its facts in LateUpdate. The buttons act on the
 * MapView given to the constructor, or on the shared waypoint through its static RemoveWaypoint.
 * The legend and the travel list take turns in the same room: ToggleTravel shows one, hides the
 * other, and refills the list each time it opens. The helpers for towns and travel use
 * `OpenWorld::I` unchecked, so their callers must make sure that it exists: Facts asks first, and
 * BuildButtons leaves out the travel button without it.
 */
#include "game/interface/map/map_sidebar.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/interface/hud/hud.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/map/map_data.h"
#include "game/interface/map/map_markers.h"
#include "game/interface/map/map_view.h"
#include "game/places/interiors/poi.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float LegendHeight = 340, TravelListHeight = 230;
constexpr float ButtonZoom = 1.35f;
// Where RouteLength changes its unit, not a limit on the route: 1500 is written as "1500 m", and
// 1600 as "1.6 km".
constexpr float LongestRouteInMetres = 1500;
constexpr Vec3 OldHall{-3, 0.1f, 31};

void Legend(Widget& list, TexturePtr sprite, Color color, std::string_view text) {
    Widget& row = UiKit::HBox(list, 8);
    MapData::Icon(row.Add("ik").SetMinimum({20, 20}), std::move(sprite), color, 16);
    UiKit::Label(row, text, 15);
}

void FillLegend(Widget& list) {
    list.SetStack({.spacing = 1, .padding = 2, .stretch = true});
    Legend(list, MapData::Arrow(), Colors::White, "Ti (Orvan)");
    Legend(list, MapData::Star(), MapData::RouteObjective, "Cilj misije");
    Legend(list, MapData::Circle(), MapData::RouteWaypoint, "Tvoj marker");
    Legend(list, MapData::Circle(), MapData::Friend, "Prijatelj");
    Legend(list, MapData::Diamond(), MapMarkers::ItemColor, "Predmet");
    // Enemies have dots on the minimap and no mark on the full map, hence the words in brackets.
    Legend(list, MapData::Dot(), MapData::EnemyC, "Stražar (na radaru)");
    // Letter and colour come from the same Poi functions that MapMarkers uses for its icons, which
    // keeps the legend true to the map.
    for (const PlaceKind kind : Poi::Shown) {
        Legend(list, MapData::Diamond(), Poi::Col(kind), fmt::format("{} · {}", Poi::Letter(kind), Poi::Label(kind)));
    }
}

// Both texts are literals, so the view outlives the call; a string put together here would not.
std::string_view HelpText() {
    if (Settings::IsMobile()) return "Prevuci: pomjeri\nDugmad: zum\nDodir: postavi / ukloni marker";
    return "Točkić ili + −: zum\nPrevuci mišem: pomjeri\nKlik: postavi / ukloni marker\nM: zatvori";
}

/// Cities first, then by name.
std::vector<const Town*> DiscoveredTowns() {
    std::vector<const Town*> towns;
    for (const Town& town : OpenWorld::I->Towns()) {
        if (MapData::Discovered(town.name)) towns.push_back(&town);
    }
    // The descending order of kinds puts cities first as long as City is the highest value of
    // TownKind.
    std::ranges::sort(
        towns, [](const Town* a, const Town* b) { return a->kind != b->kind ? a->kind > b->kind : a->name < b->name; });
    return towns;
}

std::string RouteLength() {
    const std::vector<Vec3>& route = MapData::Route();
    float metres = 0;
    // Starting at 1 pairs each point with the one before it, and gives 0 for a route of no points
    // or one.
    for (size_t i = 1; i < route.size(); ++i) metres += Distance(route[i - 1], route[i]);
    return metres > LongestRouteInMetres ? Text::Fixed(metres / 1000, 1) + " km" : Text::Fixed(metres, 0) + " m";
}

std::string Facts() {
    const PlayerController* player = GameController::Player();
    const std::optional<MapData::Goal> goal = MapData::ObjectivePosition();
    std::string facts = fmt::format("<b>Lokacija:</b> {}\n<b>Cilj:</b> {}",
                                    player ? MapData::LocationName(player->Position()) : "—", goal ? goal->label : "—");
    if (!MapData::Route().empty()) facts += "\n<b>Ruta:</b> " + RouteLength();
    if (OpenWorld::I) {
        facts +=
            fmt::format("\n<b>Otkriveno:</b> {}/{} naselja", DiscoveredTowns().size(), OpenWorld::I->Towns().size());
    }
    return facts;
}

void AddDestination(Widget& list, std::string_view caption, Vec3 position, const std::string& name) {
    // Position and name are captured by copy, because the button runs this long after the
    // arguments of AddDestination are gone. If FastTravel returns false, the map stays open.
    const auto travel = [=] {
        if (OpenWorld::I->FastTravel(position, name)) GameController::CurrentHud()->Close();
    };
    UiKit::Btn(list, caption, travel, 190, 32, 14);
}

void FillTravelList(Widget& list) {
    // The list is filled anew at each opening, so without this the entries would pile up.
    list.Clear();
    AddDestination(list, "Stara Hala (početak)", OldHall, "Stara Hala");
    const std::vector<const Town*> towns = DiscoveredTowns();
    for (const Town* town : towns) {
        AddDestination(list, fmt::format("{} ({})", town->name, Text::Lower(town->KindName())),
                       OpenWorld::I->TownTravelPoint(*town), town->name);
    }
    if (towns.empty()) {
        UiKit::Label(list, "Još nisi otkrio nijedno naselje. Pronađi ih putevima, pa se ovdje vraćaj brzo.", 13,
                     UiKit::Muted);
    }
}

}  // namespace

MapSidebar::MapSidebar(MapView& map) : Image({0, 0, 0, 0.62f}), _map(map) {}

void MapSidebar::OnAdded() {
    Widget::OnAdded();
    // The left edge lies Width + Margin, 250 units, from the parent's right edge, which is where
    // MapMarkers::ClipArea ends the markers. Change the two together.
    Anchor({1, 0}, {1, 1}, {-Margin - Width, Margin}, {-Margin, -Margin});
    SetStack({.spacing = 6, .padding = 12, .stretch = true});

    // Heading and scroll area share this parent, so that ToggleTravel can hide both at once.
    _legend = Add("znakovi").SetStack({.spacing = 6, .stretch = true});
    UiKit::Label(*_legend, "LEGENDA", 18, UiKit::Red);
    FillLegend(UiKit::ScrollArea(*_legend, LegendHeight));
    _info = UiKit::Label(*this, "", 15).SetRich();
    _help = UiKit::Label(*this, HelpText(), 14, UiKit::Muted);
    BuildButtons();
}

void MapSidebar::BuildButtons() {
    Widget& row = UiKit::HBox(*this, 6);
    // Makes one handler for each factor. ZoomBy gets no point, so it takes its default, the middle
    // of the view; plus and minus undo each other (1.35 × 1/1.35 = 1) unless the zoom was clamped.
    const auto zoomBy = [this](float factor) { return [this, factor] { _map->ZoomBy(factor); }; };
    const auto recenter = [this] { _map->CenterOnPlayer(); };
    UiKit::Btn(row, "+", zoomBy(ButtonZoom), 60, 40, 24);
    UiKit::Btn(row, "−", zoomBy(1 / ButtonZoom), 60, 40, 24);
    UiKit::Btn(row, "◎", recenter, 60, 40, 20);
    UiKit::Btn(*this, "Ukloni marker", MapView::RemoveWaypoint, 200, 36, 15);
    // From here on `_travelList` stays empty without the open world. ToggleTravel dereferences it,
    // and can be reached only through the button made below.
    if (!OpenWorld::I) return;

    const auto toggleTravel = [this] { ToggleTravel(); };
    UiKit::Btn(*this, "Brzo putovanje ▾", toggleTravel, 200, 36, 15);
    _travelList = UiKit::ScrollArea(*this, TravelListHeight);
    // ScrollArea returns the content to fill, while its parent is what takes up room in the
    // column, so the parent is what gets shown and hidden.
    _travelList->Parent()->Show(false);
}

void MapSidebar::ToggleTravel() {
    Widget& scroll = *_travelList->Parent();
    const bool opening = !scroll.IsShown();
    scroll.Show(opening);
    _legend->Show(!opening);
    _help->Show(!opening);
    if (opening) FillTravelList(*_travelList);
}

void MapSidebar::LateUpdate() {
    _info->SetText(Facts());
}

}  // namespace mt
