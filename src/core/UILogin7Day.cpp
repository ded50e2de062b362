#include "core/UILogin7Day.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

template <class B>
void UILogin7Day::Reflect(B& t) {
    t.Field("countLogin", &UILogin7Day::countLogin)
        .Operation("SetCountLogin", &UILogin7Day::SetCountLogin);
}

namespace {
const bool registered = RegisterType<UILogin7Day, Behaviour>("UILogin7Day");
}  // namespace

void UILogin7Day::Awake() {
    if (!instance) instance = this;
}

void UILogin7Day::Start() {
    SetCountLogin();
}

void UILogin7Day::SetCountLogin() {}

int UILogin7Day::GetCountDayLogin() {
    return 0;
}

bool UILogin7Day::CheckClaimedLogin() {
    return false;
}

}  // namespace pr
