#pragma once
// Keeps the UI on the screen it is shown on: when the screen's size or safe area changes (a
// window resized, a safe area set from automation), every UI tree of the loaded scenes is
// moved to the new UI column with its anchoring kept, and ScreenFill objects cover the new
// screen. Checks once a frame, before the event system reads the pointer; the walk runs only
// on a change.
#include <cstdint>

#include "platform/object/Module.h"

namespace pr {

class World;

class ScreenLayout : public Module {
  public:
    explicit ScreenLayout(World& world);
    void BeginFrame() override;
    // Lays out every UI tree for the current screen now if the screen changed since the last
    // layout (a host that redraws outside a frame calls it first).
    void Follow();
    // Lays out every UI tree for the current screen now.
    void Apply();

  private:
    World& world_;
    std::uint32_t revision_;
};

}  // namespace pr
