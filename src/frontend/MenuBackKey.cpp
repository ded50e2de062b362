#include "frontend/MenuBackKey.h"

#include "frontend/MenuManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

template <class B>
void MenuBackKey::Reflect(B& t) {
    t.Operation("Press", &MenuBackKey::Press);
}

namespace {
const bool registered = RegisterType<MenuBackKey, Behaviour>("MenuBackKey");

bool IsOn(const Ref<GameObject>& obj) {
    return obj && obj->activeSelf();
}
}  // namespace

void MenuBackKey::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Press();
}

void MenuBackKey::Press() {
    MenuManager* menu = gameObject()->GetComponent<MenuManager>();
    if (!menu) return;
    // The unlock popup is drawn over the settings popup (it comes later in the scene).
    if (IsOn(menu->popupUnlock))
        menu->ClocePopupUnlockChapter();
    else if (IsOn(menu->popupSetting))
        menu->ClickButtonCloseSetting();
}

}  // namespace pr
