/*
 * Gives a shared panel the text of the current play mode whenever it is enabled.
 */
#include "gameplay/ModePanelLabel.h"

#include "gameplay/GamePlayManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace pr {

void ModePanelLabel::OnEnable() {
    Text* label = gameObject()->GetComponent<Text>();
    GamePlayManager* screen = GamePlayManager::Instance();
    if (!label || !screen) return;
    // Saved once, before the first overwrite; a later save would take a mode's text for the
    // scene's own.
    if (!haveSceneText_) {
        sceneText_ = label->text;
        haveSceneText_ = true;
    }
    const auto mode = static_cast<std::size_t>(screen->gameMode);
    const bool own = mode < textByMode.size() && !textByMode[mode].empty();
    label->text = own ? textByMode[mode] : sceneText_;
}

namespace {
const bool registered = RegisterType<ModePanelLabel, Behaviour>("ModePanelLabel");
}  // namespace

}  // namespace pr
