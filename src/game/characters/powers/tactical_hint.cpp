/*
 * Picks one line of advice from the nearest enemy, the player's health and his energy.
 * `Powers::Analyze` tests its cases in order of urgency and returns at the first that fits, so
 * moving a case changes which advice wins.
 */
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/powers/powers.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"

namespace mt {
namespace {

constexpr float ThreatRange = 30;
constexpr float CloseRange = 4;
constexpr float CriticalHealth = 0.3f;

std::string HintWhenSafe() {
    const std::string objective = GameState::ActiveObjectiveText();
    return objective.empty() ? "Nema prijetnji u blizini." : "Nema prijetnji u blizini. Sljedeći korak: " + objective;
}

std::string HintWhenDying() {
    const bool hasMedicine =
        std::ranges::any_of(GameState::Inventory, [](const auto& held) { return ItemDB::Get(held.first).heal > 0; });
    return hasMedicine ? "Zdravlje je kritično — povuci se iza zaklona i iskoristi lijek iz inventara (TAB)."
                       : "Zdravlje je kritično — BRZINA (2) i bježi, pa se odmori u hali.";
}

}  // namespace

std::string Powers::Analyze() const {
    const Enemy* enemy = Enemy::Nearest(Position(), ThreatRange);
    if (!enemy) return HintWhenSafe();
    if (GameState::Health / GameState::MaxHealth() < CriticalHealth) return HintWhenDying();
    // The margin lets an enemy slightly above one blow count as nearly beaten: with an attack of
    // 20, up to 24 health.
    if (enemy->hp <= 1.2f * GameState::AttackDamage()) {
        return fmt::format("Stražar ima još malo zdravlja ({}). Jedan udarac ili vatrena kugla (Q) ga obara.",
                           Text::Fixed(enemy->hp, 0));
    }
    const float distance = Distance(Position(), enemy->Position());
    // The dot product is 1 when the enemy looks straight at the player and -1 when its back is
    // turned; at or below `SightCos`, he is outside its cone of sight.
    const bool facesAway = Dot(enemy->Owner().Forward(), Normalized(Position() - enemy->Position())) <= Enemy::SightCos;
    if (distance > CloseRange && facesAway) {
        return "Stražar te ne vidi. Čučni (CTRL) i obiđi ga s leđa — ili ga HAKUJ (1) i prođi neopaženo.";
    }
    if (distance < CloseRange && energy >= Cost("krug"))
        return "Previše je blizu — VATRENI KRUG (R) će ga odbaciti i zapaliti.";
    // Less than two fireballs' worth, 36 energy, since the last hint below counts on throwing two.
    if (energy < 2 * Cost("vatra")) return "Malo energije — HAKUJ (1) stražara da ga ometeš, pa udaraj dok je ometen.";
    return fmt::format("Stražar je na {} m. Dvije vatrene kugle (Q) i udarac ga obaraju; kreći se bočno dok gađaš.",
                       Text::Fixed(distance, 0));
}

}  // namespace mt
