#pragma once
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "puzzles/search/GlassMode.h"

namespace pr {

// Look through the covers with the X-ray glass: the first item found wins; the glass glides
// to its place, the covers fade and the solved picture follows.
class XrayMode final : public GlassMode {
  public:
    constexpr XrayMode()
        : GlassMode({&ModeInputRow::xrayGlass, &PlayScreen::modeXray_Glass,
                     &LevelManager::ShowHintXray}) {}
    void Prepare(LevelManager& level) const override;
    void Success(LevelManager& level) const override;
    void ItemFound(LevelManager& level, PlayScreen& screen, Transform* item) const override;

    // Every cover blinks (shown and hidden) while the screen's hint blink is on.
    static void ShowHint(LevelManager& level);

  private:
    static Routine SuccessModeXray(Ref<LevelManager> level);
};

}  // namespace pr
