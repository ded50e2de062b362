#include "puzzles/Feedback.h"

#include <set>

#include "core/Constant.h"
#include "core/GameManager.h"
#include "effects/Vibration.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

void Feedback::Sound(const std::string& name, float volumeScale) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->audioEffects) return;
    std::string error;
    std::shared_ptr<AudioClip> clip = Assets::TryLoad<AudioClip>("audio/" + name, error);
    if (!clip) {
        static std::set<std::string> reported;
        if (reported.insert(name).second) Debug::LogError("Feedback: " + error);
        return;
    }
    game->audioEffects->PlayOneShot(std::move(clip), volumeScale);
}

void Feedback::Buzz(std::int64_t milliseconds) {
    if (PlayerPrefs::GetInt(Constant::VIBRATE_OFF, 0) == 0) Vibration::Vibrate(milliseconds);
}

Tween Feedback::Shake(Transform* t, float strength, float seconds) {
    if (!t) return {};
    return Tween::ShakePosition(t, seconds, Vec3{strength, 0, 0}, 12, 0, true);
}

}  // namespace pr
