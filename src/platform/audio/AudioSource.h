#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"

namespace pr {

// Plays a clip on its object. Sound runs in real time; switching the object off stops it.
// Changes to volume and mute reach the playing sound by the end of the frame.
class AudioSource : public Behaviour {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = true;  // plays each time it is switched on
    bool mute = false;

    // From the start, also when already playing or paused.
    void Play();
    void Pause();
    void UnPause();
    // Ends the clip and every one-shot of this source.
    void Stop();
    // Plays another clip over the current one at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> other, float volumeScale = 1);
    // The clip is sounding: played, not paused, not ended.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float effectiveVolume() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("mute", &AudioSource::mute)
            .Operation("Play", &AudioSource::Play)
            .Operation("Pause", &AudioSource::Pause)
            .Operation("UnPause", &AudioSource::UnPause)
            .Operation("Stop", &AudioSource::Stop);
    }

  private:
    friend class AudioModule;
    // Brings the voices to the current volume; true when it changed.
    bool SyncVolume();
    void StopVoices();

    VoiceId voice_ = 0;
    bool paused_ = false;
    float appliedVolume_ = -1;  // what the voices have; < 0 before the first sync
    std::vector<std::pair<VoiceId, float>> oneShots_;  // voice, volume scale
};

}  // namespace pr
