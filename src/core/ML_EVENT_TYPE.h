#pragma once
#include <cstdint>
#include <string>

namespace pr::Analytics {

// Names of parameterless events sent through Tracker::LogEventML.
enum class ML_EVENT_TYPE : std::int32_t {
    feature_selected_lost_coin_01 = 0,
    feature_selecterd_play_normal_01 = 1,
    feature_selecterd_level_fail_01 = 2,
};

std::string NameOf(ML_EVENT_TYPE type);

}  // namespace pr::Analytics
