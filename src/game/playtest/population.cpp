/*
 * Checks what fills the town: cars, signs, animals, pedestrians, the star's guards, facades and
 * the player's horns. Some stretches only count nodes and vertices in the scene, while others
 * bring the player close to someone and watch the reaction over some frames. Those that need a
 * calm street stun the enemies around the person first, since pedestrians run from fights. Filming
 * also depends on a cooldown, which is worked out from the times that the runner has noted since
 * the playtest began. Where the animal or person a stretch needs is not found, it usually ends
 * early and records nothing more.
 */
#include "engine/base/text.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/text_mesh.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "game/characters/animals/animal.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/horns.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/bodyguard.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/playtest/script.h"

namespace mt::Script {
namespace {

using Text::Fixed;
using Species = Animal::Kind;
using Role = Pedestrian::Kind;

/// An influencer notices the player once in 45 s of game time; one more second covers the frame in which it was seen.
constexpr double NoticeGap = 46;
/// Pedestrians run from a fight within 14 m, and the guards of the street would start one as the player comes.
constexpr float StreetRange = 40;
// Longer than the scenes that rely on it: 0.8 s of dancing in WatchDancer, and the few frames of
// the teleport in MeetBlogger.
constexpr float QuietSeconds = 10;

int CountOf(Species kind) {
    return Animal::AllAnimals.Count([kind](const Animal& animal) { return animal.kind == kind; });
}

int CountOf(Role kind) {
    return Pedestrian::All.Count([kind](const Pedestrian& person) { return person.kind == kind; });
}

// Null when there is no cat; both callers allow for that.
Animal* FirstCat() {
    return Animal::AllAnimals.Find([](const Animal& animal) { return animal.kind == Species::Macka; });
}

/// Never the star.
Pedestrian* First(Role kind) {
    return Pedestrian::All.Find([kind](const Pedestrian& person) { return person.kind == kind && !person.vip; });
}

// Nodes that are present but inactive do not count, so a hidden part is the same as a missing one.
int CountShown(Node& root, std::string_view name) {
    int count = 0;
    root.Visit([&](const Node& node) { count += node.Name() == name && node.IsActiveInScene(); });
    return count;
}

size_t VertexCount(const MeshDrawable& part) {
    return part.mesh ? part.mesh->positions.size() : 0;
}

// An imported model passes at once. Otherwise the vertices of all parts together must exceed 1500,
// one part must wear the fur material, and exactly four active knees must be found. Without a cat
// the list of parts is empty and the total stays 0, so the last condition, which dereferences the
// cat, is never reached.
void CheckCatModel(PlaytestRunner& run, const Animal* cat) {
    size_t vertices = 0;
    bool furry = false;
    for (const MeshDrawable* part :
         cat ? cat->Owner().GetAllInChildren<MeshDrawable>() : std::vector<MeshDrawable*>{}) {
        vertices += VertexCount(*part);
        furry |=
            std::ranges::any_of(part->materials, [](const MaterialPtr& material) { return material->name == "krzno"; });
    }
    const bool imported = cat && cat->HasImportedModel();
    run.Check("Životinje imaju glatke modele (zglobovi, krzno)",
              imported || (vertices > 1500 && furry && CountShown(cat->Owner(), "koljeno") == 4),
              imported ? "uvezen model" : fmt::format("{} tačaka (mačka)", vertices));
}

/// Until the influencer may notice the player again. The earlier steps may have brought him near one.
double CooldownLeft(const PlaytestRunner& run, const Pedestrian& person) {
    // Noticed at 100 s and asked at 130 s, this leaves 100 + 46 - 130 = 16 s; asked at 150 s it
    // leaves 0. Someone who was never seen to begin filming is ready at once.
    const std::optional<double> noticed = run.LastNoticed(person);
    return noticed ? std::max(0.0, *noticed + NoticeGap - Clock::PreciseTime()) : 0;
}

/// Of the vloggers who are not the star, the first who is ready to notice the player, or the soonest to be.
Pedestrian* ReadiestBlogger(const PlaytestRunner& run) {
    Pedestrian* readiest = nullptr;
    for (Pedestrian& person : Pedestrian::All) {
        if (person.kind != Role::Jutjuber || person.vip) continue;
        // The strict comparison keeps the earlier of two equals: with 12, 0 and 0 seconds left,
        // the second person is chosen.
        if (!readiest || CooldownLeft(run, person) < CooldownLeft(run, *readiest)) readiest = &person;
    }
    return readiest;
}

/// Experience earned since that reading, with what went into new levels.
int ExperienceSince(int level, int xp) {
    int earned = GameState::Xp - xp;
    const int reached = GameState::Level;
    // XpForNext goes by the current level, so the level is set back and climbs again, adding the
    // cost of each step, until it is where it was. From level 2 with 90 XP to level 3 with 15,
    // where level 2 costs 100, that is 15 - 90 + 100 = 25. Nothing may suspend in between, or
    // other code would see the lowered level.
    for (GameState::Level = level; GameState::Level < reached; ++GameState::Level) earned += GameState::XpForNext();
    return earned;
}

/// So that an influencer has nothing to run from.
void QuietenStreet(Vec3 around) {
    // The stun wears off, so this belongs right before the scene that needs it, after any long
    // wait.
    for (Enemy& enemy : Enemy::All) {
        if (enemy.IsDead() || Distance(enemy.Position(), around) > StreetRange) continue;
        enemy.Stun(QuietSeconds);
        enemy.SetState(Enemy::S::Patrola);
    }
}

// Changes the setting and leaves it so; the horns are counted on the player's model only after
// Apply has run.
bool ShowsHorns(bool enabled) {
    Horns::SetEnabled(enabled);
    Horns::Apply(Player().Anim.Get());
    return CountShown(*Player().Anim->model, "Rogovi") > 0;
}

}  // namespace

Routine CarsAndSigns(PlaytestRunner& run) {
    std::vector<size_t> bodies;
    for (const Ref<MeshDrawable>& part : InScene<MeshDrawable>()) {
        if (part->Owner().Name() == "karoserija") bodies.push_back(VertexCount(*part));
    }
    // The smallest body decides, so a single plain car fails the check however round the others
    // are. The minimum of an empty range is undefined, hence the 0.
    const size_t plainest = bodies.empty() ? 0 : std::ranges::min(bodies);
    run.Check("Auta su zaobljeni 3D modeli (ne kocke)", bodies.size() > 9 && plainest > 300,
              fmt::format("{} vozila, {}+ tačaka", bodies.size(), plainest));
    run.Check("Prodavnice imaju natpise",
              InScene<TextMesh>([](const TextMesh& text) { return text.Owner().Name() == "natpis"; }).size() > 3);
    // Nothing here waits, but a co_return is what makes the function a coroutine, as the list of
    // stretches needs.
    co_return;
}

Routine PetCatAndStartlePigeon(PlaytestRunner& run) {
    run.Check("Životinje postoje (mačke, psi, golubovi, jeleni)",
              CountOf(Species::Macka) >= 5 && CountOf(Species::Pas) > 0 && CountOf(Species::Golub) > 9 &&
                  CountOf(Species::Jelen) > 0,
              fmt::format("{} životinja", Animal::AllAnimals.Count()));
    if (Animal* cat = FirstCat()) {
        // Takes 30 off the maximum so that there is room for healing to show: with a maximum of
        // 100 it starts from 70.
        const float hurt = GameState::Health = GameState::MaxHealth() - 30;
        cat->Interact(Player());
        run.Check("Maženje mačke vraća zdravlje", GameState::Health > hurt, Fixed(GameState::Health - hurt, 0) + " HP");
    }
    const Ref<Animal> pigeon = Animal::AllAnimals.Find(
        [](const Animal& animal) { return animal.kind == Species::Golub && !animal.Flying() && !animal.Away(); });
    // With every pigeon in the air or away, the startling is left out of the report.
    if (!pigeon) co_return;
    co_await Teleport(pigeon->Position() + Vec3(1.5f, 0.1f, 0));
    co_await Seconds(0.4f);
    run.Check("Golub odleti kad priđeš", pigeon->Flying());
}

Routine YoungAnimalsAndModels(PlaytestRunner& run) {
    const bool hasKitten = Animal::AllAnimals.Find(
        [](const Animal& animal) { return animal.kind == Species::Macka && animal.IsYoung() && animal.mother; });
    const int young = Animal::AllAnimals.Count([](const Animal& animal) { return animal.IsYoung(); });
    run.Check("Nove životinje: zečevi, mačići, lane", CountOf(Species::Zec) > 0 && hasKitten,
              fmt::format("{} zečeva, {} mladunaca", CountOf(Species::Zec), young));
    CheckCatModel(run, FirstCat());
    co_return;
}

Routine WatchDancer(PlaytestRunner& run) {
    run.Check("Prolaznici postoje (obični, jutjuberi, tiktokeri)",
              CountOf(Role::Prolaznik) >= 5 && CountOf(Role::Jutjuber) > 0 && CountOf(Role::Tiktoker) > 0,
              fmt::format("{} prolaznika", Pedestrian::All.Count()));
    const Ref<Pedestrian> dancer = First(Role::Tiktoker);
    if (!dancer) co_return;
    QuietenStreet(dancer->Position());
    dancer->StartDance(3);
    co_await Seconds(0.8f);
    // The skeleton may be absent, so both the check and its text test it before reading the dance
    // weight.
    const auto& skeleton = dancer->anim->proc;
    // The tripod is sought from the dancer's parent, so one that stands beside the dancer is found
    // as well.
    run.Check(
        "Tiktoker pleše uz stativ",
        dancer->Dancing() && skeleton && skeleton->dance > 0.3f && CountShown(*dancer->Owner().Parent(), "stativ") > 0,
        "ples " + (skeleton ? Fixed(skeleton->dance, 2) : "-"));
}

Routine MeetBlogger(PlaytestRunner& run) {
    const Ref<Pedestrian> blogger = ReadiestBlogger(run);
    if (!blogger) co_return;
    // The wait comes before the street is quietened, for it can last up to 46 s and the stun only
    // 10.
    if (const double wait = CooldownLeft(run, *blogger); wait > 0) co_await Seconds(static_cast<float>(wait));
    QuietenStreet(blogger->Position());
    co_await Teleport(InFrontOf(*blogger, 3));
    run.Check("Jutjuber prepozna i snima Orvana",
              blogger->FilmingPlayer() && CountShown(blogger->Owner(), "telefon") > 0);
    // Read before the talk, as the talk may raise the level and with it change what the XP counter
    // shows.
    const int level = GameState::Level, xp = GameState::Xp;
    blogger->Talk(Player());
    const int earned = ExperienceSince(level, xp);
    run.Check("Snimanje vloga s jutjuberom daje iskustvo", GameState::Flag("vlog_" + blogger->handle) && earned > 0,
              fmt::format("+{} XP", earned));
}

Routine ApproachStar(PlaytestRunner& run) {
    const Ref<Pedestrian> star = Pedestrian::All.Find([](const Pedestrian& person) { return person.vip; });
    const std::vector<Ref<Bodyguard>> guards = InScene<Bodyguard>();
    run.Check("Internet zvijezda s obezbjeđenjem postoji", star && guards.size() == 3,
              fmt::format("{} tjelohranitelja", guards.size()));
    if (!star || guards.empty()) co_return;

    co_await Teleport(InFrontOf(*star, 3.2f));
    for (int frame = 0; frame < 40; ++frame) {
        // The direction is taken anew each frame, so the player keeps heading for a star who
        // moves. At 0.02 s a frame this is 0.05 m a step and 2 m in all, less whatever the guards
        // hold back.
        Player().cc->Move(Normalized(Flat(star->Position() - Player().Position())) * 2.5f * Clock::Delta());
        co_await NextFrame();
    }
    co_await Seconds(1.2f);
    run.Check("Obezbjeđenje ne da prići zvijezdi",
              std::ranges::any_of(guards, [](const Ref<Bodyguard>& guard) { return guard->Blocking(); }),
              fmt::format("udaljenost {} m", Fixed(DistanceTo(*star), 1)));
}

Routine WatchWalkers(PlaytestRunner& run) {
    const Ref<Pedestrian> walker = First(Role::Prolaznik);
    if (!walker) co_return;
    const Vec3 start = walker->Position();
    co_await Seconds(4);
    // Either sign is enough: someone moving at this moment, or the first walker having got more
    // than 1 m away in the 4 s. A walker who happens to pause does not fail the check alone.
    const bool anyWalks = Pedestrian::All.Find([](const Pedestrian& person) {
        return person.kind == Role::Prolaznik && Length(person.agent->Velocity()) > 0.3f;
    });
    run.Check("Prolaznici šetaju", anyWalks || Distance(start, walker->Position()) > 1);
}

Routine FacadesAndHorns(PlaytestRunner& run) {
    // Dark and lit windows are separate nodes, and either kind will do.
    run.Check(
        "Zgrade imaju prozore i detalje",
        CountShown(Scene::Root(), "Fasada_prozor_tamni") + CountShown(Scene::Root(), "Fasada_prozor_svjetlo") > 0);
    run.Check("Rogovi se mogu uključiti", ShowsHorns(true));
    // Comes second so that the stretch ends with the horns off.
    run.Check("Rogovi se mogu isključiti", !ShowsHorns(false));
    co_return;
}

}  // namespace mt::Script
