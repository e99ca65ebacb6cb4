#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace mt {

/// What an enemy's type makes of him. The defaults are a plain guard's.
struct EnemyStats {
    std::string kind = "Stražar";
    std::string modelName = "Strazar";
    float maxHp = 100;
    float damage = 14;  ///< Of one blow; shots and slams are measured from it.
    float chaseSpeed = 4.2f;
    float fireResist = 0;  ///< The share of explosions and burning that he shrugs off.
    float xpReward = 40;
    float SightRange = 13;
    float shotInterval = 0;  ///< Seconds; 0 for one who does not shoot.
    float size = 1;
    bool boss = false;
    bool police = false;
    bool hunter = false;  ///< Sent by the law for the bounty.
    bool canRetreat = true;
    bool roams = false;  ///< Follows the player beyond any navigation mesh.
    Color tint = Colors::Clear;
};

/// Gives the enemy what his type makes of him, and leaves alone what the type does not name: a second type adds to
/// the first. Health and damage grow with the player's level. An unknown type is a plain guard of that name.
void ApplyType(EnemyStats& stats, std::string_view type, int playerLevel);

}  // namespace mt
