#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/TrackerRecord.h"

namespace pr::Analytics {

// The rate popup: "rate".
class Feature_RATE : public TrackerRecord {
  public:
    enum class EVENT_NAME : std::int32_t { rate = 0 };

    EVENT_NAME eventName = EVENT_NAME::rate;
    // Stars given in decimal; "0" when closed without rating.
    std::optional<std::string> star;
    std::optional<std::string> level;

    std::vector<TrackerProperty> Properties() const override;
};

}  // namespace pr::Analytics
