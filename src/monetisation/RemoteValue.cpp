/*
 * Rules out the doubles a 32-bit cast cannot represent before casting.
 */
#include "monetisation/RemoteValue.h"

#include <cmath>
#include <limits>

namespace pr {

std::int32_t TruncateRemoteValue(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Tested first because NaN compares false with both limits and would reach the cast.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace pr
