/*
 * Reports the app_remove record as a single eventName property, using the number as text for any
 * other value.
 */
#include "core/Feature_APP_REMOVE.h"

#include <string>

namespace pr::Analytics {

std::vector<TrackerProperty> Feature_APP_REMOVE::Properties() const {
    std::string name = eventName == EVENT_NAME::app_remove
                           ? "app_remove"
                           : std::to_string(static_cast<int>(eventName));
    return {{"eventName", name}};
}

}  // namespace pr::Analytics
