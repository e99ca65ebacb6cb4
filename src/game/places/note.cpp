/*
 * Lays a thin sheet at the note's position and creates a usable there, whose callback shows the
 * text and pays experience once per uid.
 */
#include "game/places/note.h"

#include "game/core/flow/game_controller.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/geometry/builder.h"
#include "game/interface/hud/hud.h"

namespace mt {

void PlaceNote(Builder& builder, const NotePlan& note, int xp, std::string_view reason) {
    builder.Trim(Above(note.position, 0.01f), {0.22f, 0.01f, 0.3f}, "papir");
    // Owned strings are captured because the callback runs after PlaceNote has returned, when the
    // views may no longer be valid.
    const auto read = [text = std::string(note.text), flag = "procitano_" + std::string(note.uid), xp,
                       reason = std::string(reason)](PlayerController&) {
        if (Hud* hud = GameController::CurrentHud()) hud->ShowDocument(text);
        // insert yields true only for a flag not yet set, so rereading pays nothing.
        if (GameState::Flags.insert(flag).second) GameState::AddXp(xp, reason);
        return false;
    };
    Usable::Create(builder.Root(), note.uid, note.position, note.prompt, read);
}

}  // namespace mt
