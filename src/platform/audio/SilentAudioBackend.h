#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace pr {

// No device: each voice only runs its clip's length in real time, so what is playing, and for
// how long, is the same as with sound.
class SilentAudioBackend : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        double length = 0;
        double position = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };

    const char* name() const override { return "silent"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override;
    void PauseAll(bool paused) override { appPaused_ = paused; }
    void Advance(double realDt) override;

    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;

  private:
    Voice* FindVoice(VoiceId voice);
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    bool appPaused_ = false;
};

}  // namespace pr
