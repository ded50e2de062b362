#pragma once

#include <cstdint>

namespace pr {

// A remote configuration value as the integer setting it feeds: truncated toward zero
// (12.9 -> 12, -0.5 -> 0). Values beyond the 32-bit range saturate at its ends and a value that
// is not a number reads as 0, so no server value can make the conversion undefined.
std::int32_t TruncateRemoteValue(double value);

}  // namespace pr
