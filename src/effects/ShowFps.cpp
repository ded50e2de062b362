#include "effects/ShowFps.h"

#include <charconv>

#include "platform/object/TypeRegistry.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace pr {

namespace {
const bool registered = RegisterType<ShowFps, Behaviour>("ShowFps");
}  // namespace

void ShowFps::Start() {
    started_ = true;
    StartCoroutine(Refresh());
}

void ShowFps::OnEnable() {
    if (started_) StartCoroutine(Refresh());
}

std::string ShowFps::FpsText(float frameSeconds) {
    const float rate = 1.0f / frameSeconds;
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rate);
    if (error != std::errc()) return "FPS: ";
    return "FPS: " + std::string(buffer, end);
}

Routine ShowFps::Refresh() {
    for (;;) {
        co_await *seconds;
        // A frame of no time (the clock stopped) has no rate; the label keeps the last one.
        const float frame = Time::deltaTime();
        if (textFPS && frame > 0) textFPS->text = FpsText(frame);
    }
}

}  // namespace pr
