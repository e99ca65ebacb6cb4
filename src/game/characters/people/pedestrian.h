#pragma once

// A `Pedestrian` is one of a town's crowd. Its creator sets its fields; it builds its body in its first frame. Left in
// peace it strolls round its home, and in every frame the first of these that applies takes over:
//
//   the player's car       it is knocked down (Pao) or jumps aside (Bijeg)
//   a blast or a fight     it runs (Bijeg), or as an influencer films from a distance (SnimaOpasnost)
//   the player on foot     an influencer recognises and films him (SnimaIgraca)
//
// crowd.cpp says who appears where, pedestrian.cpp holds the body, pedestrian_mind.cpp the modes, and
// pedestrian_talk.cpp what it says.

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/registry.h"
#include "game/characters/body/distance_culling.h"
#include "game/characters/body/npc_base.h"
#include "game/characters/people/pedestrian_props.h"
#include "game/core/interaction/interactable.h"

namespace mt {

class Drivable;
class TextMesh;

class Pedestrian : public NpcBase {
public:
    enum class Kind {
        Prolaznik,  ///< An ordinary passer-by.
        Jutjuber,   ///< A vlogger.
        Tiktoker,   ///< A dancer.
    };

    static inline Registry<Pedestrian> All;
    /// Game time before which no passer-by's shout reaches the HUD again.
    static inline double NextHudShout = 0;
    /// The last blast or shot that `Bang` told of, and its game time.
    static inline Vec3 LastBang{0, 0, 0};
    static inline double LastBangTime = -std::numeric_limits<double>::infinity();

    /// With random looks, at a position in the world.
    static Pedestrian& Create(Node& parent, Vec3 position, Kind kind);
    /// The hub's crowd, and the star with his guards. The hub's navigation mesh must be baked.
    static void PopulateWorld(Node& parent);
    /// Something exploded there; it frightens those nearby for a few seconds.
    static void Bang(Vec3 point);

    Kind kind = Kind::Prolaznik;
    std::string handle;  ///< An influencer's name. Those who share one share its reward.
    bool male = true;
    bool phoneUser = false;
    bool bagCarrier = false;
    bool vip = false;  ///< The star.
    Color cloth = Colors::White;
    Color hair = Colors::White;
    Vec3 home;

    bool Dancing() const { return _m == M::Ples; }
    bool FilmingPlayer() const { return _m == M::SnimaIgraca; }
    bool KnockedDown() const { return _m == M::Pao; }
    bool Fleeing() const { return _m == M::Bijeg; }
    bool IsInfluencer() const { return kind != Kind::Prolaznik; }
    /// The speaker's name in the HUD.
    std::string Who() const;

    /// In the speech bubble, and with `toHud` among the player's messages too.
    void Say(std::string_view text, float seconds, bool toHud = false);
    /// Stands still for that long, unless something happens.
    void Hold(float seconds);
    /// Only a dancer does.
    void StartDance(float seconds);
    std::string Prompt() const;
    void Talk(PlayerController& visitor);

private:
    enum class M { Hodanje, Cekanje, Bijeg, SnimaIgraca, SnimaOpasnost, Ples, Pao, Razgovor };

    static void SpawnStar(Node& root);

    void OnEnable() override { All.Add(*this); }
    void OnDisable() override { All.Remove(*this); }
    void OnDestroy() override { _props.DestroyTripod(); }
    void Start() override;
    void Update() override;

    void BuildBody();
    void PlaceProps();
    /// Eases the arms toward what the mode asks for, and animates.
    void Finish(float dt);
    float FilmGoal() const;

    /// Waits for the bubble to clear. Few of a crowd's shouts reach the HUD.
    void Shout(std::string_view text);
    void GreetAsStar();
    void GreetAsVlogger();
    void GreetAsDancer(PlayerController& visitor);
    void GreetAsPasserBy();

    /// `seconds` is how long a timed mode lasts.
    void SetMode(M mode, float seconds = 0);
    void Think(float dt);
    /// False when the car is no threat.
    bool ReactToCar(const Drivable& car);
    void KnockDown(Vec3 away, float speed);
    std::optional<Vec3> FindDanger() const;
    void ReactToDanger(Vec3 danger);
    void RunTo(Vec3 point, float slack, float speed);
    void NoticePlayer();
    void FollowMode();
    void Wander();
    void Arrive();

    M _m = M::Cekanje;
    float _timer = 0;  ///< What is left of a timed mode.
    float _noticeCd = 0;
    float _bubbleT = 0;
    float _film = 0;
    float _dance = 0;
    Vec3 _filmTarget;
    Vec3 _tripodPos;
    PedestrianProps _props;
    Ref<TextMesh> _bubble;
    DistanceCulling _culling{{.range = 75, .rangeOnMobile = 45, .shortestInterval = 0.5f, .longestInterval = 0.7f}};
};

/// What the player addresses a pedestrian through.
class PedestrianTalk : public Interactable {
public:
    explicit PedestrianTalk(Pedestrian& pedestrian) : ped(pedestrian) {}

    Ref<Pedestrian> ped;

    bool CanInteract() const override;
    std::string Prompt() const override;
    Vec3 Point() const override;
    void Interact(PlayerController& player) override;
};

}  // namespace mt
