#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace pr {

// What the automation driver asks of engine parts it does not know directly; each part
// fills in its hook when it is installed. An empty hook answers that the part is missing.
struct AutomationHooks {
    // Analytics deliveries since the previous call, as a JSON array.
    std::function<nlohmann::json()> takeEvents;
    // Changes a simulated service; "" on success, else why not.
    std::function<std::string(const std::string& knob, const std::string& value)> setKnob;
    // Writes the current frame as a PNG; "" on success, else why not.
    std::function<std::string(const std::string& file)> screenshot;
    // Types text into the focused input field; "" on success.
    std::function<std::string(const std::string& text)> typeText;
};

}  // namespace pr
