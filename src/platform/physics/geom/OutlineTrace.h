#pragma once
#include <vector>

#include "platform/physics/geom/AlphaMask.h"
#include "platform/physics/geom/Polygon.h"

namespace pr::geom {

// The largest outer contour of the pixels whose alpha is above `threshold`, by marching
// squares with corners at pixel centres, crossings placed by the alpha values. Points are in
// pixel units with y down (x = 0 is the left edge of column 0); the ring runs clockwise on
// screen, which is counter-clockwise once y is flipped upwards. Empty when no pixel passes.
Polygon TraceOutline(const AlphaMask& mask, uint8_t threshold = 127);
// Douglas-Peucker on a closed ring, refining where the ring strays most until every point
// is within `tolerance` or `maxPoints` are used; the result stays simple when possible.
Polygon SimplifyClosed(const Polygon& ring, int maxPoints, float tolerance = 0.25f);

}  // namespace pr::geom
