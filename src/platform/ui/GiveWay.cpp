/*
 * Switches off the enabled graphics of an object's subtree while another object is active, then
 * switches those same ones back on. The hidden_ list is also the state: a graphic that was already
 * disabled never enters it and so stays off afterwards.
 */
#include "platform/ui/GiveWay.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"

namespace pr {

void GiveWay::LateUpdate() {
    const bool shown = other && other->activeInHierarchy();
    if (shown && hidden_.empty())
        Hide(*gameObject());
    else if (!shown && !hidden_.empty())
        Show();
}

void GiveWay::OnDisable() {
    Show();
}

void GiveWay::Hide(GameObject& go) {
    for (auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
            g->SetEnabled(false);
            hidden_.emplace_back(g);
        }
    for (auto& child : go.children()) Hide(*child);
}

void GiveWay::Show() {
    for (auto& g : hidden_)
        if (g) g->SetEnabled(true);
    hidden_.clear();
}

}  // namespace pr
