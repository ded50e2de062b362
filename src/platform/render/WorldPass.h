#pragma once
// The world's renderers in drawing order: by sortingOrder, then by scene order (a pre-order
// walk of each loaded scene's tree, the surviving objects' scene last). Only enabled
// renderers of active, live objects that are not being destroyed take part; UI trees (objects
// with a Canvas) are left to the UI pass.
//
// Sprite renderers, line renderers and particle systems are built in; another kind of world
// renderer joins through Register.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/render/WorldView.h"

namespace pr {

class Component;
class GameObject;
class Renderer;
class World;

class WorldPass {
  public:
    struct Kind {
        std::function<bool(const Component&)> matches;
        std::function<int(const Component&)> sortingOrder;
        std::function<void(Component&, Renderer&, const WorldView&)> draw;
    };
    struct Item {
        int sortingOrder = 0;
        Component* component = nullptr;
        std::size_t kind = 0;  // index into the registered kinds
    };

    // Adds a kind of world renderer; call at start-up (a static registration object is fine).
    template <class T>
    static bool Register(int (*sortingOrder)(const T&),
                         void (*draw)(T&, Renderer&, const WorldView&)) {
        Kinds().push_back(
            {[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
             [sortingOrder](const Component& c) { return sortingOrder(static_cast<const T&>(c)); },
             [draw](Component& c, Renderer& r, const WorldView& v) {
                 draw(static_cast<T&>(c), r, v);
             }});
        return true;
    }

    // Gathers and sorts the items of every loaded scene.
    const std::vector<Item>& Collect(World& world);
    void Draw(Renderer& renderer, const WorldView& view);
    const std::vector<Item>& items() const { return items_; }

  private:
    static std::vector<Kind>& Kinds();
    void Walk(GameObject* go);

    std::vector<Item> items_;
};

}  // namespace pr
