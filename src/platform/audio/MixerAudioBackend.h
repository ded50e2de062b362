#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace pr {

// Sound through SDL_mixer: one mixer channel per voice, channels added when all are busy,
// clips decoded once on first play. A looping voice plays with loops = -1.
class MixerAudioBackend : public AudioBackend {
  public:
    // Opens the audio device; nullptr with the reason when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    const char* name() const override { return "sdl_mixer"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override;
    void PauseAll(bool paused) override;

  private:
    MixerAudioBackend() = default;
    struct Channel {
        VoiceId voice = 0;
        bool paused = false;  // by its source, apart from the application's pause
    };
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;  // -1 when the voice has ended or been replaced
    Mix_Chunk* Chunk(const AudioClip& clip);

    std::vector<Channel> channels_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: failed before
    VoiceId nextId_ = 1;
    bool appPaused_ = false;
};

}  // namespace pr
