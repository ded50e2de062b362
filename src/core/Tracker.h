#pragma once
#include "core/ML_EVENT_TYPE.h"
#include "core/TrackerRecord.h"

namespace pr::Analytics {

// The game's one road to analytics: hands records to the live TrackerController. Without a
// live tracker every call does nothing.
class Tracker {
  public:
    Tracker() = delete;

    static void LogEvent(const TrackerRecord& eventType);
    // eventType is a USER_PROPERTIES record.
    static void SetUserProperties(const TrackerRecord& eventType);
    // Sent at once, ready or not.
    static void LogEventML(ML_EVENT_TYPE eventName);
};

}  // namespace pr::Analytics
