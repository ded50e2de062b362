/*
 * Turns a frame's pointer and keyboard input into button clicks and text edits. DrawOrder lists
 * the graphics back to front, Raycast walks that list from its end to find the topmost hit, and
 * BeginFrame uses it once for a press and again for a release. Text, backspaces and Return are
 * queued by the host and used up by the next BeginFrame.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace pr {

namespace {
// Adds a parent's graphics before its children's, so children draw on top and are hit first. An
// inactive object drops its whole subtree, while a disabled graphic drops only itself.
void Collect(GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    for (auto& ch : go->children()) Collect(ch.get(), out);
}

// Looks at the object itself first, then its ancestors, passing over components that are disabled.
// A null start gives null.
template <class T>
T* FindUp(GameObject* go) {
    for (; go; go = go->parent())
        if (auto* t = go->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}
}  // namespace

std::vector<Graphic*> EventSystem::DrawOrder() {
    std::vector<Canvas*> canvases;
    for (Behaviour* b : World::Current()->behaviours())
        if (auto* c = dynamic_cast<Canvas*>(b);
            c && c->isActiveAndEnabled() && !c->pendingDestroy()) {
            // A canvas inside another canvas draws as part of it.
            GameObject* p = c->gameObject()->parent();
            // The nested canvas is reached by Collect from the outer one, so its own sortingOrder
            // has no effect; listing it here too would draw its graphics twice.
            if (p && FindUp<Canvas>(p)) continue;
            canvases.push_back(c);
        }
    // A stable sort keeps canvases of equal sortingOrder in the order the world lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : canvases) Collect(c->gameObject(), out);
    return out;
}

Graphic* EventSystem::Raycast(Vec2 screen) {
    std::vector<Graphic*> order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ContainsWorldPoint(screen)) return g;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(Vec2 screen) {
    return Raycast(screen) != nullptr;
}

EventSystem* EventSystem::current() {
    World* w = World::Current();
    return w ? w->GetModule<EventSystem>() : nullptr;
}

void EventSystem::BeginFrame() {
    InputState& in = World::Current()->input();
    // The press is handled before the release, so a tap that starts and ends within one frame
    // still clicks.
    if (in.pointerDown()) {
        Graphic* hit = Raycast(in.pointerPosition());
        GameObject* go = hit ? hit->gameObject() : nullptr;
        // The hit is often a label or picture inside the button, hence the search upwards.
        Button* b = FindUp<Button>(go);
        pressed_ = b && b->interactable ? b : nullptr;
        if (pressed_) pressed_->pressed = true;
        InputField* field = FindUp<InputField>(go);
        // A press anywhere else, empty space included, ends the edit; a press on the same field
        // leaves it running.
        if (focused_ && focused_.get() != field) focused_->EndEdit();
        focused_ = field;
        if (field) field->focused = true;
    }
    if (in.pointerUp() && pressed_) {
        Button* b = pressed_.get();
        b->pressed = false;
        // The press is over before Click runs, and also when the release lands elsewhere and
        // nothing is clicked.
        pressed_ = nullptr;
        Graphic* hit = Raycast(in.pointerPosition());
        if (hit && FindUp<Button>(hit->gameObject()) == b) b->Click();
    }
    if (InputField* f = focused_.get()) {
        // Text goes in before the backspaces, and Return comes last so the finished edit includes
        // this frame's input.
        if (!typed_.empty()) f->Type(typed_);
        for (int i = 0; i < backspaces_; ++i) f->Backspace();
        if (returnPressed_) {
            f->EndEdit();
            focused_ = nullptr;
        }
    }
    // Emptied even with no field focused, so stray keys don't turn up in a field focused later.
    typed_.clear();
    backspaces_ = 0;
    returnPressed_ = false;
}

}  // namespace pr
