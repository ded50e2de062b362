#pragma once
// The device's screen: its real size in pixels and its safe area. This is the one place a host
// tells the game what it draws on: the window host from its drawable size (live, as the window
// resizes), the headless host from --size, a browser host from its page; the simulation file
// and tests set the safe-area insets. Everything else reads the fit derived from it.
#include <cstdint>

#include "platform/render/ScreenFit.h"

namespace pr {

namespace Screen {
int width();
int height();
// Sizes of 0 or less are refused and keep the current size.
void SetResolution(int width, int height);
// Back to the 1080 × 1920 reference screen without insets.
void ResetResolution();

SafeInsets safeArea();
// Negative insets count as 0.
void SetSafeArea(SafeInsets insets);

// The canvas scale, canvas size, safe area and UI column of the current screen.
const ScreenFit& fit();
// Changes whenever the size or the safe area changes, so that layouts can follow.
std::uint32_t revision();
}  // namespace Screen

}  // namespace pr
