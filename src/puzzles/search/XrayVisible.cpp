/*
 * Each frame turns the distance between the item and the X-ray lens into the sprite's alpha. Start
 * finds the sprite if none was assigned; Update finds the lens once and keeps it in lens_.
 */
#include "puzzles/search/XrayVisible.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/search/CheckMask.h"

namespace pr {

namespace {
const bool registered = RegisterType<XrayVisible, Behaviour>("XrayVisible");
}

void XrayVisible::Start() {
    if (!sprite) sprite = GetComponent<SpriteRenderer>();
}

float XrayVisible::AlphaAt(float d) const {
    if (d <= reach) return 1;
    // A zero fade means a hard edge, and leaving here avoids dividing by it.
    if (fade <= 0) return 0;
    // With reach 0.9 and fade 0.6, a distance of 1.2 gives 1 - 0.3 / 0.6 = 0.5; beyond 1.5 the
    // item is invisible.
    return std::clamp(1 - (d - reach) / fade, 0.0f, 1.0f);
}

void XrayVisible::Update() {
    if (!sprite) return;
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameState != GameState::Playing) {
        sprite->color.a = 1;
        return;
    }
    GameObject* glass = screen->modeXray_Glass.get();
    if (!lens_ && glass) lens_ = glass->GetComponentInChildren<CheckMask>(true);
    const bool looking = glass && glass->activeInHierarchy() && lens_;
    const float d =
        looking ? Vec2::Distance(lens_->transform()->position().xy(), transform()->position().xy())
                : reach + fade;
    sprite->color.a = AlphaAt(d);
}

}  // namespace pr
