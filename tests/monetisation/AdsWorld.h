#pragma once
// A headless game world holding the surviving objects of the start-up scene, built by hand:
// the game manager with its login counter, the event tracker, and the ad manager carrying the
// remote configuration holder. Events and log lines read back as short texts.
#include <stdexcept>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "platform/base/Debug.h"
#include "world/Deliveries.h"
#include "world/StartupObjects.h"

namespace pr::test {

class AdsWorld : public FrameClock<AdsWorld>, public StartupObjects {
  public:
    explicit AdsWorld(const std::string& simJson = "", const std::string& dataDir = "")
        : g(simJson, "", dataDir) {
        Debug::TakeNew();
        BuildStartup(false);
    }

    // Analytics events since the last call: "name" or "name{param=value,...}".
    std::vector<std::string> Events() { return DeliveryTexts(g.services(), false); }
    static std::vector<std::string> Log() { return GameLog(); }

    void StepFrame(double dt) { g.StepFrame(dt); }
    World& ClockWorld() { return g.world(); }
    Services& services() { return g.services(); }
    SimAdMediation& sdk() { return g.services().Ads(); }
    void Knob(const std::string& name, const std::string& value) {
        const std::string error = g.services().SetKnob(name, value);
        if (!error.empty()) throw std::runtime_error(error);
    }

    GameWorld g;
};

}  // namespace pr::test
