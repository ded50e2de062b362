#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsParameter.h"

namespace pr {

// The analytics service. Calls return at once; nothing is answered.
class IAnalytics {
  public:
    virtual ~IAnalytics() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace pr
