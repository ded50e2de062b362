#pragma once
#include "platform/object/Math.h"

namespace pr::geom {

// Where a sprite's picture sits in its texture, as the renderer reads it: `rect` in texture
// pixels from the top-left, `pivot` normalised to the rect from its bottom-left, and the
// texture pixels per world unit.
struct SpriteFrame {
    int textureWidth = 0;
    int textureHeight = 0;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // A pixel position inside the rect (from its top-left, y down) in sprite-local units.
    Vec2 PixelToLocal(Vec2 px) const {
        return {(px.x - pivot.x * rect.width) / pixelsPerUnit,
                (rect.height - px.y - pivot.y * rect.height) / pixelsPerUnit};
    }
};

}  // namespace pr::geom
