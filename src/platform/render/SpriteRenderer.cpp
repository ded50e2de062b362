/*
 * Hands out a private material on first write access, computes the sprite's world box, and
 * registers the type by name.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace pr {

Material* SpriteRenderer::material() {
    // Copying first keeps a caller's changes away from other holders of the shared material; later
    // calls return the same copy.
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                        : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

Rect SpriteRenderer::bounds() const {
    Vec3 p = transform()->position();
    if (!sprite) return {p.x, p.y, 0, 0};
    float xs[4], ys[4];
    int i = 0;
    // Under rotation any corner can be the extreme one, so all four are transformed: a unit square
    // turned 45° gets a box about 1.41 wide.
    for (SDL_FPoint c : sprite->LocalCorners()) {
        Vec2 w = transform()->TransformPoint({c.x, c.y});
        xs[i] = w.x;
        ys[i] = w.y;
        ++i;
    }
    float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    return {x0, y0, x1 - x0, y1 - y0};
}

static const bool registered = RegisterType<SpriteRenderer, Behaviour>("SpriteRenderer");

}  // namespace pr
