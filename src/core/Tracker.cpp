/*
 * Forwards records to the tracker controller, looked up anew on each call so that a replaced one
 * is not used. Readiness is tested in the controller, and LogEventML turns its type into text
 * first.
 */
#include "core/Tracker.h"

#include "core/TrackerController.h"

namespace pr::Analytics {

void Tracker::LogEvent(const TrackerRecord& eventType) {
    if (TrackerController* tracker = TrackerController::Instance()) tracker->LogEvent(eventType);
}

void Tracker::SetUserProperties(const TrackerRecord& eventType) {
    if (TrackerController* tracker = TrackerController::Instance())
        tracker->SetUserProperties(eventType);
}

void Tracker::LogEventML(ML_EVENT_TYPE eventName) {
    if (TrackerController* tracker = TrackerController::Instance())
        tracker->LogEventML(NameOf(eventName));
}

}  // namespace pr::Analytics
