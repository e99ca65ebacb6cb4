#pragma once

// Every hostile character is an `Enemy`; its type only sets numbers and switches. Its creator configures it and may
// override any field before its first frame, when it builds its body. From then on it moves through these states:
//
//   Patrola -> Sumnja -> Potjera <-> Napad        he notices, gives chase, and strikes when close
//   Potjera -> Trazenje -> Povratak -> Patrola    he loses the player, searches, and goes back
//   any -> Povlacenje -> Potjera                  badly hurt, he backs off to heal
//
// Stun, burning and knock-back lie over every state. enemy.cpp holds his life and death, enemy_mind.cpp the states,
// and enemy_attacks.cpp what he does to the player.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/registry.h"
#include "game/characters/body/npc_base.h"
#include "game/characters/enemies/enemy_types.h"

namespace mt {

class TextMesh;

/// An enemy whom a level always has, until he is defeated. Positions are in the world.
struct EnemyPost {
    std::string_view uid;
    std::string_view type;  ///< Empty for a plain guard who does not grow with the player.
    std::vector<Vec3> patrol;
    std::string_view dropItem;
    std::optional<Vec3> start;  ///< If it is not the patrol's first point.
};

class Enemy : public NpcBase, public EnemyStats {
public:
    enum class S { Patrola, Sumnja, Potjera, Napad, Trazenje, Povratak, Povlacenje, Mrtav };

    static constexpr float SightCos = 0.45f;  ///< He sees about 63 degrees to either side.

    /// The dead stay in it for as long as their bodies lie.
    static inline Registry<Enemy> All;
    static inline Event<Enemy&> Died;

    /// Null for one who was defeated; what he dropped then lies at his post, unless it was taken.
    static Enemy* Place(Node& parent, const EnemyPost& post);
    /// The nearest living one who counts, if he is closer than `range`.
    static Enemy* Nearest(Vec3 position, float range, const std::function<bool(const Enemy&)>& counts = {});
    static bool AnyFighting();
    static std::string_view NameOf(S state);

    std::string uid;  ///< His defeat is remembered under it.
    std::string dropItem;
    std::string title;  ///< Shown in place of his type.
    std::vector<Vec3> patrol;
    float hp = 100;
    float awareness = 0;  ///< At 1 he is sure of the player.
    S state = S::Patrola;
    bool isTemp = false;  ///< His defeat is not remembered.

    Enemy& Configure(std::string_view type);

    bool IsDead() const { return state == S::Mrtav; }
    bool IsFighting() const { return state == S::Potjera || state == S::Napad; }

    // These do nothing to the dead, and are safe before his first frame.

    void TakeDamage(float amount, Vec3 from);
    void Stun(float seconds);
    void Burn(float seconds);
    void Knockback(Vec3 velocity);
    /// Sends him running to that place, unless he is stunned or the player cannot be seen.
    void Alert(Vec3 position);
    void LoseTarget();
    void SetState(S next);

private:
    /// What he knows of the player in this frame.
    struct Senses {
        float distance;
        bool sees;
        bool hears;
    };

    void OnEnable() override { All.Add(*this); }
    void OnDisable() override { All.Remove(*this); }
    void Start() override;
    void Update() override;

    void BuildBody();
    void ShowState();
    void Effects(float dt);
    void Die();
    void PayOut();
    void ReportToPolice(std::string_view crime, float heat, int minStars) const;

    void WaitOutStun(float dt);
    /// An officer takes notice of the player only while he is wanted. Returns what he then goes by.
    Senses FollowOrders(Senses senses);
    void Think(Senses senses, float dt);
    bool CanSee(float distance) const;
    bool CanHear(float distance) const;
    bool HasLineTo(Vec3 from, Vec3 to) const;
    void Patrol(Senses senses, float dt);
    void WalkRound(float dt);
    void Suspect(Senses senses, float dt);
    void Chase(Senses senses, float dt);
    void Fight(Senses senses, float dt);
    void Search(Senses senses, float dt);
    void Retreat(float dt);

    void AttackWhenReady(float interval, void (Enemy::*attack)());
    void Strike();
    void Shoot();
    void BossSlam(float dt);
    Routine Slam();

    Vec3 _last;  ///< Where he last knew the player to be, or where the last hit came from.
    Vec3 _knock;
    size_t _nextPoint = 0;
    float _wait = 0;
    float _timer = 0;  ///< Time in this state; in a chase, since he last knew where the player was.
    float _attackCd = 0;
    float _sinceSlam = 0;
    float _stunT = 0;
    float _burnT = 0;
    Ref<Node> _burnFx;
    Ref<TextMesh> _alert;
};

}  // namespace mt
