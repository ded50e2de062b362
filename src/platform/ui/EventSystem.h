#pragma once
#include <string>
#include <vector>

#include "platform/object/Math.h"
#include "platform/object/Module.h"
#include "platform/object/Ref.h"

namespace pr {

class Button;
class Canvas;
class GameObject;
class Graphic;
class InputField;

// Routes the pointer to the UI: finds the topmost graphic under a point, presses and clicks
// buttons (a click is a press and a release over the same button), focuses input fields and
// feeds them the host's text input. Runs at the start of each frame, before the behaviours.
class EventSystem : public Module {
  public:
    void BeginFrame() override;

    // The topmost active graphic that catches the pointer at a reference-screen point.
    static Graphic* Raycast(Vec2 screen);
    // Whether the pointer (or touch) at that point is over a UI element.
    static bool IsPointerOverUI(Vec2 screen);
    // Every active UI graphic in drawing order (back to front).
    static std::vector<Graphic*> DrawOrder();

    void TypeText(const std::string& utf8) { typed_ += utf8; }
    void PressBackspace() { ++backspaces_; }
    void PressReturn() { returnPressed_ = true; }
    InputField* focused() const { return focused_.get(); }

    static EventSystem* current();

  private:
    Ref<Button> pressed_;
    Ref<InputField> focused_;
    std::string typed_;
    int backspaces_ = 0;
    bool returnPressed_ = false;
};

}  // namespace pr
