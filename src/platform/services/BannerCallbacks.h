#pragma once

#include <functional>
#include <string>

#include "platform/services/AdErrorInfo.h"
#include "platform/services/AdInfo.h"

namespace pr {

// The banner callbacks; each gets the ad unit id first. Empty members are not called.
struct BannerCallbacks {
    std::function<void(const std::string&, const AdInfo&)> onLoaded;
    std::function<void(const std::string&, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string&, const AdInfo&)> onRevenuePaid;
};

}  // namespace pr
