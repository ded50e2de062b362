/*
 * Moves the glass after the pointer during play in the two glass modes. `Press` decides once per
 * press whether to follow and sets the starting point; `Follow` then advances one step per frame,
 * feeding each result into the next through `_objLastPost`.
 */
#include "puzzles/search/MoveGlass.h"

#include "platform/input/Input.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/drag/PlayArea.h"

namespace pr {

namespace {
const bool registered = RegisterType<MoveGlass, Behaviour>("MoveGlass");
}

void MoveGlass::Awake() {
    Offset = Vec2{-1.1f, 1.1f};
}

void MoveGlass::Start() {
    _camera = Camera::main();
}

void MoveGlass::Update() {
    PlayScreen* screen = PlayScreen::Current();
    if (!screen) return;
    const bool glassMode =
        screen->gameMode == GameMode::Search || screen->gameMode == GameMode::Xray;
    if (!glassMode || screen->gameState != GameState::Playing) return;
    // The frame of the press only prepares; movement begins on the next frame that the button is
    // held.
    if (Input::GetMouseButtonDown(0))
        Press();
    else if (Input::GetMouseButton(0) && !clickUI)
        Follow();
}

bool MoveGlass::PressOverUI() {
    // Only touches are tested against the UI; a mouse press always moves the glass.
    return Input::touchCount() > 0 && EventSystem::IsPointerOverUI(Input::GetTouch(0).position);
}

void MoveGlass::Press() {
    if (PressOverUI()) {
        // Stays set until the next press, so sliding off the UI doesn't start the glass moving.
        clickUI = true;
        return;
    }
    clickUI = false;
    _objLastPost = transform()->position().xy();
    if (PlayScreen* screen = PlayScreen::Current()) {
        if (screen->isShowHint) screen->isShowHint = false;
        screen->CheckHintTut();
    }
}

void MoveGlass::Follow() {
    // Looks again in case no main camera existed at Start.
    if (!_camera) _camera = Camera::main();
    if (!_camera) return;
    const Vec2 finger = _camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    // A finger at (2, 1) aims for (0.9, 2.1), before clamping.
    _cameraPos = ClampToPlayArea(finger + Offset);
    vector = FollowStep(_objLastPost, _cameraPos, smoothFollow);
    transform()->SetPosition(Vec3{vector.x, vector.y, 0});
    _objLastPost = vector;
}

}  // namespace pr
