// The level component: preparation at the level's start, the per-frame checks and the
// success path.
#include "puzzles/LevelManager.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "effects/Vibration.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/GameState.h"
#include "platform/host/Debug.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"
#include "platform/store/PlayerPrefs.h"
#include "puzzles/PointBox.h"
#include "puzzles/SearchSlots.h"

namespace pr {

template <class B>
void LevelManager::Reflect(B& t) {
    using L = LevelManager;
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
        .Field("listObjectItem", &L::listObjectItem)
        .Field("listObjectRemove", &L::listObjectRemove)
        .Field("Destination", &L::Destination)
        .Field("listDestination", &L::listDestination)
        .Field("totalItem", &L::totalItem)
        .Field("countItem", &L::countItem)
        .Field("itemXray", &L::itemXray)
        .Field("listObjectRemove_Xray", &L::listObjectRemove_Xray)
        .Field("posSuccessXray", &L::posSuccessXray)
        .Field("posSuccessDrag", &L::posSuccessDrag)
        .Field("itemDrag", &L::itemDrag)
        .Field("hideItem", &L::hideItem)
        .Field("moveOut", &L::moveOut)
        .Field("modeCut_posWin", &L::modeCut_posWin)
        .Field("modeCut_parentItems", &L::modeCut_parentItems)
        .Field("modeCut_check", &L::modeCut_check)
        .Field("modeCut_posWin_Y", &L::modeCut_posWin_Y)
        .Field("modeCut_timeCheckWin", &L::modeCut_timeCheckWin);
    t.Operation("ShowSuccess", &L::ShowSuccess)
        .Operation("SuccessPoint", &L::SuccessPoint)
        .Operation("CollisionWall", &L::CollisionWall)
        .Operation("ShowHintSearch", &L::ShowHintSearch)
        .Operation("ShowHintXray", &L::ShowHintXray)
        .Operation("ShowHintDraw", &L::ShowHintDraw)
        .Operation("CooldownTimeCheckWin", &L::CooldownTimeCheckWin);
}

namespace {

const bool registered = RegisterType<LevelManager, Behaviour>("LevelManager");

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

LevelManager* LevelManager::Live() {
    if (LevelManager* cached = m_Instance.get();
        cached && !cached->pendingDestroy() && cached->gameObject() &&
        !cached->gameObject()->pendingDestroy() && cached->isActiveAndEnabled())
        return cached;
    LevelManager* found = FindObjectOfType<LevelManager>();
    if (found) m_Instance = found;
    return found;
}

void LevelManager::Start() {
    if (iconSuccess) iconSuccess->gameObject()->SetActive(false);
    if (anim) anim->gameObject()->SetActive(true);
    switch (mode) {
        case GameMode::Draw:
            PrepareDraw();
            break;
        case GameMode::Delete:
            SetActive(success, false);
            SetActive(first, true);
            break;
        case GameMode::Search:
            PrepareSearch();
            break;
        case GameMode::Drag:
            SetActive(first, true);
            SetActive(success, false);
            break;
        case GameMode::Xray:
            PrepareXray();
            break;
        case GameMode::Cut:
            if (modeCut_posWin) modeCut_posWin_Y = modeCut_posWin->position().y;
            break;
        case GameMode::CutDual:
        case GameMode::PullPin:
            break;
    }
}

void LevelManager::PrepareDraw() {
    SetActive(success, false);
    SetActive(first, true);
    if (hint && hint->childCount() > 0) {
        PrepareHintPoints(*GamePlayManager::Instance());
        PlaceWalls();
    }
    presentcount = 0;
    totalpoint = static_cast<std::int32_t>(listHint.size());
    if (anim) SetActive(first, false);
}

void LevelManager::PrepareHintPoints(GamePlayManager& screen) {
    if (!screen.hintObject) Debug::LogError("LevelManager: the screen has no hint-point template");
    std::vector<Vec2> positions;
    GameObject* parent = hintInstan ? hintInstan->gameObject() : gameObject();
    for (int i = 0; i < hint->childCount(); ++i) {
        Transform* marker = hint->GetChild(i);
        Vec3 at = marker->position();
        if (screen.hintObject) {
            if (GameObject* point = Instantiate(screen.hintObject, parent)) {
                point->transform()->SetPosition(at);
                point->transform()->SetRotation(0);
                if (auto* sprite = point->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
                listHint.emplace_back(point);
            }
        }
        marker->gameObject()->SetActive(false);
        positions.push_back(at.xy());
    }
    PointBox box = PointBox::Of(positions);
    posX_left = box.left;
    posX_right = box.right;
    posY_bottom = box.bottom;
    posY_top = box.top;
}

void LevelManager::PlaceWalls() {
    PointBox box{posX_left, posX_right, posY_bottom, posY_top};
    auto at = box.WallPositions(distance);
    if (listWall.size() < at.size())
        Debug::LogError("LevelManager: a draw level needs four walls, it has " +
                        std::to_string(listWall.size()));
    for (size_t i = 0; i < at.size() && i < listWall.size(); ++i)
        if (listWall[i]) listWall[i]->SetPosition(at[i]);
}

void LevelManager::PrepareSearch() {
    totalItem = static_cast<std::int32_t>(listObjectItem.size());
    listDestination.clear();
    for (auto& cover : listObjectRemove) SetActive(cover, true);
    for (auto& item : listObjectItem) SetActive(item, true);
    if (!Destination) return;
    for (int i = 0; i < Destination->childCount(); ++i) {
        Transform* slot = Destination->GetChild(i);
        bool used = i < totalItem;
        slot->gameObject()->SetActive(used);
        if (used) listDestination.emplace_back(slot);
    }
    for (int i = 0; i < static_cast<int>(listDestination.size()); ++i)
        if (auto x = SearchSlotX(totalItem, i)) listDestination[i]->localPosition = Vec3{*x, 0, 0};
}

void LevelManager::PrepareXray() {
    for (auto& cover : listObjectRemove_Xray) SetActive(cover, true);
    SetActive(success, false);
    SetActive(first, true);
}

void LevelManager::Update() {
    if (!ReleaseCheck()) CutCheck();
}

bool LevelManager::ReleaseCheck() {
    if (!Input::GetMouseButtonUp(0)) return false;
    if (GamePlayManager::Instance()->gameState != GameState::Playing) return false;
    if (mode == GameMode::Delete) {
        EraseCheck();
    } else if (mode == GameMode::Draw) {
        if (presentcount >= totalpoint && !collisionWall && !isWin) {
            isWin = true;
            ShowSuccess();
            return true;
        }
        // Every stroke is judged on its own.
        presentcount = 0;
        collisionWall = false;
    }
    return false;
}

void LevelManager::CutCheck() {
    if (modeCut_check || mode != GameMode::Cut) return;
    if (GamePlayManager::Instance()->gameState != GameState::Playing) return;
    modeCut_check = true;
    if (modeCut_parentItems) {
        for (int i = 0; i < modeCut_parentItems->childCount(); ++i) {
            if (modeCut_parentItems->GetChild(i)->position().y > modeCut_posWin_Y) {
                Invoke("CooldownTimeCheckWin", 1.0f);
                return;
            }
        }
    }
    ShowSuccess();
}

void LevelManager::CooldownTimeCheckWin() {
    modeCut_check = false;
}

void LevelManager::SuccessPoint() {
    presentcount += 1;
}

void LevelManager::CollisionWall() {
    collisionWall = true;
}

void LevelManager::ShowSuccess() {
    GamePlayManager::Instance()->gameState = GameState::Success;
    if (PlayerPrefs::GetInt(Constant::VIBRATE_OFF, 0) == 0) Vibration::Vibrate(25);
    SuccessByMode();
    StartCoroutine(Win(0.5f));
}

void LevelManager::SuccessByMode() {
    switch (mode) {
        case GameMode::Draw:
            if (hintInstan) hintInstan->gameObject()->SetActive(false);
            if (anim) {
                anim->Play("Win", 0);
            } else {
                SetActive(success, true);
                SetActive(first, false);
            }
            break;
        case GameMode::Delete:
            SetActive(first, false);
            if (anim)
                anim->Play("Win", 0);
            else
                SetActive(success, true);
            break;
        case GameMode::Search:
            for (auto& cover : listObjectRemove)
                if (cover) RemoveObject_XraySearch(cover.get());
            break;
        case GameMode::Drag:
            SetActive(first, false);
            SetActive(itemDrag, !hideItem);
            if (anim)
                anim->Play("Win", 0);
            else
                SetActive(success, true);
            break;
        case GameMode::Xray:
            for (auto& cover : listObjectRemove_Xray)
                if (cover) RemoveObject_XraySearch(cover.get());
            StartCoroutine(SuccessModeXray());
            break;
        case GameMode::Cut:
        case GameMode::CutDual:
        case GameMode::PullPin:
            break;
    }
}

Routine LevelManager::Win(float time) {
    co_await WaitForSeconds(time);
    GameManager::Instance()->PlaySoundWin();
    if (anim) {
        anim->Play("WinAnimation", 0);
        GamePlayManager::Instance()->WinLevel(2);
    } else {
        GamePlayManager::Instance()->WinLevel(1);
    }
}

Routine LevelManager::SuccessModeXray() {
    co_await WaitForSeconds(0.5f);
    SetActive(success, true);
    SetActive(first, false);
}

}  // namespace pr
