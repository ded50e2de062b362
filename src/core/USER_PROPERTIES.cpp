/*
 * The name must precede the value: the tracker reads the two by position.
 */
#include "core/USER_PROPERTIES.h"

namespace pr::Analytics {

std::vector<TrackerProperty> USER_PROPERTIES::Properties() const {
    return {{"user_properties", NameOf(user_properties)}, {"value", value}};
}

}  // namespace pr::Analytics
