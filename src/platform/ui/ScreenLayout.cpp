/*
 * Compares the screen's revision with the one last laid out and, when they differ, walks the
 * loaded scenes to move each root rect transform into the new column.
 */
#include "platform/ui/ScreenLayout.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace pr {

namespace {
// Roots of UI trees may sit below world objects; each is laid out in the screen's column.
void LayOut(GameObject& go, const Rect& column) {
    if (auto* rt = dynamic_cast<RectTransform*>(go.transform());
        rt && !dynamic_cast<const RectTransform*>(rt->parent())) {
        // Each root supplies its own old column, the one it was last placed in.
        rt->Reanchor(rt->rootFrame(), column);
        // The walk stops here because Reanchor carries the change on to the rect children.
        return;
    }
    for (auto& child : go.children()) LayOut(*child, column);
}
}  // namespace

// Starting from the current revision means Follow does nothing until the screen next changes.
ScreenLayout::ScreenLayout(World& world) : world_(world), revision_(Screen::revision()) {}

void ScreenLayout::BeginFrame() {
    Follow();
}

void ScreenLayout::Follow() {
    if (Screen::revision() != revision_) Apply();
}

void ScreenLayout::Apply() {
    revision_ = Screen::revision();
    const Rect column = Screen::fit().layout;
    for (Scene* scene : world_.scenes().loaded())
        for (auto& root : scene->roots()) LayOut(*root, column);
}

}  // namespace pr
