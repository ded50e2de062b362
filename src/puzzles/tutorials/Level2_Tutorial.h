#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace pr {

class Animator;

// The four-tap tutorial: the level's targets must be tapped in order (ChangeAnimation 1 to
// 4); each accepted tap plays the next state, and the fourth wins the level 2 s later. A tap
// out of order knocks and shakes the tapped piece.
class Level2_Tutorial : public Singleton<Level2_Tutorial> {
  public:
    Ref<Animator> anim;
    std::array<std::string, 5> anim_name{"1", "2", "3", "4", "5"};
    // The tap expected next.
    std::int32_t number = 1;

    void ChangeAnimation(int id);
    void Win();

    template <class B>
    static void Reflect(B& t) {
        t.Field("anim", &Level2_Tutorial::anim).Field("number", &Level2_Tutorial::number);
        t.Operation("ChangeAnimation", &Level2_Tutorial::ChangeAnimation)
            .Operation("Win", &Level2_Tutorial::Win);
    }

  private:
    Tween wrongShake_;
};

}  // namespace pr
