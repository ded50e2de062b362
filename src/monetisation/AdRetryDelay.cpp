/*
 * Turns a failure count into a capped power of two.
 */
#include "monetisation/AdRetryDelay.h"

#include <algorithm>

namespace pr {

float AdRetryDelay(int failures) {
    // Clamping first keeps the shift defined for negative or huge counts.
    const int exponent = std::clamp(failures, 0, 6);
    return static_cast<float>(1 << exponent);
}

}  // namespace pr
