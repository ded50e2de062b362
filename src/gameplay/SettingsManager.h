#pragma once
#include <memory>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class AudioClip;
class AudioSource;

// Applies the stored music, sound and vibration settings to its own two sources, and plays
// one of four effect clips on its sound source.
class SettingsManager : public Behaviour {
  public:
    std::shared_ptr<AudioClip> _audioClickBt;
    std::shared_ptr<AudioClip> _dragWrong;
    std::shared_ptr<AudioClip> _levelComplete;
    std::shared_ptr<AudioClip> _btNext;
    bool _isVibrateOn = false;
    Ref<AudioSource> _soundAudio;
    Ref<AudioSource> _musicAudio;

    void Start() override;

    void UpdateMusic();
    void UpdateSound();
    void UpdateVibrate();
    // 0 button click, 1 wrong drag, 2 level complete, 3 next; any other id does nothing.
    void ChangeSound(int id);

    template <class B>
    static void Reflect(B& t);
};

}  // namespace pr
