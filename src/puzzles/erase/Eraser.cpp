/*
 * Turns a pointer stroke into erasing. EventOnMouseDown opens the stroke, and each Update then
 * moves the brush and either looks for a sprite under it or rubs the one it holds;
 * checkCollisionTexture selects between the two. While the brush stays on a sprite, a new contact
 * takes three frames: one finds it, the next records the start pixel, and from the third on
 * segments are cleared. LateUpdate closes the stroke when the button goes up, and the sprites
 * still registered get their pictures back.
 */
#include "puzzles/erase/Eraser.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "puzzles/Feedback.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/draw/StrokeRules.h"
#include "puzzles/erase/HintObject.h"
#include "puzzles/erase/ObjectEraser.h"

namespace pr {

template <class B>
void Eraser::Reflect(B& t) {
    t.Field("offset", &Eraser::offset)
        .Field("smoothMouse", &Eraser::smoothMouse)
        .Field("erSize", &Eraser::erSize)
        .Field("eraserRender", &Eraser::eraserRender)
        .Field("objectErasers", &Eraser::objectErasers)
        .Field("curObjectEraser", &Eraser::curObjectEraser)
        .Field("isMouseDown", &Eraser::isMouseDown)
        .Field("cachePos", &Eraser::cachePos)
        .Field("mouse", &Eraser::mouse)
        .Field("vector", &Eraser::vector)
        .Field("checkCollisionTexture", &Eraser::checkCollisionTexture);
    t.Operation("EventOnMouseDown", &Eraser::EventOnMouseDown)
        .Operation("ResetEraser", &Eraser::ResetEraser)
        .Operation("OnSpawnLevel", &Eraser::OnSpawnLevel);
}

namespace {

// A brush step shorter than this (world units) is standing still.
constexpr float kRubStill = 0.01f;
// The rub goes on through pauses up to this long (seconds).
constexpr float kRubPause = 0.15f;
const bool registered = RegisterType<Eraser, Behaviour>("Eraser");
}  // namespace

void Eraser::Start() {
    isMouseDown = false;
    cam = Camera::main();
    m_Transform = transform();
    cachePos = transform()->position().xy();
    // The brush shows only during a stroke.
    if (eraserRender && !isMouseDown) eraserRender->SetEnabled(false);
}

bool Eraser::PointerWorld(Vec2& out) {
    // The camera is looked up again when the stored one is missing, so a brush started before its
    // camera still works.
    if (!cam) cam = Camera::main();
    if (!cam) return false;
    out = cam->ScreenToWorldPoint(Input::mousePosition()).xy();
    return true;
}

void Eraser::EventOnMouseDown() {
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameMode != GameMode::Delete || screen->gameState != GameState::Playing)
        return;
    Vec2 at;
    if (!PointerWorld(at)) return;
    transform()->SetPosition(Vec3{at.x, at.y, 0});
    // Smoothing starts from the press point; with the previous stroke's position left here, a
    // smoothMouse below 1 would make the brush glide in from there.
    cachePos = at;
    if (eraserRender) eraserRender->SetEnabled(true);
    isMouseDown = true;
    for (auto& sprite : objectErasers)
        if (sprite && sprite->hintObject) sprite->hintObject->CancelHint();
    screen->CheckHintTut();
}

// Only the mode is tested here, not the game state, so a stroke begun while playing runs on to its
// release even if the state changes meanwhile.
bool Eraser::Stroking() const {
    if (!isMouseDown) return false;
    PlayScreen* screen = PlayScreen::Current();
    return screen && screen->gameMode == GameMode::Delete;
}

void Eraser::Update() {
    if (!Stroking()) return;
    Vec2 finger;
    if (!PointerWorld(finger)) return;
    mouse = finger + offset;
    vector = SmoothToward(cachePos, mouse, smoothMouse);
    // Must be measured before cachePos takes the new position; afterwards the distance would be
    // zero and the rub would never sound.
    const bool moved = Vec2::Distance(cachePos, vector) > kRubStill;
    transform()->SetPosition(Vec3{vector.x, vector.y, 0});
    cachePos = vector;
    if (checkCollisionTexture)
        EraseUnderBrush();
    else
        FindSpriteUnderBrush();
    // The rub sounds while the brush moves over a picture that can be rubbed away, and
    // through short pauses between pointer moves, so it runs on rather than restarting.
    rubQuiet_ = moved && checkCollisionTexture ? 0 : rubQuiet_ + Time::deltaTime();
    Feedback::Loop("rub.wav", rubQuiet_ < kRubPause);
}

void Eraser::EraseUnderBrush() {
    ObjectEraser* sprite = curObjectEraser.get();
    if (!sprite) {
        // Its sprite went away mid-stroke: search again from the next frame.
        checkCollisionTexture = false;
        return;
    }
    if (sprite->isFirstLastPos)
        sprite->UpdateTexture(vector, erSize);
    else
        sprite->UpdateLastPos(vector);
    // The sprite is let go only after its step has run, so the segment that carries the brush out
    // of the hit rectangle is still cleared.
    if (!sprite->CheckCollision(Vec3{vector.x, vector.y, 0})) {
        checkCollisionTexture = false;
        curObjectEraser = nullptr;
    }
}

void Eraser::FindSpriteUnderBrush() {
    for (auto& ref : objectErasers) {
        ObjectEraser* sprite = ref.get();
        if (!sprite) continue;
        // Clearing the flag makes the next contact record a fresh start pixel; otherwise the first
        // segment would run from where the brush last left this sprite.
        sprite->isFirstLastPos = false;
        // The first hit ends the search, so where hit rectangles overlap the sprite registered
        // earlier is rubbed.
        if (sprite->CheckCollision(Vec3{vector.x, vector.y, 0})) {
            curObjectEraser = sprite;
            checkCollisionTexture = true;
            return;
        }
    }
}

void Eraser::LateUpdate() {
    if (Stroking() && Input::GetMouseButtonUp(0)) Release();
}

void Eraser::OnDisable() {
    if (isMouseDown) Feedback::Loop("rub.wav", false);
}

void Eraser::Release() {
    // Starting at the limit keeps the next stroke silent until the brush really rubs something.
    rubQuiet_ = kRubPause;
    Feedback::Loop("rub.wav", false);
    isMouseDown = false;
    checkCollisionTexture = false;
    if (eraserRender) eraserRender->SetEnabled(false);
    for (auto& sprite : objectErasers) {
        if (!sprite) continue;
        sprite->isFirstLastPos = false;
        sprite->BackDefault();
    }
}

void Eraser::AddObjectEraser(ObjectEraser* sprite) {
    objectErasers.emplace_back(sprite);
}

void Eraser::RemoveObjectEraser(ObjectEraser* sprite) {
    // Entries whose sprite is already gone are swept out along with the given one.
    std::erase_if(objectErasers,
                  [sprite](const Ref<ObjectEraser>& r) { return !r || r == sprite; });
    // The held sprite is dropped together with the flag, so the next Update searches instead of
    // rubbing a sprite that has left.
    if (curObjectEraser == sprite) {
        curObjectEraser = nullptr;
        checkCollisionTexture = false;
    }
}

void Eraser::ResetEraser() {
    objectErasers = {};
}

bool Eraser::CheckWin() {
    // An empty registry is no win, so a release after ResetEraser cannot win a second time.
    if (objectErasers.empty()) return false;
    bool all = true;
    // Every sprite is asked, so every count is cleared.
    for (auto& sprite : objectErasers)
        if (sprite && !sprite->Checkdone()) all = false;
    return all;
}

void Eraser::OnSpawnLevel() {
    // Only the contact is forgotten; the registry stays as it is, because sprites add and remove
    // themselves.
    curObjectEraser = nullptr;
    checkCollisionTexture = false;
}

}  // namespace pr
