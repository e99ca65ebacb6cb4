/*
 * Keeps one glowing sign over each living enemy, reusing signs from frame to frame, making more
 * when they run out and destroying the surplus.
 */
#include "game/characters/powers/enemy_markers.h"

#include "engine/base/text.h"
#include "engine/graphics/light.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene.h"
#include "game/characters/body/billboard.h"
#include "game/characters/enemies/enemy.h"

namespace mt {
namespace {

constexpr float SignHeight = 2.9f;

TextMesh& MakeSign() {
    TextMesh& sign = Billboard::AddLabel(Scene::Root(), "oznaka", {},
                                         {.characterSize = 0.06f, .fontSize = 48, .color = {0.4f, 0.9f, 1}});
    sign.Owner().Add<Light>(LightSettings{.color = {0.3f, 0.8f, 1}, .intensity = 4, .range = 3});
    return sign;
}

}  // namespace

void EnemyMarkers::Update() {
    size_t used = 0;
    for (const Enemy& enemy : Enemy::All) {
        if (enemy.IsDead()) continue;
        if (used == _signs.size()) _signs.emplace_back(MakeSign());
        // Signs go by order, not by enemy: when one dies, those after him move up a sign, so text
        // and position are written anew each time.
        TextMesh& sign = *_signs[used++];
        sign.text = fmt::format("▼ {} HP · {}", Text::Fixed(enemy.hp, 0), Enemy::NameOf(enemy.state));
        sign.Owner().SetPosition(Above(enemy.Position(), SignHeight));
    }
    KeepFirst(used);
}

void EnemyMarkers::KeepFirst(size_t count) {
    // The nodes hang under the scene's root, so dropping the reference alone would leave the sign
    // standing.
    for (; _signs.size() > count; _signs.pop_back()) _signs.back()->Owner().Destroy();
}

}  // namespace mt
