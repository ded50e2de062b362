#include "puzzles/tutorials/Level2_Tutorial.h"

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
const bool registered = RegisterType<Level2_Tutorial, Behaviour>("Level2_Tutorial");
}

void Level2_Tutorial::ChangeAnimation(int id) {
    if (id < 1 || id > 4 || number > 4) return;
    // A piece out of order changes nothing and does not buzz; it knocks and shakes, so the
    // player sees that the tap counted and the order did not.
    if (id != number) {
        PlayScreen* screen = PlayScreen::Current();
        if (screen && screen->gameState == GameState::Playing)
            Feedback::WrongTap(transform(), wrongShake_);
        return;
    }
    if (PlayerPrefs::GetInt(Constant::VIBRATE_OFF, 0) == 0) Vibration::Vibrate(25);
    number = id + 1;
    if (anim) anim->Play(anim_name[static_cast<size_t>(id)]);
    if (id == 4) Invoke("Win", 2);
}

void Level2_Tutorial::Win() {
    GameManager::Instance()->PlaySoundWin();
    if (PlayScreen* screen = PlayScreen::Current()) screen->WinLevel(1);
}

}  // namespace pr
