#pragma once
// SDL's mouse, touch and key events as the engine's input events. Positions come out in
// reference pixels, origin bottom-left, y up. With the renderer's logical size set, SDL has
// already mapped mouse positions to canvas pixels (y down) and finger positions to 0..1
// across the canvas, bars excluded; only the y flip and the finger scale are left.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/input/Input.h"

namespace pr {

class WindowInput {
  public:
    // The pointer or key event for an SDL event; nothing for events the game does not take
    // (other buttons, mouse events that SDL made up from touches, unknown keys).
    std::optional<InputEvent> Translate(const SDL_Event& e);

    static KeyCode KeyOf(SDL_Keycode key);
    // Fingers currently down.
    int fingersDown() const;

  private:
    // Engine finger ids are small: the lowest free slot, so the first finger down is 0.
    int SlotFor(SDL_FingerID id);
    int Release(SDL_FingerID id);
    std::vector<std::optional<SDL_FingerID>> slots_;
};

}  // namespace pr
