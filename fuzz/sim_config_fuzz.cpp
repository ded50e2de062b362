// The simulation file (--sim FILE) and the automation `sim KNOB VALUE` command.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/SimConfig.h"

namespace {

void Fail(const std::string& what) {
    std::fprintf(stderr, "sim config fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto parsed = pr::SimConfig::Parse(text, error);
    if (!parsed && error.empty()) Fail("refused a file without a message");

    // The first line as a knob name, the rest as its value.
    const std::size_t cut = text.find('\n');
    if (cut == std::string::npos) return 0;
    pr::SimConfig config = parsed.value_or(pr::SimConfig{});
    const std::string name = text.substr(0, cut);
    const std::string value = text.substr(cut + 1);
    const std::string knobError = config.SetKnob(name, value);
    // A knob that took the value takes it again from a fresh configuration.
    if (knobError.empty()) {
        pr::SimConfig fresh;
        if (std::string again = fresh.SetKnob(name, value); !again.empty())
            Fail("a knob value accepted once is refused the next time: " + again);
    }
    return 0;
}
