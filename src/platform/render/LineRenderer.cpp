/*
 * Flattens the stored points to world-space x and y, and registers the component type during
 * static initialisation. Points already in world space bypass the object's transform.
 */
#include "platform/render/LineRenderer.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions)
        out.push_back(useWorldSpace ? p.xy() : transform()->TransformPoint(p.xy()));
    return out;
}

static const bool registered = RegisterType<LineRenderer, Behaviour>("LineRenderer");

}  // namespace pr
