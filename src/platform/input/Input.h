#pragma once
#include <deque>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/object/Math.h"

namespace pr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // reference-screen pixels, origin bottom-left, y up
    TouchPhase phase = TouchPhase::Began;
};

// Raw input events as hosts and tests inject them; they take effect at the next frame's sample.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, Key };
    Kind kind;
    Vec2 position;
    int finger = 0;
    KeyCode key = KeyCode::None;
};

// Pointer, touches and keys as seen by one frame. Positions are in pixels of the 1080×1920
// reference screen, origin bottom-left, y up. At most one press/release transition of the
// pointer (or of a finger) is applied per frame, so a down and an up queued together are seen
// in two frames.
class InputState {
  public:
    void Inject(const InputEvent& e) { queue_.push_back(e); }
    void Sample();  // start of frame
    void Clear();

    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    Vec2 pointerPosition() const { return position_; }
    // True when the primary pointer is driven by a touch (not a mouse).
    bool pointerIsTouch() const { return pointerIsTouch_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool keyDown(KeyCode k) const;

  private:
    bool ApplyPointer(const InputEvent& e, bool& transitioned);
    bool ApplyTouch(const InputEvent& e, std::vector<int>& transitioned);
    std::deque<InputEvent> queue_;
    bool down_ = false, held_ = false, up_ = false, pointerIsTouch_ = false;
    Vec2 position_;
    std::vector<Touch> touches_;
    std::vector<KeyCode> keys_;
};

// The current world's input, in the engine's style (Input::GetMouseButtonDown(0)).
namespace Input {
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vec2 mousePosition();
int touchCount();
Touch GetTouch(int index);
bool GetKeyDown(KeyCode key);
}  // namespace Input

}  // namespace pr
