#pragma once
#include <cstdint>
#include <string>

#include "platform/tween/Tween.h"

namespace pr {

class Transform;

// The game's answer to a move: a short sound, a light buzz, a small shake. Every mode uses
// these, so the answers sound and feel alike. Nothing here changes a rule: a cue only shows
// what the rules already decided.
class Feedback {
  public:
    Feedback() = delete;

    // A light buzz: noticeable, never a jolt.
    static constexpr std::int64_t kLightBuzz = 15;

    // Plays "audio/<name>" once on the game's effects source, at the sound setting's volume
    // (muted sound plays it at volume 0, as every other sound). No effects source (a scene
    // without the game manager) or no such clip: nothing plays; a missing clip is logged once.
    static void Sound(const std::string& name, float volumeScale = 1);
    // A looping "audio/<name>" that sounds while `on` is passed and stops when it is not: a
    // caller passes its state every frame (rubbing) and the sound runs on instead of
    // restarting. It plays on "audioLoop", a source made beside the effects source, at its
    // volume.
    static void Loop(const std::string& name, bool on);
    // A buzz unless the player switched vibration off.
    static void Buzz(std::int64_t milliseconds = kLightBuzz);
    // A small sideways shake of t (world units); it ends at t's place at the start. A shake
    // still running on the same transform should be killed by the caller first.
    static Tween Shake(Transform* t, float strength = 0.12f, float seconds = 0.3f);

    // A tap the rules turn down (a losing gesture, a piece tapped out of the level's order):
    // the knock, and a small shake of what was tapped: the object under the pointer among
    // `within` and its children (the tapped piece), else `within` itself. `shake` holds the
    // caller's running shake, which ends first so that pieces never drift.
    static void WrongTap(Transform* within, Tween& shake);
    // A tap on the play picture that nothing else answered: a soft tick, so the touch is heard.
    static void Touch();
    // A popup comes up (the screens call it where the popup's rules allow a sound).
    static void PopupOpens();
};

}  // namespace pr
