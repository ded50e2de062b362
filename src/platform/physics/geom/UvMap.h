#pragma once
#include "platform/object/Math.h"
#include "platform/physics/geom/SpriteFrame.h"

namespace pr::geom {

// The affine map from a shape's local position to texture coordinates (v down), so that a
// piece cut from a picture keeps showing its own part of it, however often it is cut.
struct UvMap {
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};

    Vec2 Apply(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // The same mapping for coordinates measured from `offset`.
    UvMap Shifted(Vec2 offset) const { return {Apply(offset), axisX, axisY}; }

    static UvMap FromSprite(const SpriteFrame& f) {
        const float tw = static_cast<float>(f.textureWidth),
                    th = static_cast<float>(f.textureHeight);
        if (tw <= 0 || th <= 0 || f.pixelsPerUnit <= 0) return {};
        return {{(f.rect.x + f.pivot.x * f.rect.width) / tw,
                 (f.rect.y + (1 - f.pivot.y) * f.rect.height) / th},
                {f.pixelsPerUnit / tw, 0},
                {0, -f.pixelsPerUnit / th}};
    }
};

}  // namespace pr::geom
