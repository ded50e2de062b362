#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioEvent.h"
#include "platform/object/Module.h"

namespace pr {

class AudioClip;
class AudioSource;
class World;

// The world's sound: one back end, the live sources, and a record of what was played, paused
// and how loud, with game and real time. The application's pause holds every sound.
class AudioModule : public Module {
  public:
    explicit AudioModule(std::unique_ptr<AudioBackend> backend, World* world = nullptr);
    ~AudioModule() override;

    static std::unique_ptr<AudioModule> CreateSilent(World* world = nullptr);
    // SDL_mixer; silent, with one log line, when there is no audio device.
    static std::unique_ptr<AudioModule> CreateForWindow(World* world = nullptr);
    // The current world's module; a world without one gets a silent one (when create).
    static AudioModule* Current(bool create = true);

    AudioBackend& backend() { return *backend_; }
    bool applicationPaused() const { return appPaused_; }

    const std::vector<AudioEvent>& events() const { return events_; }
    // The events since the previous call (automation).
    std::vector<AudioEvent> TakeEvents();
    // The plays and one-shots since the previous call, in order (automation); a cursor of its
    // own, so reading the sounds does not consume the full event list and back.
    std::vector<AudioEvent> TakeSounds();
    void ClearEvents() { events_.clear(), taken_ = 0, soundsTaken_ = 0; }
    void Record(AudioEvent::Kind kind, const AudioSource* source, const AudioClip* clip,
                float volume);

    void Join(AudioSource* s);
    void Leave(AudioSource* s);

    void BeginFrame() override;
    void EndFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    std::unique_ptr<AudioBackend> backend_;
    World* world_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioEvent> events_;
    size_t taken_ = 0;
    size_t soundsTaken_ = 0;
    bool appPaused_ = false;
};

}  // namespace pr
