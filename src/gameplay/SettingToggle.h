#pragma once
#include <functional>
#include <memory>

#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class Image;
class Sprite;

// The toggles of the two settings panels (the chapter menu's popup and the gameplay screen's
// panel). Each setting is stored as a 0/1 key, 1 meaning off; a missing key is on.
enum class Setting { Music, Sound, Vibration };

// The stored key of the setting.
const char* SettingKey(Setting setting);
bool IsSettingOn(Setting setting);

// A press of the setting's toggle, in this order: the stored value flipped (any value other than
// 0 counts as off, so it becomes 0), `show` (the toggle shows the new state), the setting applied
// to the game's sources, then the button's click: switching sound off is silent, on clicks.
void PressSettingToggle(Setting setting, const std::function<void()>& show);

// The toggle shows the stored state: `on` active and `off` inactive while the setting is on, the
// other way round while it is off.
void ShowSettingToggle(Setting setting, const Ref<GameObject>& on, const Ref<GameObject>& off);
// The same with one image: the `on` or the `off` sprite, at its native size.
void ShowSettingToggle(Setting setting, const Ref<Image>& image, const std::shared_ptr<Sprite>& on,
                       const std::shared_ptr<Sprite>& off);

}  // namespace pr
