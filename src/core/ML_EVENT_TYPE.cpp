/*
 * Turns an event type into the text sent as the event's name, spelled exactly like its enumerator.
 */
#include "core/ML_EVENT_TYPE.h"

namespace pr::Analytics {

std::string NameOf(ML_EVENT_TYPE type) {
    switch (type) {
        case ML_EVENT_TYPE::feature_selected_lost_coin_01:
            return "feature_selected_lost_coin_01";
        case ML_EVENT_TYPE::feature_selecterd_play_normal_01:
            return "feature_selecterd_play_normal_01";
        case ML_EVENT_TYPE::feature_selecterd_level_fail_01:
            return "feature_selecterd_level_fail_01";
    }
    // Reached by a value outside the enumeration: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace pr::Analytics
