#pragma once
#include <memory>
#include <string>

#include "platform/object/Module.h"
#include "platform/services/Services.h"

namespace pr {

// Puts the simulated outside services into the frame: their answers are delivered at the
// start of each frame, on the main thread.
class ServicesModule : public Module {
  public:
    explicit ServicesModule(std::unique_ptr<Services> services) : services_(std::move(services)) {}
    void BeginFrame() override;
    void OnApplicationPause(bool paused) override;
    // A quit the game asked of the application ends the run after the frame that asked.
    void EndFrame() override;
    Services& services() { return *services_; }

  private:
    std::unique_ptr<Services> services_;
};

// The current world's simulated services; nullptr when the world has none (some tests).
Services* GameServices();

}  // namespace pr
