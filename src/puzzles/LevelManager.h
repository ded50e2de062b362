#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "gameplay/GameMode.h"
#include "gameplay/TypeEmoji.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace pr {

class Animator;
class GamePlayManager;
class SpriteRenderer;
class Transform;

// The level component: one on the root of every level template. It names the level's mode,
// question and win emoji, prepares the level's objects when the level starts, watches for the
// solution every frame and runs the success path that ends in the screen's WinLevel.
class LevelManager : public Singleton<LevelManager> {
  public:
    GameMode mode = GameMode::Draw;
    TypeEmoji typeEmoji = TypeEmoji::Tym;
    Ref<Transform> iconSuccess;
    Ref<Transform> posEmoji;
    Ref<Animator> anim;
    std::string textQuest;
    // The unsolved and the solved picture.
    Ref<GameObject> first;
    Ref<GameObject> success;

    // Draw: markers of the hint points, their parent, the points made, the four walls (left,
    // right, bottom, top) and the stroke's counters.
    Ref<Transform> hint;
    Ref<Transform> hintInstan;
    std::vector<Ref<GameObject>> listHint;
    std::vector<Ref<Transform>> listWall;
    std::int32_t totalpoint = 0;
    std::int32_t presentcount = 0;
    bool collisionWall = false;
    bool isWin = false;
    // Margin in world units between the box of the points and the walls.
    float distance = 3.5f;
    float posX_left = 0;
    float posX_right = 0;
    float posY_bottom = 0;
    float posY_top = 0;

    // Search.
    std::vector<Ref<GameObject>> listObjectItem;
    std::vector<Ref<GameObject>> listObjectRemove;
    Ref<Transform> Destination;
    std::vector<Ref<Transform>> listDestination;
    std::int32_t totalItem = 0;
    std::int32_t countItem = 0;

    // X-ray.
    Ref<GameObject> itemXray;
    std::vector<Ref<GameObject>> listObjectRemove_Xray;
    Ref<Transform> posSuccessXray;

    // Drag.
    Ref<Transform> posSuccessDrag;
    Ref<GameObject> itemDrag;
    bool hideItem = true;
    bool moveOut = false;

    // Cut.
    Ref<Transform> modeCut_posWin;
    Ref<Transform> modeCut_parentItems;
    bool modeCut_check = false;
    float modeCut_posWin_Y = 0;
    float modeCut_timeCheckWin = 0;

    // The live level component without creating one: nullptr when no level is on screen (a
    // missing template), so nothing reports to, or wins, a level that does not exist.
    static LevelManager* Live();

    void Start() override;
    void Update() override;

    void ShowSuccess();
    void SuccessPoint();
    void CollisionWall();
    void SuccessItem(Transform* item);
    void ShowHintSearch();
    void ShowHintXray();
    void ShowHintDraw();
    void RemoveObject_XraySearch(GameObject* obj);
    void CooldownTimeCheckWin();

    Routine Win(float time);
    Routine SuccessModeXray();
    Routine ShowItemSearch(Ref<SpriteRenderer> sprite);
    Routine ShowItemXray(Ref<SpriteRenderer> sprite);

    template <class B>
    static void Reflect(B& t);

  private:
    void PrepareDraw();
    void PrepareSearch();
    void PrepareXray();
    void PrepareHintPoints(GamePlayManager& screen);
    void PlaceWalls();
    // The release check; true when it started the success path.
    bool ReleaseCheck();
    void CutCheck();
    void SuccessByMode();
    void SearchItemFound(Transform* item);
    // The erase mode's check after a release (the erase mode supplies it).
    void EraseCheck();
};

}  // namespace pr
