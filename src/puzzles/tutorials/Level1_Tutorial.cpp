/*
 * Plays one exchange of gestures for each accepted button press. Turn locks further presses, plays
 * the boy's state and the girl's answer from GirlAnswer, then either knocks the boy or schedules
 * HideBoy, which wins the level. checkClick and the screen's gameState together decide whether a
 * press counts.
 */
#include "puzzles/tutorials/Level1_Tutorial.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "effects/Vibration.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Animator.h"
#include "platform/store/PlayerPrefs.h"
#include "puzzles/Feedback.h"
#include "puzzles/PlayScreen.h"

namespace pr {

namespace {
const bool registered = RegisterType<Level1_Tutorial, Behaviour>("Level1_Tutorial");
// GirlAnswer returns a reference, so its empty answer must outlive the call.
const std::string kNone;
}  // namespace

const std::string& Level1_Tutorial::GirlAnswer(int id_button, int turnNumber) const {
    // Turns 1 and 2: the girl loses to the boy's gesture; turn 3: she beats it.
    switch (turnNumber) {
        // The same button gives a different state by turn: button 1 answers with anim_girl_keo in
        // turn 1 and anim_girl_bao_3 in turn 3.
        case 1:
            if (id_button == 1) return anim_girl_keo;
            if (id_button == 2) return anim_girl_bua;
            if (id_button == 3) return anim_girl_bao;
            break;
        case 2:
            if (id_button == 1) return anim_girl_keo_2;
            if (id_button == 2) return anim_girl_bua_2;
            if (id_button == 3) return anim_girl_bao_2;
            break;
        case 3:
            if (id_button == 1) return anim_girl_bao_3;
            if (id_button == 2) return anim_girl_keo_3;
            if (id_button == 3) return anim_girl_bua_3;
            break;
        default:
            break;
    }
    return kNone;
}

void Level1_Tutorial::Turn(int id_button) {
    // After the win the buttons stay on screen; they must not win the level again.
    if (checkClick) return;
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameState != GameState::Playing) return;
    // The lock is taken before the button is looked up, so an id outside 1 to 3 also blocks
    // presses for 3 s.
    checkClick = true;
    Invoke("RemoveClick", 3);
    const std::string* boy = id_button == 1   ? &anim_boy_bua
                             : id_button == 2 ? &anim_boy_bao
                             : id_button == 3 ? &anim_boy_keo
                                              : nullptr;
    if (!boy) return;
    if (anim_boy) anim_boy->Play(*boy);
    const std::string& girl = GirlAnswer(id_button, turn);
    if (anim_girl && !girl.empty()) anim_girl->Play(girl);
    if (id_button == 3) {
        // HideBoy runs after 1 s, before the lock opens at 3 s, so no second press can come in
        // between.
        Invoke("HideBoy", 1);
        return;
    }
    // A losing gesture: the boy flinches with a knock, so the tap is seen to count.
    Feedback::WrongTap(anim_boy ? anim_boy->transform() : nullptr, wrongShake_);
}

void Level1_Tutorial::RemoveClick() {
    checkClick = false;
}

void Level1_Tutorial::HideBoy() {
    PlayScreen* screen = PlayScreen::Current();
    // The state may have changed during the 1 s wait; a level no longer in play is not won.
    if (!screen || screen->gameState != GameState::Playing) return;
    if (boy_jean) boy_jean->SetActive(false);
    screen->gameState = GameState::Success;
    if (PlayerPrefs::GetInt(Constant::VIBRATE_OFF, 0) == 0) Vibration::Vibrate(25);
    GameManager::Instance()->PlaySoundWin();
    screen->WinLevel(1);
}

}  // namespace pr
