// The gameplay screen's type: the fields and operations that its scene and automation name,
// and its place as the screen the puzzles see.
#include "gameplay/GamePlayManager.h"
#include "platform/assets/AssetField.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "puzzles/LevelManager.h"

namespace pr {

// The header declares this template without a body; it can be defined here because the
// registration at the end of this source is what uses it. The names gameMode, gameState,
// levelManager, showTutLv2, hintObject, isShowHint, listUIMode and those starting with "mode" are
// inherited, so their member pointers have the base class's type although they are written with G.
template <class B>
void GamePlayManager::Reflect(B& t) {
    using G = GamePlayManager;
    // The string is the name that outside data uses, the pointer is the member behind it. Renaming
    // a member without its row fails to compile, but a changed string compiles and silently stops
    // matching, so odd spellings such as "commingSoon" and "_Star" have to stay as long as data
    // uses them. Some rows are running state rather than set-up: clickNext, useHint, gameState and
    // currentLevel are overwritten by SetupLevel, which Start calls, so a value given to them
    // beforehand does not last.
    t.Field("gameMode", &G::gameMode)
        .Field("gameState", &G::gameState)
        .Field("textLevel", &G::textLevel)
        .Field("textQuest", &G::textQuest)
        .Field("btnHint", &G::btnHint)
        .Field("btnReplay", &G::btnReplay)
        .Field("btnNext", &G::btnNext)
        .Field("fxWin", &G::fxWin)
        .Field("commingSoon", &G::commingSoon)
        .Field("iconSuccess", &G::iconSuccess)
        .Field("parentLevel", &G::parentLevel)
        .Field("transitionNext", &G::transitionNext)
        .Field("currentLevel", &G::currentLevel)
        .Field("currentLevel_FixHint", &G::currentLevel_FixHint)
        .Field("levelManager", &G::levelManager)
        .Field("clickNext", &G::clickNext)
        .Field("tutorial_lv1", &G::tutorial_lv1)
        .Field("tutorial_lv2", &G::tutorial_lv2)
        .Field("tutorial_lv3", &G::tutorial_lv3)
        .Field("tutorial_lv7", &G::tutorial_lv7)
        .Field("tutorial_lv8", &G::tutorial_lv8)
        .Field("tutorial_lv13", &G::tutorial_lv13)
        .Field("showTutLv2", &G::showTutLv2)
        .Field("music", &G::music)
        .Field("sound", &G::sound)
        .Field("vibrate", &G::vibrate)
        .Field("musicOn", &G::musicOn)
        .Field("musicOff", &G::musicOff)
        .Field("soundOn", &G::soundOn)
        .Field("soundOff", &G::soundOff)
        .Field("vibrateOn", &G::vibrateOn)
        .Field("vibrateOff", &G::vibrateOff)
        .Field("settingAnimator", &G::settingAnimator)
        .Field("settingOn", &G::settingOn)
        .Field("settingOff", &G::settingOff)
        .Field("activeSetting", &G::activeSetting)
        .Field("popupRate", &G::popupRate)
        .Field("contentPopRate", &G::contentPopRate)
        .Field("starOn", &G::starOn)
        .Field("starOff", &G::starOff)
        .Field("_Star", &G::_Star)
        .Field("Rate", &G::Rate)
        .Field("Rate_success", &G::Rate_success)
        .Field("popupQuit", &G::popupQuit)
        .Field("contentPopQuit", &G::contentPopQuit)
        .Field("hintObject", &G::hintObject)
        .Field("useHint", &G::useHint)
        .Field("fx_emoji", &G::fx_emoji)
        .Field("listMaterialEmoji", &G::listMaterialEmoji)
        .Field("modeDraw_Line", &G::modeDraw_Line)
        .Field("modeDelete_onMouseEvent", &G::modeDelete_onMouseEvent)
        .Field("modeDelete_Erase", &G::modeDelete_Erase)
        .Field("modeSearch_Glass", &G::modeSearch_Glass)
        .Field("modeXray_Glass", &G::modeXray_Glass)
        .Field("isShowHint", &G::isShowHint)
        .Field("modeDrag_Tut", &G::modeDrag_Tut)
        .Field("modeDrag_corou", &G::modeDrag_corou)
        .Field("listUIMode", &G::listUIMode)
        .Field("popupCompleteChapter", &G::popupCompleteChapter)
        .Field("contentPopupCompleteChapter", &G::contentPopupCompleteChapter)
        .Field("listAvatarChapter", &G::listAvatarChapter)
        .Field("avatarChapter", &G::avatarChapter)
        .Field("textChapter", &G::textChapter)
        .Field("popupUnlockChapter", &G::popupUnlockChapter)
        .Field("contentPopupUnlockChapter", &G::contentPopupUnlockChapter)
        .Field("closeRate", &G::closeRate)
        .Field("DevMode", &G::DevMode)
        .Field("input", &G::input)
        .Field("clickCheat", &G::clickCheat);
    // The same rule holds for operation names, including the capital L in
    // "CLickButtonLaterChapter". "ShowButtonNext" and "ShowHintSuccess" are also written as
    // strings in the Invoke calls of the win and the tutorial, so a rename has to reach those too.
    // WinLevel, Rate_Star and ClickVibration take an argument, the other operations none.
    // DeactiveObj and ShowRateSuccess return a Routine and have no row here.
    t.Operation("SetupLevel", &G::SetupLevel)
        .Operation("SetupMode", &G::SetupMode)
        .Operation("WinLevel", &G::WinLevel)
        .Operation("ShowButtonNext", &G::ShowButtonNext)
        .Operation("ShowEmoji", &G::ShowEmoji)
        .Operation("ShowPopupUnlockChapter", &G::ShowPopupUnlockChapter)
        .Operation("CheckHintTut", &G::CheckHintTut)
        .Operation("ClickButtonNext", &G::ClickButtonNext)
        .Operation("ClickButtonRePlay", &G::ClickButtonRePlay)
        .Operation("HideCommingSoon", &G::HideCommingSoon)
        .Operation("ClickButtonMenu", &G::ClickButtonMenu)
        .Operation("CompleteChapter", &G::CompleteChapter)
        .Operation("ClickButtonCompleteChapter", &G::ClickButtonCompleteChapter)
        .Operation("CLickButtonLaterChapter", &G::CLickButtonLaterChapter)
        .Operation("ClickButtonHint", &G::ClickButtonHint)
        .Operation("ShowHintSuccess", &G::ShowHintSuccess)
        .Operation("ClickButtonSetting", &G::ClickButtonSetting)
        .Operation("ButtonMusic", &G::ButtonMusic)
        .Operation("ButtonSound", &G::ButtonSound)
        .Operation("ButtonVibrate", &G::ButtonVibrate)
        .Operation("SetupMusicSetting", &G::SetupMusicSetting)
        .Operation("SetupSoundSetting", &G::SetupSoundSetting)
        .Operation("SetupVibrateSetting", &G::SetupVibrateSetting)
        .Operation("ShowPopRateUs", &G::ShowPopRateUs)
        .Operation("Rate_Star", &G::Rate_Star)
        .Operation("ClosePopRate", &G::ClosePopRate)
        .Operation("OpenPopupQuit", &G::OpenPopupQuit)
        .Operation("ClosePopupQuit", &G::ClosePopupQuit)
        .Operation("QuitGame", &G::QuitGame)
        .Operation("ClickVibration", &G::ClickVibration)
        .Operation("Cheat", &G::Cheat)
        .Operation("CheckCheat", &G::CheckCheat)
        .Operation("Hacklevel", &G::Hacklevel);
}

namespace {

// Both constants exist for the side effect of their initialisers, which run during static
// initialisation, in this order. The lambda below is stored rather than called at that point, so
// no screen has to exist yet; each later call looks up the instance afresh and converts it to its
// PlayScreen base.
const bool registered = RegisterType<GamePlayManager, Behaviour>("GamePlayManager");
// The puzzles find the screen through the same lookup as everything else.
const bool provided =
    PlayScreen::SetProvider([]() -> PlayScreen* { return GamePlayManager::Instance(); });

}  // namespace

}  // namespace pr
