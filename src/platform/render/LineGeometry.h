#pragma once
// Builds the triangles of a polyline of a given width: one quad per segment, round fans at
// the joins (so sharp turns leave no gaps) and optionally round caps. Where a fan overlaps its
// segments a translucent line is blended twice; opaque lines look right.
#include <span>

#include "platform/render/Color32.h"
#include "platform/render/Mesh.h"

namespace pr {

// Appends to `out`. Repeated points are skipped; a single point with round caps is a dot.
void BuildLineMesh(std::span<const SDL_FPoint> points, float width, Color32 color, bool roundCaps,
                   Mesh& out);

}  // namespace pr
