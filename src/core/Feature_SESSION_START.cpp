/*
 * Builds a record of one property, so the tracker sends a bare "session_start" event with an empty
 * parameter list.
 */
#include "core/Feature_SESSION_START.h"

#include <string>

namespace pr::Analytics {

std::vector<TrackerProperty> Feature_SESSION_START::Properties() const {
    std::string name = eventName == EVENT_NAME::session_start
                           ? "session_start"
                           : std::to_string(static_cast<int>(eventName));
    return {{"eventName", name}};
}

}  // namespace pr::Analytics
