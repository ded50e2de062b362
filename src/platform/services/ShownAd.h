#pragma once

#include <string>

#include "platform/services/AdKind.h"

namespace pr {

// The full-screen ad on screen, as the window host draws it ("TEST AD", countdown, close).
struct ShownAd {
    std::string adUnitId;
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    double secondsLeft = 0.0;
    bool rewardGranted = false;
};

}  // namespace pr
