// Remote configuration values: what the server sends (a number in the simulation file or a
// `sim remoteConfig.values.KEY VALUE` command) turned into the integer setting it feeds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "monetisation/RemoteValue.h"
#include "platform/services/SimConfig.h"

namespace {

// Prints 17 significant digits, enough to identify the exact double that failed; abort is what
// makes the fuzzer record the input.
void Fail(const std::string& what, double v) {
    std::fprintf(stderr, "remote value fuzz: %s (%.17g)\n", what.c_str(), v);
    std::abort();
}

void Check(double v) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int32_t n = pr::TruncateRemoteValue(v);
    // NaN has to be handled first: each comparison below is false for it, so it would reach the
    // truncation test and fail there even when n is 0.
    if (std::isnan(v)) {
        if (n != 0) Fail("not a number reads as other than 0", v);
        return;
    }
    // Both limits, and any int32, are exact as doubles. Between them the fraction must go toward
    // zero: 2.7 gives 2 and -2.7 gives -2.
    if (v >= Limits::max()) {
        if (n != Limits::max()) Fail("a large value does not saturate", v);
    } else if (v <= Limits::min()) {
        if (n != Limits::min()) Fail("a large negative value does not saturate", v);
    } else if (static_cast<double>(n) != std::trunc(v)) {
        Fail("not truncated toward zero", v);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double raw;
        // Copied because the input has no guaranteed alignment for a double.
        std::memcpy(&raw, data, sizeof raw);
        Check(raw);
    }
    pr::SimConfig config;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // An empty result means the knob took the text.
    if (config.SetKnob("remoteConfig.values.ads_interval", text).empty()) {
        auto it = config.remoteConfig.values.find("ads_interval");
        if (it == config.remoteConfig.values.end()) Fail("an accepted value is not kept", 0);
        Check(it->second);
    }
    return 0;
}
