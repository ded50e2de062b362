#pragma once
// How a screen of any shape holds the portrait game: the canvas scale, the canvas in canvas
// units, the safe area and the column the UI is laid out in.
//
// The canvas scales as a canvas scaler matching width or height against the 1080 × 1920
// reference: it matches the width on screens taller than 9:16 and the height on wider ones, so
// the canvas always holds the whole reference rectangle and grows on the long side. The world
// camera shows 100 canvas units a world unit, which keeps the whole play picture visible.
// Canvas units are the game's screen pixels: UI positions, pointer positions and the world
// camera's screen points all use them.
#include "platform/object/Math.h"

namespace pr {

// Parts of the screen a notch, a rounded corner or a home bar hides, in screen pixels.
struct SafeInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const SafeInsets&) const = default;
};

struct ScreenFit {
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    // The widest the UI column gets (width over height); on wider screens, a landscape window,
    // the portrait game stays a centred column and only the backgrounds fill the sides.
    static constexpr float kMaxLayoutAspect = 0.75f;

    float scale = 1;                                       // screen pixels per canvas unit
    Vec2 canvas{kReferenceWidth, kReferenceHeight};        // the whole screen in canvas units
    Rect safe{0, 0, kReferenceWidth, kReferenceHeight};    // origin bottom-left, y up
    Rect layout{0, 0, kReferenceWidth, kReferenceHeight};  // the safe area's centred column

    // Sizes below 1 count as 1; insets are clamped to the screen, each side to at most 45% of
    // it, so that a safe area always remains.
    static ScreenFit Of(int width, int height, SafeInsets insets = {});
};

}  // namespace pr
