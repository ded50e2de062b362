#pragma once
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "gameplay/GameMode.h"
#include "gameplay/TypeEmoji.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "puzzles/cut/CutLevelData.h"
#include "puzzles/drag/DragLevelData.h"
#include "puzzles/draw/DrawLevelData.h"
#include "puzzles/search/SearchLevelData.h"

namespace pr {

class Animator;

// The level component: one on the root of every level template. It names the level's mode,
// question and win emoji, and runs the steps common to every mode: the start, the release
// check, the success path that ends in the screen's WinLevel. What differs by mode is the
// level's PlayMode (puzzles/PlayMode.h); the modes' template fields are the data parts below,
// stored and named in the templates as this component's own.
class LevelManager : public Singleton<LevelManager>,
                     public DrawLevelData,
                     public SearchLevelData,
                     public DragLevelData,
                     public CutLevelData {
  public:
    GameMode mode{};  // Draw unless the template says otherwise
    TypeEmoji typeEmoji = TypeEmoji::Tym;
    Ref<Transform> iconSuccess;
    Ref<Transform> posEmoji;
    Ref<Animator> anim;
    std::string textQuest;
    // The unsolved and the solved picture.
    Ref<GameObject> first;
    Ref<GameObject> success;
    // A draw, search or X-ray win has started the success path.
    bool isWin = false;

    // The live level component without creating one: nullptr when no level is on screen (a
    // missing template), so nothing reports to, or wins, a level that does not exist.
    static LevelManager* Live();

    void Start() override;
    void Update() override;

    void ShowSuccess();
    void SuccessPoint();
    void CollisionWall();
    // The glass found an item: search counts it, X-ray wins.
    void SuccessItem(Transform* item);
    void ShowHintSearch();
    void ShowHintXray();
    void ShowHintDraw();
    // Fades one covering object out and switches it off.
    void RemoveObject_XraySearch(GameObject* obj);
    void CooldownTimeCheckWin();

    Routine Win(float time);

    template <class B>
    static void Reflect(B& t);

  private:
    // The release check; true when it started the success path.
    bool ReleaseCheck();
};

}  // namespace pr
