/*
 * Turns SDL mouse, touch and key events into the engine's input events. Translate sends a position
 * through the current WindowToCanvas, first to output pixels and then to canvas units, and
 * WorldView makes the final UI position from that. Each finger holds one slot number from its down
 * to its up, so events must be translated in the order they arrive.
 */
#include "platform/host/WindowInput.h"

#include <algorithm>

#include "platform/render/WorldView.h"

namespace pr {

namespace {
Vec2 Ui(SDL_FPoint canvas) {
    return WorldView::CanvasToUi(canvas);
}
}  // namespace

SDL_FPoint WindowToCanvas::FromFraction(float fx, float fy) const {
    // With outputW 540, viewport.x 0 and scale 0.5, a fraction of 0.5 is pixel 270 and canvas x
    // 540. The scale must not be zero.
    return {(fx * outputW - float(viewport.x)) / scale, (fy * outputH - float(viewport.y)) / scale};
}

SDL_FPoint WindowToCanvas::FromPoints(float x, float y) const {
    // Dividing by the window size gives a fraction, so an output with more pixels than the window
    // has points needs no case of its own. The floor of 1 avoids a division by zero.
    return FromFraction(x / std::max(1.0f, windowW), y / std::max(1.0f, windowH));
}

KeyCode WindowInput::KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_F12:
            return KeyCode::F12;
        default:
            return KeyCode::None;
    }
}

int WindowInput::fingersDown() const {
    return int(std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return s.has_value(); }));
}

// A known id keeps its slot; a new one takes the lowest empty slot. With fingers in 0 and 1,
// lifting the first frees 0 for the next finger while the other stays 1.
int WindowInput::SlotFor(SDL_FingerID id) {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == id) return int(i);
    auto free = std::find(slots_.begin(), slots_.end(), std::nullopt);
    if (free == slots_.end()) free = slots_.insert(slots_.end(), std::nullopt);
    *free = id;
    return int(free - slots_.begin());
}

int WindowInput::Release(SDL_FingerID id) {
    const int slot = SlotFor(id);
    // Emptied, not erased: erasing would renumber the fingers in later slots.
    slots_[slot].reset();
    return slot;
}

std::optional<InputEvent> WindowInput::Translate(const SDL_Event& e) {
    using K = InputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch already arrives as finger events, so its made-up mouse events would count it
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            return InputEvent{e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp,
                              Ui(map_.FromPoints(float(e.button.x), float(e.button.y)))};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            return InputEvent{K::PointerMove,
                              Ui(map_.FromPoints(float(e.motion.x), float(e.motion.y)))};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 p = Ui(map_.FromFraction(e.tfinger.x, e.tfinger.y));
            if (e.type == SDL_FINGERDOWN)
                return InputEvent{K::TouchDown, p, SlotFor(e.tfinger.fingerId)};
            if (e.type == SDL_FINGERUP)
                return InputEvent{K::TouchUp, p, Release(e.tfinger.fingerId)};
            // A move of a finger that went down before the window saw it is ignored.
            for (size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i] == e.tfinger.fingerId) return InputEvent{K::TouchMove, p, int(i)};
            break;
        }
        case SDL_KEYDOWN: {
            const KeyCode k = KeyOf(e.key.keysym.sym);
            // Only Backspace repeats while held; the other keys report their first press alone.
            if (k == KeyCode::None || (e.key.repeat && k != KeyCode::Backspace)) break;
            InputEvent ev{K::Key, {}};
            ev.key = k;
            return ev;
        }
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace pr
