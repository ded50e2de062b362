/*
 * Moves popup panels on and off the screen by chaining tweens. ShowPopup and HidePopup either run
 * the scale motion or look up a slide in ShowSlide and HideSlide, then start the first phase;
 * where there is a second phase, the first one's completion callback starts it, and an exit ends
 * in SwitchOff. Callbacks run after the call has returned, so they hold Refs and test them before
 * touching the panel. Show and Hide send the component's own transform down the same paths with
 * its stored types.
 */
#include "core/AnimationPopup.h"

#include <optional>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/tween/Tween.h"

namespace pr {

template <class B>
void AnimationPopup::Reflect(B& t) {
    t.Field("typeShowPopup", &AnimationPopup::typeShowPopup)
        .Field("typeHidePopup", &AnimationPopup::typeHidePopup)
        .Field("timeExtra", &AnimationPopup::timeExtra_)
        .Operation("Show", &AnimationPopup::Show)
        .Operation("Hide", &AnimationPopup::Hide);
}

namespace {
const bool registered = RegisterType<AnimationPopup, Behaviour>("AnimationPopup");
const bool enumNames =
    EnumRegistry::Get().Register<TypePopup>({{"Scale", TypePopup::Scale},
                                             {"LeftToRight", TypePopup::LeftToRight},
                                             {"RightToLeft", TypePopup::RightToLeft},
                                             {"UpToDown", TypePopup::UpToDown},
                                             {"DownToUp", TypePopup::DownToUp},
                                             {"LeftToRightDefault", TypePopup::LeftToRightDefault},
                                             {"RightToLeftDefault", TypePopup::RightToLeftDefault},
                                             {"UpToDownDefault", TypePopup::UpToDownDefault},
                                             {"DownToUpDefault", TypePopup::DownToUpDefault}});

// A sliding entrance: where it starts, where its first phase ends and, for the overshooting
// kinds, that a settle to the rest position follows.
struct Slide {
    Vec3 from;
    // Read only when settle is true; the Default kinds leave it empty and move straight to the
    // origin.
    Vec3 overshoot;
    bool settle;
};

// LeftToRight, for example, starts at x = -2200, runs past the rest position to 100 and then
// settles back to 0. LeftToRightDefault goes from -2200 to 0 in one move.
std::optional<Slide> ShowSlide(TypePopup type) {
    switch (type) {
        case TypePopup::LeftToRight:
            return Slide{{-2200, 0, 0}, {100, 0, 0}, true};
        case TypePopup::RightToLeft:
            return Slide{{2200, 0, 0}, {-100, 0, 0}, true};
        case TypePopup::UpToDown:
            return Slide{{0, 1200, 0}, {0, -100, 0}, true};
        case TypePopup::DownToUp:
            return Slide{{0, -1200, 0}, {0, 100, 0}, true};
        case TypePopup::LeftToRightDefault:
            return Slide{{-2200, 0, 0}, {}, false};
        case TypePopup::RightToLeftDefault:
            return Slide{{2200, 0, 0}, {}, false};
        case TypePopup::UpToDownDefault:
            return Slide{{0, 1200, 0}, {}, false};
        case TypePopup::DownToUpDefault:
            return Slide{{0, -1200, 0}, {}, false};
        default:
            return std::nullopt;
    }
}

// A sliding exit: the back-step target (from the position at the call), if any, and the end.
struct Exit {
    std::optional<Vec3> backStep;
    Vec3 out;
};

// The back-step goes against the exit direction. LeftToRight called at x = 30 first moves to -70,
// then out to 2200. The other two axes are set to 0, so an offset there is lost during the
// back-step.
std::optional<Exit> HideSlide(TypePopup type, Vec3 at) {
    switch (type) {
        case TypePopup::LeftToRight:
            return Exit{Vec3{at.x - 100, 0, 0}, {2200, 0, 0}};
        case TypePopup::RightToLeft:
            return Exit{Vec3{at.x + 100, 0, 0}, {-2200, 0, 0}};
        case TypePopup::UpToDown:
            return Exit{Vec3{0, at.y + 100, 0}, {0, -1200, 0}};
        case TypePopup::DownToUp:
            return Exit{Vec3{0, at.y - 100, 0}, {0, 1200, 0}};
        case TypePopup::LeftToRightDefault:
            return Exit{std::nullopt, {2200, 0, 0}};
        case TypePopup::RightToLeftDefault:
            return Exit{std::nullopt, {-2200, 0, 0}};
        case TypePopup::UpToDownDefault:
            return Exit{std::nullopt, {0, -1200, 0}};
        case TypePopup::DownToUpDefault:
            return Exit{std::nullopt, {0, 1200, 0}};
        default:
            return std::nullopt;
    }
}

// The end of every exit: the panel off, then the popup root that holds it.
void SwitchOff(const Ref<Transform>& panel) {
    if (!panel) return;
    GameObject* go = panel->gameObject();
    go->SetActive(false);
    // A panel without a parent is simply switched off itself.
    if (GameObject* root = go->parent()) root->SetActive(false);
}
}  // namespace

// Static and given a Ref, so a callback can still ask after the animator has gone. The 0.1 repeats
// the initial value of timeExtra_ in the header; change both together.
float AnimationPopup::TimeExtraOf(const Ref<AnimationPopup>& animator) {
    return animator ? animator->timeExtra_ : 0.1f;
}

void AnimationPopup::ShowPopup(Transform* panel, TypePopup typeShow, float time) {
    if (!panel) return;
    Ref<Transform> target(panel);
    Ref<AnimationPopup> self(this);
    if (typeShow == TypePopup::Scale) {
        panel->gameObject()->SetActive(true);
        // The starting scale is set before the tween begins, so the panel grows from nothing: 0 to
        // 1.1 over time, then back to 1.0 over timeExtra. With 0.25 s and 0.1 s the whole entrance
        // takes 0.35 s.
        panel->localScale = Vec3{0, 0, 0};
        Tween::Scale(panel, 1.1f, time).OnComplete([target, self] {
            if (target) Tween::Scale(target.get(), 1.0f, TimeExtraOf(self));
        });
        return;
    }
    std::optional<Slide> slide = ShowSlide(typeShow);
    // Tested before the panel is switched on, so a type without a slide leaves the panel
    // untouched.
    if (!slide) return;
    panel->gameObject()->SetActive(true);
    panel->localPosition = slide->from;
    if (!slide->settle) {
        Tween::MoveLocal(panel, Vec3{0, 0, 0}, time);
        return;
    }
    Tween::MoveLocal(panel, slide->overshoot, time).OnComplete([target, self] {
        if (target) Tween::MoveLocal(target.get(), Vec3{0, 0, 0}, TimeExtraOf(self));
    });
}

// Here the short phase comes first and takes timeExtra_ as it is at the call, while the show path
// reads it when the settle starts. The time argument covers the second phase, so it is captured by
// value for the callback.
void AnimationPopup::HidePopup(Transform* panel, TypePopup typeHide, float time) {
    if (!panel) return;
    Ref<Transform> target(panel);
    if (typeHide == TypePopup::Scale) {
        Tween::Scale(panel, 1.1f, timeExtra_).OnComplete([target, time] {
            if (!target) return;
            Tween::Scale(target.get(), 0.0f, time).OnComplete([target] { SwitchOff(target); });
        });
        return;
    }
    // Taken from the current position, so a panel hidden in mid-entrance steps back from where it
    // is.
    std::optional<Exit> exit = HideSlide(typeHide, panel->localPosition);
    if (!exit) return;
    // Copied out because the callback outlives the local exit.
    Vec3 out = exit->out;
    if (!exit->backStep) {
        Tween::MoveLocal(panel, out, time).OnComplete([target] { SwitchOff(target); });
        return;
    }
    Tween::MoveLocal(panel, *exit->backStep, timeExtra_).OnComplete([target, out, time] {
        if (!target) return;
        Tween::MoveLocal(target.get(), out, time).OnComplete([target] { SwitchOff(target); });
    });
}

void AnimationPopup::Show() {
    ShowPopup(transform(), typeShowPopup, 0.25f);
}

// Since the panel is this component's own object, the end of the motion switches off that object
// and its parent.
void AnimationPopup::Hide() {
    HidePopup(transform(), typeHidePopup, 0.25f);
}

// The type and time arguments are ignored. The target is tested again each round because it may go
// during a wait; the loop then keeps waiting without shaking.
Routine AnimationPopup::ShowTest(Ref<GameObject> target, TypePopup, float) {
    for (;;) {
        if (target) Tween::ShakeScale(target->transform(), 1.0f, 1.0f, 10, 90.0f, true);
        co_await WaitForSeconds(3.0f);
    }
}

}  // namespace pr
