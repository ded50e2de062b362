#include "core/AnimationPopup.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

template <class B>
void AnimationPopup::Reflect(B& t) {
    t.Field("typeShowPopup", &AnimationPopup::typeShowPopup)
        .Field("typeHidePopup", &AnimationPopup::typeHidePopup)
        .Operation("Show", &AnimationPopup::Show)
        .Operation("Hide", &AnimationPopup::Hide);
}

namespace {
const bool registered = RegisterType<AnimationPopup, Behaviour>("AnimationPopup");
}  // namespace

void AnimationPopup::ShowPopup(Transform*, TypePopup, float) {}
void AnimationPopup::HidePopup(Transform*, TypePopup, float) {}
void AnimationPopup::Show() {}
void AnimationPopup::Hide() {}
Routine AnimationPopup::ShowTest(Ref<GameObject>, TypePopup, float) {
    co_return;
}
void AnimationPopup::Update() {}

}  // namespace pr
