#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "gameplay/GameMode.h"
#include "gameplay/GameState.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace pr {

class GameObject;
class LevelManager;
class Prefab;
class Transform;

// The part of the gameplay screen that the play modes and the level rules use: the play
// state, the mode objects of the scene (inputs, glasses, panels, hint templates) and the few
// calls a puzzle makes on the screen. The gameplay screen is the one implementation; it names
// itself through SetProvider, so the puzzles find it without depending on it. The fields are
// the screen's own fields, stored and named in its scene as such.
// Which mode inputs a mode switches on at its set-up (the others off) and its panel.
struct ModeInputRow {
    bool draw = false;
    bool eraseEvents = false;
    bool eraseBrush = false;
    bool searchGlass = false;
    bool xrayGlass = false;
    size_t panel = 0;
};

class PlayScreen {
  public:
    // The play mode of the current level (Draw until a level is built).
    GameMode gameMode{};
    GameState gameState = GameState::Playing;
    // The level component of the level on screen.
    Ref<LevelManager> levelManager;
    // The level-2 tutorial is showing; drawing is blocked until its free hint.
    bool showTutLv2 = false;
    // The hint-point template that draw levels instantiate.
    std::shared_ptr<Prefab> hintObject;

    // Mode inputs.
    Ref<GameObject> modeDraw_Line;
    Ref<GameObject> modeDelete_onMouseEvent;
    Ref<GameObject> modeDelete_Erase;
    Ref<GameObject> modeSearch_Glass;
    Ref<GameObject> modeXray_Glass;
    // The search or X-ray hint is blinking.
    bool isShowHint = false;
    Ref<Transform> modeDrag_Tut;
    // The running drag hint; 0 when none was started.
    RoutineId modeDrag_corou = 0;
    // Mode panels: 0 draw, 1 erase, 2 search and X-ray, 3 drag, cut and pull-pin.
    std::vector<Ref<GameObject>> listUIMode;

    virtual ~PlayScreen() = default;

    // The level on screen: levelManager, else the live level component; nullptr when none.
    LevelManager* CurrentLevel() const;
    // Switches the five mode inputs in their field order (a glass switched on starts at its
    // place at (3, -4)), then the row's panel; a missing panel is a content error.
    void SwitchModeInputs(const ModeInputRow& row);

    // The level's rules report a solved level; timeDelay is the wait before the next button.
    virtual void WinLevel(float timeDelay) = 0;
    // The player's first action on a level: clears the tutorial overlays and the hint blink.
    virtual void CheckHintTut() = 0;
    // Shows the hint of the current mode and counts it.
    virtual void ShowHintSuccess() = 0;
    // Routines that belong to the screen rather than to a level (they outlive a replaced level).
    virtual RoutineId StartScreenRoutine(Routine routine) = 0;
    virtual void StopScreenRoutine(RoutineId id) = 0;

    // The screen in play, found (or made) the way the screen's own lookup does; nullptr when
    // no screen can be had (no world, or no screen linked in).
    static PlayScreen* Current();
    using Provider = PlayScreen* (*)();
    static bool SetProvider(Provider provider);
};

}  // namespace pr
