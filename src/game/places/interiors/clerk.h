#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "game/core/interaction/interactable.h"

namespace mt {

class CharacterAnim;

/// Somebody who stands in one spot and can be talked to: staff, a guest, a giver of jobs. The body and the name tag
/// are made on the first frame, so the creator may change any field until then.
class Clerk : public Interactable {
public:
    using Talk = std::function<void(PlayerController&)>;

    /// The pose is the world's. Takes two draws from `Random`, for clothes and hair.
    static Clerk& Create(Node& parent, Vec3 position, float yaw, std::string_view title, std::string_view prompt,
                         Talk talk, bool female = false);

    std::string Prompt() const override { return prompt; }
    Vec3 Point() const override;
    void Interact(PlayerController& player) override;

    std::string title;   ///< Without one there is no name tag.
    std::string marker;  ///< Stands before the title.
    std::string prompt = "Razgovaraj";
    std::string model = "Mirza";
    Color cloth = Colors::White;
    Color hair = Colors::White;
    Color tagColor{0.9f, 0.95f, 1};
    bool chatting = false;  ///< Busy talking: turns to the player only when spoken to.
    Talk onTalk;

private:
    void Start() override;
    void Update() override;
    /// Turns by that share of the way.
    void FaceTo(Vec3 point, float share = 1);

    Ref<CharacterAnim> _anim;
};

}  // namespace mt
