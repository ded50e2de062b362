/*
 * Turns a held pointer into cuts. Update starts a swipe at a press, tries the segment from from_
 * to the pointer while the button is held, and ends at the release. A successful cut moves from_
 * to the pointer; otherwise from_ stays put and the segment grows. What the slicer returns passes
 * through CutOpen before it is clipped to the level's picture.
 */
#include "puzzles/cut/CutSwipe.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/Slicer.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameClip.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "puzzles/Feedback.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/cut/CutOpen.h"

namespace pr {

namespace {
const bool registered = RegisterType<CutSwipe, Behaviour>("CutSwipe");
}

void CutSwipe::Start() {
    if (trail) trail->SetEnabled(false);
}

bool CutSwipe::PointerWorld(Vec2& out) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    out = cam->ScreenToWorldPoint(Input::mousePosition()).xy();
    return true;
}

void CutSwipe::Update() {
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameMode != GameMode::Cut || screen->gameState != GameState::Playing) {
        // Leaving play in mid-swipe ends it here, so the trail does not stay on screen and a later
        // hold does not resume it.
        if (swiping_) End();
        return;
    }
    Vec2 at;
    if (!PointerWorld(at)) return;
    // A press over the UI leaves swiping_ false, so dragging off the UI afterwards cuts nothing.
    if (Input::GetMouseButtonDown(0) && !EventSystem::IsPointerOverUI(Input::mousePosition()))
        Begin(at);
    else if (Input::GetMouseButton(0) && swiping_)
        Extend(at);
    if (Input::GetMouseButtonUp(0) && swiping_) End();
}

void CutSwipe::Begin(Vec2 at) {
    swiping_ = true;
    from_ = at;
    if (!trail) return;
    trail->positions = {Vec3{at.x, at.y, 0}, Vec3{at.x, at.y, 0}};
    trail->SetEnabled(true);
}

void CutSwipe::Extend(Vec2 at) {
    if (trail && trail->positionCount() == 2) trail->SetPosition(1, Vec3{at.x, at.y, 0});
    // With the default 0.2, a finger 0.1 right and 0.1 up is about 0.14 away and waits; 0.2 right
    // and 0.1 up is about 0.22 and is tried.
    if (Vec2::Distance(from_, at) < minLength) return;
    LevelManager* level = LevelManager::Live();
    if (!level || !level->modeCut_parentItems) return;
    const std::vector<GameObject*> pieces = CutItems(level->modeCut_parentItems.get(), from_, at);
    // from_ is kept on a miss, so a slow swipe can still span an item over several frames.
    if (pieces.empty()) return;
    Feedback::Sound("swipe.wav");
    ClipToPicture(*level, pieces);
    // The next cut begins where this one ended, so a piece is not cut twice by one segment.
    from_ = at;
    if (trail) trail->positions = {Vec3{at.x, at.y, 0}, Vec3{at.x, at.y, 0}};
}

void CutSwipe::End() {
    swiping_ = false;
    if (trail) trail->SetEnabled(false);
}

// What a cut leaves in play is drawn only inside the level's picture: a piece falling past its
// edge slides out of sight instead of over the bars around it.
void CutSwipe::ClipToPicture(const LevelManager& level, const std::vector<GameObject*>& pieces) {
    const SpriteRenderer* picture =
        level.first ? level.first->GetComponent<SpriteRenderer>() : nullptr;
    if (!picture || !picture->sprite) return;
    const Rect frame = picture->bounds();
    for (GameObject* piece : pieces) {
        if (!piece) continue;
        FrameClip* clip = piece->GetComponent<FrameClip>();
        // A clip already on the piece is reused, not doubled.
        if (!clip) clip = piece->AddComponent<FrameClip>();
        clip->min = {frame.x, frame.y};
        clip->max = {frame.x + frame.width, frame.y + frame.height};
    }
}

std::vector<GameObject*> CutSwipe::CutItems(Transform* parent, Vec2 a, Vec2 b) {
    // Items are collected before slicing, because the pieces join the same parent and would
    // otherwise be visited by this loop and cut again.
    std::vector<GameObject*> items;
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        if (child->activeInHierarchy() && !child->pendingDestroy() && child->CompareTag("itemCut"))
            items.push_back(child);
    }
    std::vector<GameObject*> pieces;
    for (GameObject* item : items) {
        std::vector<GameObject*> cut = Slicer::Slice(item, a, b);
        if (cut.empty()) continue;
        for (GameObject* piece : CutOpen::Cut(*item, std::move(cut))) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace pr
