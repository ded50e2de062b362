#pragma once
#include "gameplay/GameMode.h"
#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class LevelManager;
class PlayScreen;
class Transform;

// One play mode: everything the gameplay screen and the level component do differently for
// it. Each mode lives in its own folder under puzzles/; PlayModeOf is the one place that maps a
// GameMode to its mode. A step a mode does not override does nothing. The screen and the
// level's rules reach the mode only through this interface, and the mode reaches them only
// through the PlayScreen and the LevelManager it is given.
class PlayMode {
  public:
    virtual ~PlayMode() = default;

    // At the level's set-up, after every mode panel was switched off: the mode's inputs, glass
    // and panel, and whatever else the mode does when one of its levels is set up.
    virtual void Setup(PlayScreen& screen) const;
    // In the main sequence the hint button gives way to the replay button.
    virtual bool ReplayInsteadOfHint() const { return false; }
    // The mode's own input answers every press on the picture (a stroke drawn, a brush
    // rubbing, the glass following), so a bare tap needs no answer of its own.
    virtual bool FollowsThePress() const { return false; }
    // The mode's step of the screen's win: switches its inputs off, stops its hint.
    virtual void Won(PlayScreen& screen) const;
    // The hint of the mode (the button is already off; the count follows).
    virtual void Hint(PlayScreen& screen, LevelManager* level) const;

    // When the level starts, after the steps common to every mode. The level steps take no
    // screen: a mode asks PlayScreen::Current() only when it needs it, so a level played
    // without a screen makes none.
    virtual void Prepare(LevelManager& level) const;
    // A release of the primary pointer while the screen is Playing; true when it started the
    // success path.
    virtual bool Released(LevelManager& level) const;
    // Every frame in which the release check did not start the success path.
    virtual void EveryFrame(LevelManager& level) const;
    // The mode's part of the success path, between the vibration and the win routine.
    virtual void Success(LevelManager& level) const;
    // The glass found an item (the branch follows the screen's mode, not the level's).
    virtual void ItemFound(LevelManager& level, PlayScreen& screen, Transform* item) const;

  protected:
    // Switches an optional template or scene object; an empty reference is skipped.
    static void SetActive(const Ref<GameObject>& obj, bool on);
};

// The mode of a GameMode value; a value outside the enumeration gets a mode that does nothing.
const PlayMode& PlayModeOf(GameMode mode);

}  // namespace pr
