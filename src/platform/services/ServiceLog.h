#pragma once

#include <functional>
#include <string>

namespace pr {

// Where the simulated services write their diagnostic lines; an empty sink drops them.
using ServiceLog = std::function<void(const std::string&)>;

}  // namespace pr
