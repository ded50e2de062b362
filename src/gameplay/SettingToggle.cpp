/*
 * Keeps the on/off settings in PlayerPrefs and draws their toggles from there. A press writes the
 * new value first, so the redraw and the game manager both work from what is stored.
 */
#include "gameplay/SettingToggle.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"

namespace pr {

const char* SettingKey(Setting setting) {
    // The order must match the Setting enum, whose value is the index.
    static constexpr const char* keys[] = {Constant::MUSIC_MUTE, Constant::SOUND_MUTE,
                                           Constant::VIBRATE_OFF};
    return keys[static_cast<int>(setting)];
}

bool IsSettingOn(Setting setting) {
    return PlayerPrefs::GetInt(SettingKey(setting), 0) == 0;
}

void PressSettingToggle(Setting setting, const std::function<void()>& show) {
    PlayerPrefs::SetInt(SettingKey(setting), IsSettingOn(setting) ? 1 : 0);
    if (show) show();
    GameManager* manager = GameManager::Instance();
    // Without a game manager the setting is still stored and shown; only the volume change and the
    // click are skipped.
    if (!manager) return;
    // Vibration is read where it happens; the volumes are set on the sources now.
    if (setting == Setting::Music) manager->SetupMusic();
    if (setting == Setting::Sound) manager->SetupSound();
    manager->PLaySoundButton();
}

void ShowSettingToggle(Setting setting, const Ref<GameObject>& on, const Ref<GameObject>& off) {
    const bool isOn = IsSettingOn(setting);
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

void ShowSettingToggle(Setting setting, const Ref<Image>& image, const std::shared_ptr<Sprite>& on,
                       const std::shared_ptr<Sprite>& off) {
    if (!image) return;
    image->sprite = IsSettingOn(setting) ? on : off;
    // The size comes from the sprite, so the sprite has to be assigned first.
    image->SetNativeSize();
}

}  // namespace pr
