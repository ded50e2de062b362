#pragma once
#include <cstdint>
#include <string>

namespace pr::Analytics {

// Which user property; the value's name is the property's name at the analytics service.
enum class USER_PROPERTIES_TYPE : std::int32_t { unlock_level = 0, time_play = 1 };

std::string NameOf(USER_PROPERTIES_TYPE type);

}  // namespace pr::Analytics
