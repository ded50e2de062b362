/*
 * Passes translated input events to the game unless a service overlay claims them. An event the
 * overlay takes is never injected, and false tells the host so.
 */
#include "platform/host/EventDelivery.h"

#include "platform/host/App.h"
#include "platform/render/ServiceOverlay.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/EventSystem.h"

namespace pr {

bool DeliverPointer(App& app, const InputEvent& ev) {
    if (Services* s = GameServices(); s && ServiceOverlay::TakesPointer(*s, ev)) return false;
    app.world().input().Inject(ev);
    return true;
}

bool DeliverKey(App& app, const InputEvent& ev, bool repeat) {
    if (Services* s = GameServices(); s && ServiceOverlay::TakesKey(*s)) return false;
    app.world().input().Inject(ev);
    EventSystem* es = app.world().GetModule<EventSystem>();
    // Runs for auto-repeats as well, so a held Backspace keeps acting, while Return below skips
    // them.
    if (ev.key == KeyCode::Backspace && es) es->PressBackspace();
    if (ev.key == KeyCode::Return && es && !repeat) es->PressReturn();
    return true;
}

void DeliverText(App& app, const char* text) {
    if (EventSystem* es = app.world().GetModule<EventSystem>()) es->TypeText(text);
}

}  // namespace pr
