#pragma once
#include <functional>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/ui/Binding.h"

namespace pr {

// Clicked when the pointer goes down and up again over its rect (the topmost UI element
// under the pointer). A click runs the bindings from the scene file, then the listeners
// added in code. While pressed it shows slightly smaller.
class Button : public Behaviour {
  public:
    bool interactable = true;
    std::vector<Binding> onClick;

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs what a click runs (also used by automation).
    void Click();
    bool pressed = false;

    template <class B>
    static void Reflect(B& t) {
        t.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
        t.Operation("Click", &Button::Click);
    }

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace pr
