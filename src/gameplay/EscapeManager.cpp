/*
 * Holds one value and no history: a change overwrites the previous popup, so closing one does not
 * bring back another.
 */
#include "gameplay/EscapeManager.h"

#include "platform/object/EnumRegistry.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

template <class B>
void EscapeManager::Reflect(B& t) {
    t.Field("currentPopup", &EscapeManager::currentPopup);
}

namespace {
const bool registered = RegisterType<EscapeManager, Behaviour>("EscapeManager");
// A value added to CurrentPopup needs its row here to be known by name.
const bool popups =
    EnumRegistry::Get().Register<CurrentPopup>({{"GamePlay", CurrentPopup::GamePlay},
                                                {"Setting", CurrentPopup::Setting},
                                                {"PopupRate", CurrentPopup::PopupRate}});
}  // namespace

void EscapeManager::ChangeCurrentPopup(CurrentPopup popup) {
    currentPopup = popup;
}

}  // namespace pr
