#pragma once
#include <cstdint>

namespace pr {

class AudioClip;

// A playing sound of a back end; 0 is none.
using VoiceId = uint64_t;

// Where sounds go: SDL_mixer in the window, nowhere (but timed) headless. Voices run in real
// time; a voice that ends, or is stopped, is no longer active.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // 0 when the clip cannot be played.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Playing or paused, not yet ended.
    virtual bool IsActive(VoiceId voice) const = 0;
    // The application's pause: holds every voice; resuming keeps voices paused on their own.
    virtual void PauseAll(bool paused) = 0;
    // Real seconds since the last call (the silent back end keeps its own time).
    virtual void Advance(double /*realDt*/) {}
};

}  // namespace pr
