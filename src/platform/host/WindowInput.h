#pragma once
// SDL's mouse, touch and key events as the engine's input events. Positions come out in
// canvas units, origin bottom-left, y up. SDL gives mouse positions in window points and
// finger positions as 0..1 across the window; the mapping (set by the window host each frame
// from its renderer) takes them to output pixels, then through the canvas's viewport and scale.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/input/Input.h"

namespace pr {

// Window points to canvas units (y down). The default is a 1080 × 1920 window showing the
// reference canvas one to one.
struct WindowToCanvas {
    float windowW = 1080, windowH = 1920;  // window size in points
    float outputW = 1080, outputH = 1920;  // drawable size in pixels
    SDL_Rect viewport{0, 0, 1080, 1920};   // the canvas on the output
    float scale = 1;                       // output pixels per canvas unit

    SDL_FPoint FromPoints(float x, float y) const;
    SDL_FPoint FromFraction(float fx, float fy) const;
};

class WindowInput {
  public:
    void SetMapping(const WindowToCanvas& map) { map_ = map; }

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
    WindowToCanvas map_;
};

}  // namespace pr
