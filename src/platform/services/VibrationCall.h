#pragma once

#include <cstdint>
#include <vector>

namespace pr {

// One call that reached the vibrator, as recorded by the simulated device.
struct VibrationCall {
    enum class Kind { Duration, Pattern, Default, Cancel, HasVibrator };

    Kind kind = Kind::Default;
    std::int64_t milliseconds = 0;        // Duration
    std::vector<std::int64_t> pattern{};  // Pattern: alternating off and on milliseconds
    int repeat = -1;                      // Pattern: index to repeat from, -1 for none

    bool operator==(const VibrationCall&) const = default;
};

}  // namespace pr
