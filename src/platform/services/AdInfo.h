#pragma once

#include <string>

#include "platform/services/AdKind.h"

namespace pr {

// What the ad mediation SDK tells about one ad.
struct AdInfo {
    std::string adUnitId;
    AdKind kind = AdKind::Interstitial;
    std::string networkName;
    std::string placement;  // the placement given to the show call; "" otherwise
    double revenue = 0.0;   // in USD

    // For log lines; the unit id appears masked.
    std::string ToString() const;
};

}  // namespace pr
