/*
 * Declares a record whose one field, the event name, is already set to app_remove by default.
 */
#pragma once
#include <cstdint>

#include "core/TrackerRecord.h"

namespace pr::Analytics {

class Feature_APP_REMOVE : public TrackerRecord {
  public:
    enum class EVENT_NAME : std::int32_t { app_remove = 0 };

    EVENT_NAME eventName = EVENT_NAME::app_remove;

    std::vector<TrackerProperty> Properties() const override;
};

}  // namespace pr::Analytics
