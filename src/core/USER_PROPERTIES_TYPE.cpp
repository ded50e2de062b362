/*
 * Gives the text under which the tracker sets a user property; an unlisted value becomes its
 * number.
 */
#include "core/USER_PROPERTIES_TYPE.h"

namespace pr::Analytics {

std::string NameOf(USER_PROPERTIES_TYPE type) {
    switch (type) {
        case USER_PROPERTIES_TYPE::unlock_level:
            return "unlock_level";
        case USER_PROPERTIES_TYPE::time_play:
            return "time_play";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace pr::Analytics
