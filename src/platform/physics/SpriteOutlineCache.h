#pragma once
// The traced outlines of pictures, kept per sprite (texture, rect, pivot, scale) until the
// texture's pixels change or the texture goes.
#include <vector>

#include "platform/object/Math.h"

namespace pr {

class Sprite;

class SpriteOutlineCache {
  public:
    static constexpr int kMaxPoints = 32;

    // The outline of the sprite's opaque pixels in its local units (counter-clockwise, y up),
    // simplified to about kMaxPoints points; empty when no pixel is opaque.
    static std::vector<Vec2> Get(const Sprite& sprite);
    static void Clear();
};

}  // namespace pr
