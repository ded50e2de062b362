#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdColor.h"
#include "platform/services/BannerPosition.h"

namespace pr {

// The simulated banner as the window host draws it.
struct BannerState {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    AdColor backgroundColor;
    float widthPixels = 0.0f;  // 0: the SDK's own width
    std::vector<std::pair<std::string, std::string>> extraParameters;
    bool shown = false;   // asked to show and not hidden since
    bool loaded = false;  // has an ad to show
};

}  // namespace pr
