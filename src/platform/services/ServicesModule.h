#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/object/Module.h"
#include "platform/services/Services.h"

namespace pr {

class App;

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

    // Reads the configuration and simulation files named by the command line and adds the
    // module to the app's world; an error text stops the start.
    static std::optional<std::string> Install(App& app);

  private:
    std::unique_ptr<Services> services_;
};

// The current world's simulated services; nullptr when the world has none (some tests).
Services* GameServices();

}  // namespace pr
