/*
 * Holds the session start event, a record with nothing to set beyond the default name it carries.
 */
#pragma once
#include <cstdint>

#include "core/TrackerRecord.h"

namespace pr::Analytics {

class Feature_SESSION_START : public TrackerRecord {
  public:
    enum class EVENT_NAME : std::int32_t { session_start = 0 };

    EVENT_NAME eventName = EVENT_NAME::session_start;

    std::vector<TrackerProperty> Properties() const override;
};

}  // namespace pr::Analytics
