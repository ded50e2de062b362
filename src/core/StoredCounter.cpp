#include "core/StoredCounter.h"

#include <cmath>
#include <limits>

namespace pr {

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int WholeSeconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    // The largest floats below 2^31 in magnitude convert exactly; anything beyond is held.
    constexpr float kLimit = 2147483648.0f;
    if (seconds >= kLimit) return std::numeric_limits<int>::max();
    if (seconds <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

}  // namespace pr
