#include "puzzles/search/CheckMask.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/search/GlassAnswer.h"
#include "puzzles/search/MoveGlass.h"

namespace pr {

namespace {
const bool registered = RegisterType<CheckMask, Behaviour>("CheckMask");
}

void CheckMask::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->gameObject()) return;
    GameObject* object = other->gameObject();
    under_.emplace_back(object);
    GlassAnswer::Touched(object);
}

void CheckMask::OnTriggerExit2D(Collider2D* other) {
    if (!other) return;
    GameObject* object = other->gameObject();
    std::erase_if(under_, [&](const Ref<GameObject>& o) { return !o || o.get() == object; });
}

// The glass is let go at the release of a press it followed: one that began while the level
// was playing and not over the UI (MoveGlass ignores those).
void CheckMask::Update() {
    PlayScreen* screen = PlayScreen::Current();
    const bool playing =
        screen && screen->gameState == GameState::Playing &&
        (screen->gameMode == GameMode::Search || screen->gameMode == GameMode::Xray);
    if (!playing) {
        held_ = false;
        return;
    }
    if (Input::GetMouseButtonDown(0)) held_ = !MoveGlass::PressOverUI();
    if (!Input::GetMouseButtonUp(0) || !held_) return;
    held_ = false;
    std::vector<GameObject*> under;
    for (const Ref<GameObject>& o : under_)
        if (o && o->activeInHierarchy()) under.push_back(o.get());
    GlassAnswer::LetGo(under);
}

}  // namespace pr
