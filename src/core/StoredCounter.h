#pragma once
// Stored counters (runs, login days, play seconds, hints) grow without an end in sight; a stored
// value at the top of the 32-bit range (hand-edited, or after a very long life) must not overflow.

namespace pr {

// a + b, held at the ends of the 32-bit range instead of overflowing.
int SaturatingAdd(int a, int b);

// Whole seconds of `seconds` (truncated toward zero), held within the 32-bit range; NaN is 0.
int WholeSeconds(float seconds);

}  // namespace pr
