/*
 * Runs one draggable item from press to win or return. A press near enough sets move, Drag then
 * follows the finger while the button is held, and SuccessTest measures the distance to the goal
 * in those same frames. A release before success sends the item home through Dropped. Once a win
 * is decided, succeeded_ closes the input for good. The shake and return tweens are killed where
 * they would clash with a newer motion.
 */
#include "puzzles/drag/ItemDrag.h"

#include <string>

#include "platform/base/Debug.h"
#include "platform/input/Input.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "puzzles/Feedback.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/drag/PlayArea.h"

namespace pr {

template <class B>
void ItemDrag::Reflect(B& t) {
    t.Field("smoothFollow", &ItemDrag::smoothFollow)
        .Field("_cameraPos", &ItemDrag::_cameraPos)
        .Field("_objLastPost", &ItemDrag::_objLastPost)
        .Field("vector", &ItemDrag::vector)
        .Field("move", &ItemDrag::move)
        .Field("distance", &ItemDrag::distance)
        .Field("vectorDistance", &ItemDrag::vectorDistance)
        .Field("decoy", &ItemDrag::decoy);
    t.Operation("CallAnimShake", &ItemDrag::CallAnimShake);
}

namespace {

const bool registered = RegisterType<ItemDrag, Behaviour>("ItemDrag");

constexpr float kSnapDistance = 1.5f;
constexpr float kMoveOutDistance = 2.5f;
// A wrong drop eases back to where the item started.
constexpr float kEaseBack = 0.3f;

}  // namespace

void ItemDrag::Awake() {
    m_Tranform = transform();
}

void ItemDrag::Start() {
    _camera = Camera::main();
    distance = 1.5f;
    // Dropped returns the item here, so home_ is read before the first drag can move it.
    home_ = transform()->position();
    InvokeRepeating("CallAnimShake", 3, 6);
}

void ItemDrag::CallAnimShake() {
    if (move) return;
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameState != GameState::Playing) return;
    // A shake still running ends at its rest pose first, so two never add up.
    shake_.Kill(true);
    shake_ = Tween::ShakeRotation(transform(), 2, Vec3{0, 0, 10}, 5, 50, true);
}

bool ItemDrag::PointerWorld(Vec2& out) {
    if (!_camera) _camera = Camera::main();
    if (!_camera) return false;
    out = _camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    return true;
}

void ItemDrag::Update() {
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameMode != GameMode::Drag || screen->gameState != GameState::Playing)
        return;
    if (succeeded_) return;
    if (Input::GetMouseButtonDown(0))
        Press();
    else if (Input::GetMouseButton(0) && move)
        Drag();
    if (Input::GetMouseButtonUp(0)) {
        if (!move) return;
        move = false;
        Dropped();
    }
    // The goal is tested while the item is held: a release clears move first, so letting go never
    // wins by itself. A decoy stops here.
    if (!move || decoy) return;
    if (LevelManager* level = LevelManager::Live()) SuccessTest(*level);
}

// A drop that did not win (a winning item never comes here: it stops moving as it wins).
void ItemDrag::Dropped() {
    Feedback::Sound("drag_wrong.wav");
    back_.Kill();
    shake_.Kill(true);
    // The tween may outlive the item, so the callback checks a Ref instead of using this directly.
    Ref<ItemDrag> self(this);
    back_ = Tween::Move(transform(), home_, kEaseBack).OnComplete([self] {
        if (self) self->CallAnimShake();
    });
}

void ItemDrag::Press() {
    if (!PointerWorld(_cameraPos)) return;
    // The gap from finger to item is kept through the drag, so the item does not jump to the
    // finger. Item at (2, 1) and finger at (1.5, 1) give (0.5, 0); a finger at (3, 2) then aims
    // for (3.5, 2).
    vectorDistance = transform()->position().xy() - _cameraPos;
    Debug::Log("distance : " + std::to_string(vectorDistance.Length()));
    move = vectorDistance.Length() <= distance;
    if (!move) return;
    back_.Kill();  // an item caught on its way back is dragged from where it is
    // Following starts from the item's present place, not from the end of the last drag.
    _objLastPost = transform()->position().xy();
    Feedback::Sound("pick.wav");
    if (PlayScreen* screen = PlayScreen::Current()) screen->CheckHintTut();
}

void ItemDrag::Drag() {
    Vec2 finger;
    if (!PointerWorld(finger)) return;
    _cameraPos = ClampToPlayArea(finger + vectorDistance);
    vector = FollowStep(_objLastPost, _cameraPos, smoothFollow);
    transform()->SetPosition(Vec3{vector.x, vector.y, 0});
    _objLastPost = vector;
}

void ItemDrag::SuccessTest(LevelManager& level) {
    if (!level.posSuccessDrag) return;
    const Vec2 goal = level.posSuccessDrag->position().xy();
    const float d = Vec2::Distance(transform()->position().xy(), goal);
    if (level.moveOut) {
        // Moving out wins at 2.5 units or more; 2.4 keeps the drag going.
        if (d < kMoveOutDistance) return;
        move = false;
        succeeded_ = true;
        level.ShowSuccess();
        return;
    }
    if (d > kSnapDistance) return;
    // Clearing move stops Drag from pulling against the snap tween.
    move = false;
    succeeded_ = true;
    Feedback::Sound("drop.wav");
    Ref<LevelManager> target(&level);
    Tween::Move(transform(), Vec3{goal.x, goal.y, 0}, 0.25f).OnComplete([target] {
        // Another item may have won the level during the snap.
        PlayScreen* screen = target ? PlayScreen::Current() : nullptr;
        if (screen && screen->gameState == GameState::Playing) target->ShowSuccess();
    });
}

}  // namespace pr
