/*
 * Loads an animal's model, fits it to the length of its species and plays its clips to suit the
 * animal's state. Import returns null when there is no model or none of its parts has a mesh, so
 * its caller must be ready for that. Animate then picks a list of words from the state, plays the
 * first clip that matches one, and sets the pace of the clip from the speed.
 */
#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal_body.h"

namespace mt {
namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float SlowestWalk = 0.15f;
constexpr float SlowestPace = 0.6f, FastestPace = 2.2f;  ///< Of a clip; beyond the fastest the animal runs.

/// Words to look for in the names of the clips, the best first.
using Keywords = std::span<const std::string_view>;

constexpr std::string_view FlyWords[] = {"fly", "flap"};
// The later words are fallbacks: an animal with a walk clip but no faster one still runs on it,
// only at a quicker pace.
constexpr std::string_view RunWords[] = {"run", "gallop", "sprint", "trot", "walk"};
constexpr std::string_view WalkWords[] = {"walk", "trot", "run"};
constexpr std::string_view RestWords[] = {"sit", "lie", "sleep", "rest", "idle"};
constexpr std::string_view GrazeWords[] = {"eat", "graze", "idle"};
constexpr std::string_view IdleWords[] = {"idle", "stand", "breath"};

class ImportedBody final : public AnimalBody {
public:
    ImportedBody(Node& model, float walkSpeed) : _player(model.GetInChildren<ClipPlayer>()), _walkSpeed(walkSpeed) {}

    void Animate(const AnimalState& state, float /*dt*/, float /*playerDistance*/) override {
        if (!_player) return;
        PlayClip(KeywordsFor(state));
        // With a walking speed of 1.2, a speed of 0.6 gives half pace, raised to 0.6, and a speed
        // of 3 gives 2.5, cut to 2.2. A standing or resting clip plays at its own pace.
        _player->speed = state.speed > SlowestWalk ? Clamp(state.speed / _walkSpeed, SlowestPace, FastestPace) : 1;
    }

    bool IsImported() const override { return true; }

private:
    // The order decides, since several of these can hold at once; flying comes first, whatever the
    // speed.
    Keywords KeywordsFor(const AnimalState& state) const {
        if (state.flying) return FlyWords;
        if (state.speed > _walkSpeed * FastestPace) return RunWords;
        if (state.speed > SlowestWalk) return WalkWords;
        if (state.resting) return RestWords;
        if (state.grazeT > 0) return GrazeWords;
        return IdleWords;
    }

    // When no word matches, the current clip plays on. A clip that is already current is left
    // alone, so calling this in every frame does not restart its fade.
    void PlayClip(Keywords keywords) {
        for (const std::string_view word : keywords) {
            const AnimationClip* clip = _player->FindClip(word);
            if (!clip) continue;
            if (clip != _player->Current()) _player->CrossFade(*clip, FadeSeconds);
            return;
        }
    }

    Ref<ClipPlayer> _player;
    float _walkSpeed;
};

Bounds WorldBoundsOf(Node& model) {
    Bounds bounds;
    for (const Drawable* drawable : model.GetAllInChildren<Drawable>()) bounds.Include(drawable->WorldBounds());
    return bounds;
}

/// Scales the model to that length and stands it on its parent's origin.
void Fit(Node& model, float length) {
    // Measured along the world's axes, so that the way the animal happens to face does not change its size.
    model.SetRotation({});
    const Node& root = *model.Parent();
    // Dividing by the parent's scale keeps a small animal small: at a parent scale of 0.5, a world
    // extent of 1 counts as 2, and the fitted model ends up half the species' length.
    const Vec3 extent = WorldBoundsOf(model).Size() / std::max(root.Scale().x, 0.0001f);
    model.SetLocalScale(model.LocalScale() * (length / std::max({extent.x, extent.z, 0.001f})));
    // The bounds are measured again, because the new scale has moved the lowest point.
    model.Translate(Axis::Up * (root.Position().y - WorldBoundsOf(model).min.y));
    model.SetLocalRotation({});
}

}  // namespace

std::unique_ptr<AnimalBody> AnimalBody::Import(Node& root, AnimalKind kind) {
    const Species& species = SpeciesOf(kind);
    const ModelPtr source = LoadModel(fmt::format("Zivotinje/{}", species.name));
    if (!source || std::ranges::none_of(source->parts, [](const Model::Part& part) { return part.mesh != nullptr; })) {
        return nullptr;
    }
    Node& model = Instantiate(source, root, "model");
    Fit(model, species.length);
    return std::make_unique<ImportedBody>(model, species.walkSpeed);
}

}  // namespace mt
