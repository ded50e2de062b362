// The gameplay screen's level set-up, mode switch and win.
#include <cctype>
#include <climits>
#include <string>
#include <utility>

#include "core/AnimationPopup.h"
#include "core/Constant.h"
#include "core/Feature_LEVEL_STATUS.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/Tracker.h"
#include "core/UILogin7Day.h"
#include "core/USER_PROPERTIES.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/LevelPaths.h"
#include "gameplay/TutorialRow.h"
#include "monetisation/AdsManager.h"
#include "platform/assets/Resources.h"
#include "platform/base/Debug.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "puzzles/Feedback.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayMode.h"

namespace pr {

namespace {

// Parts the scene leaves unset are skipped, so callers need no check of their own.
void SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetEffectActive(const Ref<ParticleSystem>& fx, bool on) {
    if (fx) fx->gameObject()->SetActive(on);
}

std::string UpperCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The chapter's row of the game manager's table; nullptr (a content error) when missing.
const DataChapter* ChapterData(const GameManager& gm, Chapter chapter) {
    // A negative value would turn into a huge index here, so the one comparison below covers both
    // ends. The pointer returned leads into the game manager's own table, not to a copy.
    auto index = static_cast<size_t>(chapter);
    if (index >= gm.listChapter.size()) {
        Debug::LogError("GamePlayManager: no chapter row for " + ChapterName(chapter));
        return nullptr;
    }
    return &gm.listChapter[index];
}

// Without the login object the count is 0, which the level-90 event reports as Day0.
int LoginCount() {
    return UILogin7Day::instance ? UILogin7Day::instance->countLogin : 0;
}

void SendUnlockLevel(int value) {
    Analytics::USER_PROPERTIES property;
    property.user_properties = Analytics::USER_PROPERTIES_TYPE::unlock_level;
    property.value = std::to_string(value);
    Analytics::Tracker::SetUserProperties(property);
}

void SendLevelStatus(Analytics::Feature_LEVEL_STATUS::ACTION_NAME action,
                     Analytics::Feature_LEVEL_STATUS::USE_HELP help, int level) {
    Analytics::Feature_LEVEL_STATUS record;
    record.action_name = action;
    record.use_help = help;
    record.level = std::to_string(level);
    Analytics::Tracker::LogEvent(record);
}

}  // namespace

// The game manager has to be there from here on, since SetupLevel reads its current chapter
// straight away. The banner is left out when there is no ad manager.
void GamePlayManager::Start() {
    GameManager::Instance();
    SetupLevel();
    if (AdsManager* ads = AdsManager::instance.get()) ads->ShowBanner();
    CheckCheat();
}

// Puts the screen back to its unplayed state before building, because the same objects serve level
// after level. The hint button is the default; SetupMainLevel swaps it for replay afterwards where
// the mode wants that.
void GamePlayManager::SetupLevel() {
    clickNext = false;
    useHint = false;
    gameState = GameState::Playing;
    SetActive(btnHint, true);
    SetActive(btnReplay, false);
    SetActive(btnNext, false);
    SetEffectActive(fxWin, false);
    SetActive(iconSuccess, false);
    // Counting upwards relies on Destroy leaving the child list as it is during the loop; an
    // immediate removal would make it skip children.
    if (parentLevel)
        for (int i = 0; i < parentLevel->childCount(); ++i)
            Destroy(parentLevel->GetChild(i)->gameObject());
    if (IsMainSequence(GameManager::Instance()->currentChapter))
        SetupMainLevel();
    else
        SetupChapterLevel();
}

// Unlike the main sequence, a chapter level gets no tutorial, no replay swap and no start event.
void GamePlayManager::SetupChapterLevel() {
    GameManager* gm = GameManager::Instance();
    Chapter chapter = gm->currentChapter;
    const DataChapter* data = ChapterData(*gm, chapter);
    // With no chapter row the limit passed is INT_MAX, which no level number exceeds, so the
    // chapter can still be played.
    currentLevel = ReadCurrentLevelChapter(chapter, data ? data->maxLevel : INT_MAX);
    if (textLevel)
        textLevel->text =
            UpperCase(ChapterName(chapter)) + " - LEVEL " + std::to_string(currentLevel);
    BuildLevel(ChapterLevelPath(chapter, currentLevel), false);
}

void GamePlayManager::SetupMainLevel() {
    GameManager* gm = GameManager::Instance();
    currentLevel = ReadCurrentLevel(gm->maxLevel);
    if (textLevel) textLevel->text = "LEVEL " + std::to_string(currentLevel);
    // The two numbers part ways here: currentLevel goes on to the label, the saves and the events,
    // while the shifted one picks the template and its height. The shift needs both the iOS hint
    // setting and an iOS device.
    currentLevel_FixHint = currentLevel;
    if (gm->hint_Content_iOS && gm->isIOS)
        currentLevel_FixHint = ShiftedTemplateNumber(currentLevel, gm->listLevelHint_iOS);
    BuildLevel(MainLevelPath(currentLevel_FixHint), IsLoweredTemplate(currentLevel_FixHint));
    // Has to follow BuildLevel, which takes gameMode from the new template.
    if (PlayModeOf(gameMode).ReplayInsteadOfHint()) {
        SetActive(btnHint, false);
        SetActive(btnReplay, true);
    }
    ApplyTutorial();
    SendLevelStatus(Analytics::Feature_LEVEL_STATUS::ACTION_NAME::_start,
                    Analytics::Feature_LEVEL_STATUS::USE_HELP::NONE, currentLevel);
}

bool GamePlayManager::BuildLevel(const std::string& path, bool lowered) {
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(path);
    if (!prefab) return false;
    GameObject* level = Instantiate(prefab, parentLevel ? parentLevel->gameObject() : nullptr);
    if (!level) return false;
    if (lowered) level->transform()->localPosition = Vec3{0, -0.7f, 0};
    auto* component = level->GetComponent<LevelManager>();
    if (!component) {
        Debug::LogError("GamePlayManager: the template " + path + " has no LevelManager");
        return false;
    }
    // The level and its mode are stored before SetupMode, which picks the play mode by gameMode
    // and hands it this screen.
    levelManager = component;
    gameMode = component->mode;
    if (textQuest) textQuest->text = component->textQuest;
    SetupMode();
    return true;
}

// The lookup gets a test for saved flags, and the row it returns has its flag written at once, so
// the next lookup sees the tutorial as already met.
void GamePlayManager::ApplyTutorial() {
    const TutorialRow* row =
        FindTutorialRow(currentLevel, [](const char* flag) { return PlayerPrefs::HasKey(flag); });
    if (!row) return;
    PlayerPrefs::SetInt(row->flag, row->writes);
    if (Ref<GameObject>* overlay = OverlayOf(row->overlay)) SetActive(*overlay, true);
    if (row->overlay == TutorialOverlay::Lv1) SendUnlockLevel(1);
    // Stays set until the free level-2 hint is taken in ClickButtonHint.
    if (row->overlay == TutorialOverlay::Lv2) showTutLv2 = true;
    // Goes straight to ShowHintSuccess without a reward video; the hint button still disappears
    // and the hint still counts.
    if (row->freeHint) Invoke("ShowHintSuccess", 0.1f);
}

// Hands out the address of the member itself; an overlay without a case gives nullptr, and
// ApplyTutorial then shows nothing.
Ref<GameObject>* GamePlayManager::OverlayOf(TutorialOverlay overlay) {
    switch (overlay) {
        case TutorialOverlay::Lv1:
            return &tutorial_lv1;
        case TutorialOverlay::Lv2:
            return &tutorial_lv2;
        case TutorialOverlay::Lv3:
            return &tutorial_lv3;
        case TutorialOverlay::Lv7:
            return &tutorial_lv7;
        case TutorialOverlay::Lv8:
            return &tutorial_lv8;
        case TutorialOverlay::Lv13:
            return &tutorial_lv13;
    }
    return nullptr;
}

// Hides the panels first, so that those of the previous mode do not stay on beside what Setup
// switches on.
void GamePlayManager::SetupMode() {
    for (auto& panel : listUIMode) SetActive(panel, false);
    PlayModeOf(gameMode).Setup(*this);
}

void GamePlayManager::WinLevel(float timeDelay) {
    // Set before the delayed ShowButtonNext, which checks it: if the level is rebuilt within
    // timeDelay, the state is Playing again and the button stays hidden.
    gameState = GameState::Win;
    SetActive(tutorial_lv1, false);
    SetActive(tutorial_lv3, false);
    SetEffectActive(fxWin, true);
    if (fxWin) fxWin->Play();
    SetActive(btnHint, false);
    SetActive(btnReplay, false);
    LevelManager* level = CurrentLevel();
    // Moved before it is shown; when the level gives no place, the icon stays where it was.
    if (iconSuccess && level && level->iconSuccess)
        iconSuccess->transform()->SetPosition(level->iconSuccess->position());
    SetActive(iconSuccess, true);
    ShowEmoji();
    PlayModeOf(gameMode).Won(*this);
    Invoke("ShowButtonNext", timeDelay);
    if (IsMainSequence(GameManager::Instance()->currentChapter))
        WinMainSequence();
    else
        WinChapter();
    // Comes last, after the saves and a possible unlock popup, so a rate popup ends up in front.
    RateCheck();
}

void GamePlayManager::WinMainSequence() {
    GameManager* gm = GameManager::Instance();
    const int level = currentLevel;
    // The last level stays current: with maxLevel 100, winning 99 stores 100, and winning 100
    // stores nothing here.
    if (level < gm->maxLevel) PlayerPrefs::SetInt(Constant::CURRENT_LEVEL, level + 1);
    // MAX_LEVEL holds the highest level won plus one and has no upper limit. With 10 stored,
    // winning 3 again changes nothing and unlocks nothing, while winning 10 stores 11. The default
    // of 1 lets the very first win count.
    if (level >= PlayerPrefs::GetInt(Constant::MAX_LEVEL, 1)) {
        PlayerPrefs::SetInt(Constant::MAX_LEVEL, level + 1);
        Debug::Log("MaxLevel :" + std::to_string(level + 1));
        Debug::Log("WinLevel_" + std::to_string(level) + "_Day" + std::to_string(LoginCount()));
        Debug::Log("USER_PROPERTIES_UnlockLevel :" + std::to_string(level));
        UnlockChapters(level);
        SendUnlockLevel(level + 1);
    }
    if (level == 90 && PlayerPrefs::GetInt(Constant::TALLY_EVENT_COMPLETED_LEVEL_90, 0) == 0) {
        // Marked even when the day is past 6 and no event goes out, so a later win of level 90
        // sends none either.
        PlayerPrefs::SetInt(Constant::TALLY_EVENT_COMPLETED_LEVEL_90, 1);
        if (int day = LoginCount(); day <= 6)
            gm->LogEventBeacon("Tally_Event_Completed_Level_90_Day" + std::to_string(day));
    }
    using Status = Analytics::Feature_LEVEL_STATUS;
    SendLevelStatus(Status::ACTION_NAME::_finish,
                    useHint ? Status::USE_HELP::_yes : Status::USE_HELP::_no, level);
}

// The test is "at or past", so a chapter whose unlock level was jumped over is still caught by a
// later win. With level_Unlock 20, a win of 20 writes the key and a win of 21 finds it and moves
// on. A table shorter than four rows ends the loop early.
void GamePlayManager::UnlockChapters(int level) {
    GameManager* gm = GameManager::Instance();
    for (int i = 0; i <= 3; ++i) {
        auto chapter = static_cast<Chapter>(i);
        if (static_cast<size_t>(i) >= gm->listChapter.size()) break;
        std::string key = ChapterKey(Constant::UNLOCK_CHAPTER, chapter);
        if (level < gm->listChapter[i].level_Unlock || PlayerPrefs::HasKey(key)) continue;
        PlayerPrefs::SetInt(key, 1);
        if (chapter == Chapter::Circle) ShowPopupUnlockChapter();
    }
}

void GamePlayManager::WinChapter() {
    GameManager* gm = GameManager::Instance();
    Chapter chapter = gm->currentChapter;
    const DataChapter* data = ChapterData(*gm, chapter);
    const int level = currentLevel;
    // Without a chapter row the last level is unknown, so the saved current level is left alone;
    // the highest level below is still recorded.
    if (data && level < data->maxLevel)
        PlayerPrefs::SetInt(ChapterKey(Constant::CURRENT_LEVEL_CHAPTER, chapter), level + 1);
    std::string maxKey = ChapterKey(Constant::MAX_LEVEL_CHAPTER, chapter);
    if (level >= PlayerPrefs::GetInt(maxKey, 1)) {
        PlayerPrefs::SetInt(maxKey, level + 1);
        Debug::Log("MaxLevel :" + std::to_string(level + 1));
    }
}

void GamePlayManager::ShowButtonNext() {
    if (gameState == GameState::Win) SetActive(btnNext, true);
}

void GamePlayManager::ShowEmoji() {
    if (!fx_emoji) return;
    fx_emoji->gameObject()->SetActive(true);
    LevelManager* level = CurrentLevel();
    if (level) {
        // A picture number outside the list is logged and the effect keeps its previous texture.
        auto index = static_cast<size_t>(level->typeEmoji);
        if (index < listMaterialEmoji.size())
            fx_emoji->texture = listMaterialEmoji[index];
        else
            Debug::LogError("GamePlayManager: no emoji picture " + std::to_string(index));
    }
    if (level && level->posEmoji) {
        fx_emoji->transform()->SetPosition(level->posEmoji->position());
    } else {
        Services* services = GameServices();
        // Side 0 is the right, at x 2.2, and other values are the left; without services it is the
        // right.
        int side = services ? services->Random().Range(0, 2) : 0;
        fx_emoji->transform()->SetPosition(side == 0 ? Vec3{2.2f, 3.5f, 0} : Vec3{-2.2f, 3.5f, 0});
    }
    fx_emoji->Play();
}

// Lets a puzzle run a routine on this screen through the PlayScreen interface; the id returned is
// what StopScreenRoutine takes.
RoutineId GamePlayManager::StartScreenRoutine(Routine routine) {
    return StartCoroutine(std::move(routine));
}

void GamePlayManager::StopScreenRoutine(RoutineId id) {
    StopCoroutine(id);
}

void GamePlayManager::ShowPopupUnlockChapter() {
    // The popup is switched on before its content is animated.
    SetActive(popupUnlockChapter, true);
    if (contentPopupUnlockChapter)
        AnimationPopup::Instance()->ShowPopup(contentPopupUnlockChapter.get(), TypePopup::Scale,
                                              0.25f);
    Feedback::PopupOpens();
}

// Covers the three overlays that WinLevel does not hide itself. The loop goes over pointers, so it
// works on the members and not on copies.
void GamePlayManager::CheckHintTut() {
    if (isShowHint) isShowHint = false;
    for (Ref<GameObject>* overlay : {&tutorial_lv7, &tutorial_lv8, &tutorial_lv13})
        if (*overlay && (*overlay)->activeSelf()) (*overlay)->SetActive(false);
}

}  // namespace pr
