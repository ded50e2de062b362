/*
 * Polls the pointer each frame and, on its first hit during play, latches the key, plays its sound
 * and starts the slide. Start has to run before Update, since it builds the layer mask that the
 * overlap query uses.
 */
#include "puzzles/scripted/KeyControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/object/EnumRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "puzzles/PlayScreen.h"

namespace pr {

namespace {

const bool keys = EnumRegistry::Get().Register<TypeKey>({{"Left", TypeKey::Left},
                                                         {"Right", TypeKey::Right},
                                                         {"Top", TypeKey::Top},
                                                         {"Bottom", TypeKey::Bottom}});
const bool registered = RegisterType<KeyControl, Behaviour>("KeyControl");

// Climbs the parent chain, so a collider on a child object counts as the key itself; a null hit
// gives false.
bool IsSelfOrBelow(const GameObject* hit, const GameObject* self) {
    for (; hit; hit = hit->parent())
        if (hit == self) return true;
    return false;
}

}  // namespace

void KeyControl::Start() {
    // The mask keeps the shift within 0 to 31; layer 8 gives 256.
    _layer = 1 << (gameObject()->layer & 31);
    _audioSource = GetComponent<AudioSource>();
}

void KeyControl::Update() {
    if (done) return;
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameState != GameState::Playing) return;
    if (PointerOnKey()) OnMouseDownEvent();
}

bool KeyControl::PointerOnKey() const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Vec2 at = cam->ScreenToWorldPoint(Input::mousePosition()).xy();
    // Goes through every overlap, so another collider at the same point can't hide this key.
    for (Collider2D* hit : Physics2D::OverlapPointAll(at, _layer))
        if (hit && IsSelfOrBelow(hit->gameObject(), gameObject())) return true;
    return false;
}

Vec2 KeyControl::SlideOf(TypeKey type) {
    switch (type) {
        case TypeKey::Left:
            return {-10, 0};
        case TypeKey::Right:
            return {10, 0};
        case TypeKey::Top:
            return {0, 10};
        case TypeKey::Bottom:
            return {0, -10};
    }
    return {};
}

void KeyControl::OnMouseDownEvent() {
    // Set before anything else, as it is what stops Update from starting a second slide.
    done = true;
    if (_audioSource) _audioSource->Play();
    const Vec3 from = transform()->position();
    const Vec2 to = from.xy() + SlideOf(typeKey);
    // A Left key at (3, 2) ends at (-7, 2); z goes to 0 whatever it was.
    Tween::Move(transform(), Vec3{to.x, to.y, 0}, 2);
}

}  // namespace pr
