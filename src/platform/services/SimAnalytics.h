#pragma once

#include <vector>

#include "platform/services/AnalyticsDelivery.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/JsonlWriter.h"
#include "platform/services/ServiceLoop.h"

namespace pr {

// Records every call, stamped with the game time, in memory and in analytics.jsonl.
class SimAnalytics : public IAnalytics {
  public:
    SimAnalytics(const ServiceLoop& loop, JsonlWriter writer, ServiceLog log);

    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    void LogEvent(const std::string& name) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    const std::vector<AnalyticsDelivery>& Deliveries() const { return deliveries_; }
    // The deliveries made since the previous call (all of them on the first call).
    std::vector<AnalyticsDelivery> TakeNewDeliveries();
    const std::string& FilePath() const { return writer_.Path(); }

  private:
    void Record(AnalyticsDelivery delivery);

    const ServiceLoop& loop_;
    JsonlWriter writer_;
    ServiceLog log_;
    std::vector<AnalyticsDelivery> deliveries_;
    std::size_t taken_ = 0;
};

}  // namespace pr
