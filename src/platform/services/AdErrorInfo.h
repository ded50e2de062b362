#pragma once

#include <string>

namespace pr {

// Why an ad failed to load or to display.
struct AdErrorInfo {
    static constexpr int kUnspecified = -1;
    static constexpr int kNotInitialized = -4;
    static constexpr int kInvalidAdUnit = -5;
    static constexpr int kFullscreenAlreadyShowing = -23;
    static constexpr int kFullscreenNotReady = -24;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kDisplayFailed = -4205;
    static constexpr int kNoFill = 204;

    int code = kUnspecified;
    std::string message;

    std::string ToString() const;
};

}  // namespace pr
