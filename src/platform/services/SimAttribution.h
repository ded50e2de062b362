/*
 * Declares an attribution service that records events instead of sending them, so that the host
 * can read back what was tracked.
 */
#pragma once

#include <vector>

#include "platform/services/IAttribution.h"
#include "platform/services/JsonlWriter.h"
#include "platform/services/ServiceLoop.h"

namespace pr {

// Records each event in memory and as {"t":<game time>,"token":...} in attribution.jsonl.
class SimAttribution : public IAttribution {
  public:
    // One tracked event, with its token unmasked.
    struct Delivery {
        double gameTime = 0.0;
        std::string token;
    };

    SimAttribution(const ServiceLoop& loop, JsonlWriter writer, ServiceLog log);

    void TrackEvent(const std::string& eventToken) override;

    // In call order; the reference sees later events too.
    const std::vector<Delivery>& Deliveries() const { return deliveries_; }
    const std::string& FilePath() const { return writer_.Path(); }

  private:
    // Kept by reference for its game time, so it must outlive this object.
    const ServiceLoop& loop_;
    JsonlWriter writer_;
    ServiceLog log_;
    std::vector<Delivery> deliveries_;
};

}  // namespace pr
