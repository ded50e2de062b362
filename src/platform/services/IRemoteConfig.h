#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/DependencyStatus.h"
#include "platform/services/FetchOutcome.h"
#include "platform/services/RemoteConfigFetchInfo.h"

namespace pr {

// The remote configuration service. Every `done` runs on the main thread in a later frame,
// never inside the call.
class IRemoteConfig {
  public:
    virtual ~IRemoteConfig() = default;

    // The start-up check shared with the analytics service of the same vendor.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Values that GetDouble answers for keys the fetched configuration does not define.
    virtual void SetDefaults(const std::vector<std::pair<std::string, std::int64_t>>& defaults) = 0;
    // A cache expiration of 0 always asks the server.
    virtual void FetchAsync(double cacheExpirationSeconds,
                            std::function<void(FetchOutcome)> done) = 0;
    // The fetched values are readable as soon as this returns; `done` (may be empty) reports
    // whether anything new was activated.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual RemoteConfigFetchInfo Info() const = 0;
    // The activated value, else the default, else 0.
    virtual double GetDouble(const std::string& key) const = 0;
};

}  // namespace pr
