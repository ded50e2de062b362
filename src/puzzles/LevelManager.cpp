// The level component: the steps common to every mode at the level's start, every frame and
// in the success path; the level's PlayMode does the rest.
#include "puzzles/LevelManager.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "effects/Vibration.h"
#include "gameplay/GameState.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "puzzles/PlayMode.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/draw/DrawMode.h"
#include "puzzles/search/SearchMode.h"
#include "puzzles/search/XrayMode.h"

namespace pr {

// The strings are the names templates use for these values, so changing one here breaks its link
// to the stored data.
template <class B>
void LevelManager::Reflect(B& t) {
    using L = LevelManager;
    // L also reaches the members inherited from the draw, search, drag and cut data parts, which
    // is how their fields register as the component's own.
    t.Field("mode", &L::mode)
        .Field("typeEmoji", &L::typeEmoji)
        .Field("iconSuccess", &L::iconSuccess)
        .Field("posEmoji", &L::posEmoji)
        .Field("anim", &L::anim)
        .Field("textQuest", &L::textQuest)
        .Field("first", &L::first)
        .Field("success", &L::success)
        .Field("hint", &L::hint)
        .Field("hintInstan", &L::hintInstan)
        .Field("listHint", &L::listHint)
        .Field("listWall", &L::listWall)
        .Field("totalpoint", &L::totalpoint)
        .Field("presentcount", &L::presentcount)
        .Field("collisionWall", &L::collisionWall)
        .Field("isWin", &L::isWin)
        .Field("distance", &L::distance)
        .Field("posX_left", &L::posX_left)
        .Field("posX_right", &L::posX_right)
        .Field("posY_bottom", &L::posY_bottom)
        .Field("posY_top", &L::posY_top)
        .Field("hintAlternatives", &L::hintAlternatives)
        .Field("successAlternatives", &L::successAlternatives)
        .Field("wonAnswer", &L::wonAnswer)
        .Field("listObjectItem", &L::listObjectItem)
        .Field("listObjectRemove", &L::listObjectRemove)
        .Field("Destination", &L::Destination)
        .Field("listDestination", &L::listDestination)
        .Field("totalItem", &L::totalItem)
        .Field("countItem", &L::countItem)
        .Field("itemXray", &L::itemXray)
        .Field("listObjectRemove_Xray", &L::listObjectRemove_Xray)
        .Field("posSuccessXray", &L::posSuccessXray)
        .Field("findAtRelease", &L::findAtRelease)
        .Field("posSuccessDrag", &L::posSuccessDrag)
        .Field("itemDrag", &L::itemDrag)
        .Field("hideItem", &L::hideItem)
        .Field("moveOut", &L::moveOut)
        .Field("modeCut_posWin", &L::modeCut_posWin)
        .Field("modeCut_parentItems", &L::modeCut_parentItems)
        .Field("modeCut_check", &L::modeCut_check)
        .Field("modeCut_posWin_Y", &L::modeCut_posWin_Y)
        .Field("modeCut_timeCheckWin", &L::modeCut_timeCheckWin);
    // Makes these methods callable by name. All of them take no arguments; SuccessItem and
    // RemoveObject_XraySearch, which need one, are not listed.
    t.Operation("ShowSuccess", &L::ShowSuccess)
        .Operation("SuccessPoint", &L::SuccessPoint)
        .Operation("CollisionWall", &L::CollisionWall)
        .Operation("ShowHintSearch", &L::ShowHintSearch)
        .Operation("ShowHintXray", &L::ShowHintXray)
        .Operation("ShowHintDraw", &L::ShowHintDraw)
        .Operation("CooldownTimeCheckWin", &L::CooldownTimeCheckWin);
}

namespace {
// Exists for its side effect: the type is registered during static initialization, before any
// template can ask for it by name.
const bool registered = RegisterType<LevelManager, Behaviour>("LevelManager");
}  // namespace

LevelManager* LevelManager::Live() {
    // The cached level counts only while neither it nor its object awaits destruction and it is
    // active. A level being replaced fails this test, and the search below looks for its
    // successor.
    if (LevelManager* cached = m_Instance.get();
        cached && !cached->pendingDestroy() && cached->gameObject() &&
        !cached->gameObject()->pendingDestroy() && cached->isActiveAndEnabled())
        return cached;
    LevelManager* found = FindObjectOfType<LevelManager>();
    // A failed search leaves the old reference in place, which does no harm because each call
    // tests it again.
    if (found) m_Instance = found;
    return found;
}

void LevelManager::Start() {
    if (iconSuccess) iconSuccess->gameObject()->SetActive(false);
    if (anim) anim->gameObject()->SetActive(true);
    // Runs last, so the mode can still change what the two common steps above have set.
    PlayModeOf(mode).Prepare(*this);
}

void LevelManager::Update() {
    // The frame whose release starts the success path skips the mode's frame step, so the mode
    // cannot act on a level just won.
    if (!ReleaseCheck()) PlayModeOf(mode).EveryFrame(*this);
}

bool LevelManager::ReleaseCheck() {
    if (!Input::GetMouseButtonUp(0)) return false;
    PlayScreen* screen = PlayScreen::Current();
    // ShowSuccess moves the state away from Playing, so later releases stop here and cannot win
    // the level again.
    if (!screen || screen->gameState != GameState::Playing) return false;
    return PlayModeOf(mode).Released(*this);
}

void LevelManager::CooldownTimeCheckWin() {
    modeCut_check = false;
}

void LevelManager::SuccessPoint() {
    // Only counts. Whether the points suffice is decided by the mode, not here.
    presentcount += 1;
}

void LevelManager::CollisionWall() {
    collisionWall = true;
}

// The state changes first, which closes ReleaseCheck before anything else runs. There is no guard
// against a second call: each one would start another Win routine, so callers must call it once
// per level.
void LevelManager::ShowSuccess() {
    if (PlayScreen* screen = PlayScreen::Current()) screen->gameState = GameState::Success;
    // An unset preference reads as 0, so vibration is on until the player turns it off.
    if (PlayerPrefs::GetInt(Constant::VIBRATE_OFF, 0) == 0) Vibration::Vibrate(25);
    PlayModeOf(mode).Success(*this);
    StartCoroutine(Win(0.5f));
}

void LevelManager::SuccessItem(Transform* item) {
    // Without a screen there is no mode to follow, and the find is dropped.
    if (PlayScreen* screen = PlayScreen::Current())
        PlayModeOf(screen->gameMode).ItemFound(*this, *screen, item);
}

void LevelManager::ShowHintDraw() {
    DrawMode::ShowHint(*this);
}

void LevelManager::ShowHintSearch() {
    SearchMode::ShowHint(*this);
}

void LevelManager::ShowHintXray() {
    XrayMode::ShowHint(*this);
}

void LevelManager::RemoveObject_XraySearch(GameObject* obj) {
    if (!obj) return;
    // The object may be destroyed during the fade, so the callback holds a reference it can test
    // instead of the raw pointer.
    Ref<GameObject> target(obj);
    auto* sprite = obj->GetComponent<SpriteRenderer>();
    // With no sprite there is nothing to fade, so the object goes off at once.
    if (!sprite) {
        obj->SetActive(false);
        return;
    }
    // The target is white with zero alpha, so a tinted sprite also drifts towards white as it
    // fades.
    Tween::Color(sprite, Color{1, 1, 1, 0}, 0.3f).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

Routine LevelManager::Win(float time) {
    co_await WaitForSeconds(time);
    GameManager::Instance()->PlaySoundWin();
    // Looked up after the wait, so the win is reported to the screen current at that moment.
    PlayScreen* screen = PlayScreen::Current();
    if (anim) {
        anim->Play("WinAnimation", 0);
        // The longer delay leaves time for the animation: the next button comes 0.5 + 2 = 2.5
        // seconds after ShowSuccess, against 1.5 without an animator.
        if (screen) screen->WinLevel(2);
    } else if (screen) {
        screen->WinLevel(1);
    }
}

}  // namespace pr
