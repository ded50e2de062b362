/*
 * Holds one process-wide screen state, from which the fit is derived. Setters store the new values
 * and then call Changed(), which recomputes the fit and raises the revision; readers just return
 * what is stored. There is no locking.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace pr {

namespace {
struct State {
    int width = int(ScreenFit::kReferenceWidth);
    int height = int(ScreenFit::kReferenceHeight);
    SafeInsets insets;
    ScreenFit fit;
    std::uint32_t revision = 0;

    // Must run after every change to the size or insets, or `fit` goes stale and layouts watching
    // the revision miss it.
    void Changed() {
        fit = ScreenFit::Of(width, height, insets);
        ++revision;
    }
};

State& Current() {
    static State state;
    return state;
}
}  // namespace

int Screen::width() {
    return Current().width;
}

int Screen::height() {
    return Current().height;
}

void Screen::SetResolution(int width, int height) {
    State& s = Current();
    // An unchanged size returns early, so a host may call this every frame without triggering new
    // layouts.
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height)) return;
    s.width = width;
    s.height = height;
    s.Changed();
}

void Screen::ResetResolution() {
    State& s = Current();
    s.width = int(ScreenFit::kReferenceWidth);
    s.height = int(ScreenFit::kReferenceHeight);
    s.insets = {};
    s.Changed();
}

SafeInsets Screen::safeArea() {
    return Current().insets;
}

void Screen::SetSafeArea(SafeInsets in) {
    in = {std::max(0.0f, in.left), std::max(0.0f, in.right), std::max(0.0f, in.top),
          std::max(0.0f, in.bottom)};
    State& s = Current();
    if (in == s.insets) return;
    s.insets = in;
    s.Changed();
}

const ScreenFit& Screen::fit() {
    return Current().fit;
}

std::uint32_t Screen::revision() {
    return Current().revision;
}

}  // namespace pr
