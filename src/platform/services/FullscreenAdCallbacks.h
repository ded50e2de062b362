#pragma once

#include <functional>
#include <string>

#include "platform/services/AdErrorInfo.h"
#include "platform/services/AdInfo.h"
#include "platform/services/AdReward.h"

namespace pr {

// The callbacks of interstitial or rewarded ads; each gets the ad unit id first. Empty members
// are not called; onRewardReceived is called for rewarded ads only.
struct FullscreenAdCallbacks {
    std::function<void(const std::string&, const AdInfo&)> onLoaded;
    std::function<void(const std::string&, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string&, const AdInfo&)> onDisplayed;
    std::function<void(const std::string&, const AdErrorInfo&, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string&, const AdInfo&)> onClicked;
    std::function<void(const std::string&, const AdInfo&)> onHidden;
    std::function<void(const std::string&, const AdInfo&)> onRevenuePaid;
    std::function<void(const std::string&, const AdReward&, const AdInfo&)> onRewardReceived;
};

}  // namespace pr
