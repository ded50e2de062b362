/*
 * Queued events become one frame's view of pointer, touches and keys when Sample runs. It drops
 * the last frame's presses and releases, then applies events in order until one has to wait for
 * the next frame. The held state and the position carry over between frames. The Input functions
 * read the current world's state, so a world must exist when they are called.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/object/World.h"

namespace pr {

// The position and the touch flag survive; a press held at this point ends without an up being
// reported.
void InputState::Clear() {
    queue_.clear();
    down_ = held_ = up_ = false;
    touches_.clear();
    keys_.clear();
}

// Returns false, with nothing changed, when the event must wait for the next frame. For a down and
// an up queued together, the first frame shows down and held, the second shows up and no longer
// held.
bool InputState::ApplyPointer(const InputEvent& e, bool& transitioned) {
    using K = InputEvent::Kind;
    bool isTouch = e.kind == K::TouchDown || e.kind == K::TouchMove || e.kind == K::TouchUp;
    if (isTouch && e.finger != 0) return true;  // only finger 0 drives the primary pointer
    bool press = e.kind == K::PointerDown || e.kind == K::TouchDown;
    bool release = e.kind == K::PointerUp || e.kind == K::TouchUp;
    if ((press || release) && transitioned) return false;
    if (press) {
        down_ = held_ = true;
        transitioned = true;
        pointerIsTouch_ = isTouch;
    } else if (release) {
        // A release with no press held reports no up, yet still uses the frame's one transition.
        if (held_) up_ = true;
        held_ = false;
        transitioned = true;
    }
    if (e.kind != K::PointerUp && e.kind != K::TouchUp) position_ = e.position;
    return true;
}

// For finger 0, ApplyPointer refuses a second transition before this runs, so no event is applied
// to the pointer and then refused here.
bool InputState::ApplyTouch(const InputEvent& e, std::vector<int>& transitioned) {
    using K = InputEvent::Kind;
    if (e.kind != K::TouchDown && e.kind != K::TouchMove && e.kind != K::TouchUp) return true;
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.finger; });
    bool seen = std::find(transitioned.begin(), transitioned.end(), e.finger) != transitioned.end();
    if (e.kind == K::TouchDown) {
        if (seen) return false;
        if (it == touches_.end()) touches_.push_back({e.finger, e.position, TouchPhase::Began});
        transitioned.push_back(e.finger);
    } else if (e.kind == K::TouchMove) {
        if (it != touches_.end()) {
            it->position = e.position;
            // A finger that lands and moves in one frame stays Began, so readers don't miss the
            // landing.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
    } else {
        if (seen) return false;
        if (it != touches_.end()) it->phase = TouchPhase::Ended;
        transitioned.push_back(e.finger);
    }
    return true;
}

void InputState::Sample() {
    down_ = up_ = false;
    keys_.clear();
    // Ended touches stayed listed for one frame so that readers could see them; the rest are
    // Stationary until a move arrives.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
    bool pointerTransitioned = false;
    std::vector<int> fingers;
    while (!queue_.empty()) {
        const InputEvent& e = queue_.front();
        // Keys have no limit per frame, but one queued behind a waiting pointer event waits with
        // it.
        if (e.kind == InputEvent::Kind::Key) {
            keys_.push_back(e.key);
            queue_.pop_front();
            continue;
        }
        // Stop at the first event that would be a second transition this frame.
        bool ok = ApplyPointer(e, pointerTransitioned) && ApplyTouch(e, fingers);
        if (!ok) break;
        queue_.pop_front();
    }
}

bool InputState::keyDown(KeyCode k) const {
    return std::find(keys_.begin(), keys_.end(), k) != keys_.end();
}

namespace Input {
namespace {
InputState& S() {
    return World::Current()->input();
}
}  // namespace
bool GetMouseButtonDown(int button) {
    return button == 0 && S().pointerDown();
}
bool GetMouseButton(int button) {
    return button == 0 && S().pointerHeld();
}
bool GetMouseButtonUp(int button) {
    return button == 0 && S().pointerUp();
}
Vec2 mousePosition() {
    return S().pointerPosition();
}
int touchCount() {
    return static_cast<int>(S().touches().size());
}
Touch GetTouch(int index) {
    auto& t = S().touches();
    // An index out of range gives a default Touch, whose phase is Began, so compare with
    // touchCount first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
bool GetKeyDown(KeyCode key) {
    return S().keyDown(key);
}
}  // namespace Input

}  // namespace pr
