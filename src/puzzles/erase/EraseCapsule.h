#pragma once
#include <cstdint>

#include "platform/object/Math.h"
#include "puzzles/erase/CapsuleResult.h"
#include "puzzles/erase/ErasePixels.h"
#include "puzzles/erase/Vector2Int.h"

namespace pr {

// The alpha rules on 8-bit alpha read as a / 255: a pixel can be erased when its alpha is
// above 0.05, and counts toward a picture's total when its alpha is above 0.1.
bool ErasableAlpha(std::uint8_t alpha);
bool CountedAlpha(std::uint8_t alpha);

// A world point to a pixel of a picture of w × h pixels spread over the world box that starts
// at boundsMin and has boundsSize; each coordinate is truncated toward zero.
Vector2Int WorldToPixel(Vec2 point, Vec2 boundsMin, Vec2 boundsSize, int w, int h);

// Clears (to transparent black) every erasable pixel of the capsule of radius r around the
// segment from last to now, border included, scanning only the segment's box grown by r and
// clipped to the picture. A segment of zero length erases nothing.
CapsuleResult EraseCapsule(const ErasePixels& pixels, Vector2Int last, Vector2Int now, int r);

// Pixels whose alpha counts toward a picture's total.
int CountOpaque(const ErasePixels& pixels);

// The hit rectangle of a w × h picture centred at a world point: 100 pixels a world unit,
// padded by 0.26 world units on every side.
Rect EraseHitRect(Vec2 centre, int w, int h);
// Lower edges inclusive, upper edges exclusive.
bool HitRectHolds(const Rect& rect, Vec2 point);

// The part of a picture's opaque pixels that `count` erased pixels stand for. A picture with
// no opaque pixel has lost nothing until something is erased, and then everything.
float ErasedPart(float count, float total);
// A target passes when it lost at least `ratio`; a protected part when it lost less.
bool ErasureGoalMet(bool isTarget, float count, float total, float ratio);

}  // namespace pr
