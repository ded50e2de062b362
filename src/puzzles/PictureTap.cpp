/*
 * Watches for taps on the level's picture that get no response and answers them with a touch
 * feedback. Update records a qualifying press, and LateUpdate follows it until it is cancelled or
 * released. At release the audio event log tells whether something else already made a sound. The
 * press position and frame have meaning only while pending_ is set.
 */
#include "puzzles/PictureTap.h"

#include "platform/audio/AudioModule.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerDownTrigger.h"
#include "puzzles/Feedback.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayMode.h"
#include "puzzles/PlayScreen.h"

namespace pr {

namespace {

const bool registered = RegisterType<PictureTap, Behaviour>("PictureTap");

// The level on screen while it is being played, in a mode where a bare tap does nothing.
LevelManager* LevelTakingTaps() {
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameState != GameState::Playing) return nullptr;
    // Asks the screen's mode, not the level's own.
    if (PlayModeOf(screen->gameMode).FollowsThePress()) return nullptr;
    return screen->CurrentLevel();
}

bool PointerWorld(Vec2& at) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    at = cam->ScreenToWorldPoint(Input::mousePosition()).xy();
    return true;
}

bool OnPicture(const LevelManager& level, Vec2 at) {
    // Tests the sprite's bounds, so empty corners of the picture count as picture.
    const SpriteRenderer* picture =
        level.first ? level.first->GetComponent<SpriteRenderer>() : nullptr;
    return picture && picture->sprite && picture->bounds().Contains(at);
}

// A live tap target of the level under the point.
bool TargetUnder(const LevelManager& level, Vec2 at) {
    for (Collider2D* c : Physics2D::OverlapPointAll(at, Physics2D::kAllLayers)) {
        if (!c) continue;
        auto* trigger = c->GetComponent<PointerDownTrigger>();
        // A disabled trigger would not respond, so it does not claim the press.
        if (!trigger || !trigger->isActiveAndEnabled()) continue;
        // Targets outside this level's hierarchy are ignored.
        if (c->transform()->IsChildOf(level.transform())) return true;
    }
    return false;
}

// Whether any sound started in the frames since `frame`, this one included.
bool SoundSince(std::uint64_t frame) {
    const AudioModule* audio = AudioModule::Current(false);
    if (!audio) return false;
    const auto& events = audio->events();
    // Walks back from the newest event and stops at the first older frame, which relies on events
    // being stored in frame order. For a press at frame 100 and events at 98 and 103, it checks
    // 103 and stops at 98.
    for (auto e = events.rbegin(); e != events.rend() && e->frame >= frame; ++e)
        if (e->kind == AudioEvent::Kind::Play || e->kind == AudioEvent::Kind::PlayOneShot)
            return true;
    return false;
}

}  // namespace

void PictureTap::Update() {
    if (Input::GetMouseButtonDown(0)) Press();
}

void PictureTap::LateUpdate() {
    if (!pending_) return;
    Vec2 at;
    // Checked each frame while pending, so a drag that leaves the slop radius and returns is still
    // cancelled. A release that wins the level in Update also ends here, since the state is no
    // longer Playing.
    if (!LevelTakingTaps() || !PointerWorld(at) || Vec2::Distance(at, pressedAt_) > kSlop) {
        pending_ = false;
        return;
    }
    if (!Input::GetMouseButtonUp(0)) return;
    pending_ = false;
    if (!SoundSince(pressFrame_)) Feedback::Touch();
}

void PictureTap::Press() {
    // A new press drops any earlier one, even if it does not qualify itself.
    pending_ = false;
    const LevelManager* level = LevelTakingTaps();
    Vec2 at;
    if (!level || !PointerWorld(at) || EventSystem::Raycast(Input::mousePosition())) return;
    if (!OnPicture(*level, at) || TargetUnder(*level, at)) return;
    pending_ = true;
    pressedAt_ = at;
    // Sounds from this same frame count as an answer.
    pressFrame_ = Time::frameCount();
}

}  // namespace pr
