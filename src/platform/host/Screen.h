#pragma once

namespace pr {

// The game's screen in pixels. Both hosts draw the 1080×1920 reference screen (the window
// letterboxes it), so that is what it reports until a device profile or a test sets another.
namespace Screen {
int width();
int height();
// Sizes of 0 or less are refused and keep the current size.
void SetResolution(int width, int height);
// Back to the reference screen.
void ResetResolution();
}  // namespace Screen

}  // namespace pr
