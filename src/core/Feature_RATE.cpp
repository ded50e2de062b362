/*
 * Puts eventName first because the tracker sends the first kept property as the event's name.
 */
#include "core/Feature_RATE.h"

namespace pr::Analytics {

std::vector<TrackerProperty> Feature_RATE::Properties() const {
    std::string name =
        eventName == EVENT_NAME::rate ? "rate" : std::to_string(static_cast<int>(eventName));
    return {{"eventName", name}, {"star", star}, {"level", level}};
}

}  // namespace pr::Analytics
