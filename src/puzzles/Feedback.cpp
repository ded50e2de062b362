/*
 * Turns game events into sounds, vibration and shakes. Sounds start from the live GameManager's
 * effects source: one-shots play on it directly, while loops run on a separate source kept beside
 * it. WrongTap combines the pieces: it plays a sound, finds the tapped object through the physics
 * colliders and shakes it.
 */
#include "puzzles/Feedback.h"

#include <set>

#include "core/Constant.h"
#include "core/FindLive.h"
#include "core/GameManager.h"
#include "effects/Vibration.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Debug.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

void Feedback::Sound(const std::string& name, float volumeScale) {
    GameManager* game = FindLiveObjectOfType<GameManager>();
    if (!game || !game->audioEffects) return;
    std::string error;
    std::shared_ptr<AudioClip> clip = Assets::TryLoad<AudioClip>("audio/" + name, error);
    if (!clip) {
        static std::set<std::string> reported;
        // insert reports whether the name is new, so repeated taps do not fill the log with the
        // same error.
        if (reported.insert(name).second) Debug::LogError("Feedback: " + error);
        return;
    }
    game->audioEffects->PlayOneShot(std::move(clip), volumeScale);
}

namespace {

// The looping source beside the effects source, made at its first start (when create).
AudioSource* LoopSource(AudioSource& effects, bool create) {
    GameObject* home = effects.gameObject()->parent();
    GameObject* holder = nullptr;
    if (home)
        for (const auto& child : home->children())
            if (child->name == "audioLoop") holder = child.get();
    if (!holder) {
        // Stopping a loop that was never started ends here, without making an object for it.
        if (!create) return nullptr;
        holder = GameObject::Create("audioLoop", home);
        holder->AddComponent<AudioSource>()->loop = true;
    }
    return holder->GetComponent<AudioSource>();
}

}  // namespace

void Feedback::Loop(const std::string& name, bool on) {
    GameManager* game = FindLiveObjectOfType<GameManager>();
    if (!game || !game->audioEffects) return;
    AudioSource* source = LoopSource(*game->audioEffects, on);
    if (!source) return;
    if (!on) {
        if (source->isPlaying()) source->Stop();
        return;
    }
    // Copied on each call while on, so a change of the effects volume reaches a loop that is
    // already sounding.
    source->volume = game->audioEffects->volume;
    // The name is not compared: a loop that is playing keeps its clip until a call with on false
    // stops it.
    if (source->isPlaying()) return;
    std::string error;
    source->clip = Assets::TryLoad<AudioClip>("audio/" + name, error);
    if (source->clip) source->Play();
}

void Feedback::Buzz(std::int64_t milliseconds) {
    // The setting defaults to 0, so vibration is on until the player stores another value.
    if (PlayerPrefs::GetInt(Constant::VIBRATE_OFF, 0) == 0) Vibration::Vibrate(milliseconds);
}

// The movement is along x only. A null transform gives an empty Tween.
Tween Feedback::Shake(Transform* t, float strength, float seconds) {
    if (!t) return {};
    return Tween::ShakePosition(t, seconds, Vec3{strength, 0, 0}, 12, 0, true);
}

namespace {

// The object whose collider is under the pointer, among root and its children.
Transform* PressedBelow(Transform* root) {
    // Without a main camera the pointer has no world position, so nothing counts as pressed and
    // WrongTap falls back to its whole object.
    Camera* cam = Camera::main();
    if (!root || !cam) return nullptr;
    const Vec2 at = cam->ScreenToWorldPoint(Input::mousePosition()).xy();
    // Colliders outside root are passed over, so something lying above the piece does not hide it;
    // the first match in the list wins.
    for (Collider2D* c : Physics2D::OverlapPointAll(at, Physics2D::kAllLayers))
        if (c && c->transform()->IsChildOf(root)) return c->transform();
    return nullptr;
}

}  // namespace

void Feedback::WrongTap(Transform* within, Tween& shake) {
    Sound("tap_wrong.wav");
    Transform* tapped = PressedBelow(within);
    // The old shake must end before the new one starts: a shake takes the transform's current
    // place as its rest, and a displaced start would leave the piece shifted.
    shake.Kill(true);
    shake = Shake(tapped ? tapped : within);
}

void Feedback::Touch() {
    // Half volume keeps this quieter than the other cues.
    Sound("button.wav", 0.5f);
}

void Feedback::PopupOpens() {
    Sound("pick.wav");
}

}  // namespace pr
