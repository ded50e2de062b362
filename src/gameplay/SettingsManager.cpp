/*
 * Turns the stored settings into the volume of two audio sources and a vibration flag, and plays
 * effect clips by number. Start applies all three settings once. After that, a changed key takes
 * effect here only when the matching update method runs again.
 */
#include "gameplay/SettingsManager.h"

#include "core/Constant.h"
#include "platform/assets/AssetField.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/TypeRegistry.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

template <class B>
void SettingsManager::Reflect(B& t) {
    using S = SettingsManager;
    t.Field("_audioClickBt", &S::_audioClickBt)
        .Field("_dragWrong", &S::_dragWrong)
        .Field("_levelComplete", &S::_levelComplete)
        .Field("_btNext", &S::_btNext)
        .Field("_isVibrateOn", &S::_isVibrateOn)
        .Field("_soundAudio", &S::_soundAudio)
        .Field("_musicAudio", &S::_musicAudio);
    t.Operation("UpdateMusic", &S::UpdateMusic)
        .Operation("UpdateSound", &S::UpdateSound)
        .Operation("UpdateVibrate", &S::UpdateVibrate)
        .Operation("ChangeSound", &S::ChangeSound);
}

namespace {
const bool registered = RegisterType<SettingsManager, Behaviour>("SettingsManager");

constexpr float kOnVolume = 0.7f;

// The key stores muting, so a missing key or 0 gives 0.7 and any other value gives silence.
float VolumeFor(const char* muteKey) {
    return PlayerPrefs::GetInt(muteKey, 0) != 0 ? 0.0f : kOnVolume;
}
}  // namespace

void SettingsManager::Start() {
    UpdateMusic();
    UpdateSound();
    UpdateVibrate();
}

void SettingsManager::UpdateMusic() {
    if (_musicAudio) _musicAudio->volume = VolumeFor(Constant::MUSIC_MUTE);
}

void SettingsManager::UpdateSound() {
    if (_soundAudio) _soundAudio->volume = VolumeFor(Constant::SOUND_MUTE);
}

void SettingsManager::UpdateVibrate() {
    // The stored key means off, so the flag is its inverse.
    _isVibrateOn = PlayerPrefs::GetInt(Constant::VIBRATE_OFF, 0) == 0;
}

void SettingsManager::ChangeSound(int id) {
    std::shared_ptr<AudioClip> clip;
    switch (id) {
        case 0:
            clip = _audioClickBt;
            break;
        case 1:
            clip = _dragWrong;
            break;
        case 2:
            clip = _levelComplete;
            break;
        case 3:
            clip = _btNext;
            break;
        default:
            // An unknown id leaves before the source is touched, so its current clip stays in
            // place.
            return;
    }
    if (!_soundAudio) return;
    // All effects share one source, so each call replaces the clip set by the one before.
    _soundAudio->clip = std::move(clip);
    _soundAudio->Play();
}

}  // namespace pr
