#pragma once
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace pr {

class Animator;

// The rock-paper-scissors tutorial: the player picks the boy's gesture with the level's
// buttons (Turn 1, 2, 3 for rock, paper, scissors); scissors wins the level. Every accepted
// press locks the buttons for 3 s; a losing gesture knocks and shakes the boy.
class Level1_Tutorial : public Singleton<Level1_Tutorial> {
  public:
    Ref<Animator> anim_boy;
    Ref<Animator> anim_girl;
    Ref<GameObject> boy_jean;
    std::string anim_boy_bua = "bua";
    std::string anim_boy_bao = "bao";
    std::string anim_boy_keo = "keo";
    std::string anim_girl_bua = "anim_girl_bua";
    std::string anim_girl_bao = "anim_girl_bao";
    std::string anim_girl_keo = "anim_girl_keo";
    std::string anim_girl_bua_2 = "anim_girl_bua_2";
    std::string anim_girl_bao_2 = "anim_girl_bao_2";
    std::string anim_girl_keo_2 = "anim_girl_keo_2";
    std::string anim_girl_bua_3 = "anim_girl_bua_3";
    std::string anim_girl_bao_3 = "anim_girl_bao_3";
    std::string anim_girl_keo_3 = "anim_girl_keo_3";
    std::int32_t turn = 1;
    bool checkClick = false;

    void Turn(int id_button);
    void RemoveClick();
    void HideBoy();

    // The girl's answer to a gesture (1 rock, 2 paper, 3 scissors) in a turn; empty for a
    // gesture or turn the game has no answer for.
    const std::string& GirlAnswer(int id_button, int turnNumber) const;

    template <class B>
    static void Reflect(B& t) {
        using L = Level1_Tutorial;
        t.Field("anim_boy", &L::anim_boy)
            .Field("anim_girl", &L::anim_girl)
            .Field("boy_jean", &L::boy_jean)
            .Field("checkClick", &L::checkClick);
        t.Operation("Turn", &L::Turn)
            .Operation("RemoveClick", &L::RemoveClick)
            .Operation("HideBoy", &L::HideBoy);
    }

  private:
    Tween wrongShake_;
};

}  // namespace pr
