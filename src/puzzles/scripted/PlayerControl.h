/*
 * Declares a component that looks up two references at Start and exposes its state names, as
 * strings, through reflection.
 */
#pragma once
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class Animator;
class Transform;

// A character of a level template: it only carries the names of its animator's states.
class PlayerControl : public Behaviour {
  public:
    // Filled in by Start and, like the animator, left out of Reflect.
    Ref<Transform> m_Tranform;
    Ref<Animator> m_Animator;
    std::string anim_idle = "idle";
    std::string anim_run = "run";
    std::string anim_fall = "fall";
    // The value differs from the field's name here: the state is `loss`.
    std::string anim_die = "loss";
    std::string anim_win = "win";
    std::string anim_ground = "ground";

    void Start() override;
    // Empty, yet registered below as an operation, so the name `Run` still resolves.
    void Run() {}

    template <class B>
    static void Reflect(B& t) {
        using P = PlayerControl;
        t.Field("anim_idle", &P::anim_idle)
            .Field("anim_run", &P::anim_run)
            .Field("anim_fall", &P::anim_fall)
            .Field("anim_die", &P::anim_die)
            .Field("anim_win", &P::anim_win)
            .Field("anim_ground", &P::anim_ground);
        t.Operation("Run", &P::Run);
    }
};

}  // namespace pr
