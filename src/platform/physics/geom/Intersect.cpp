/*
 * Tests segments against each other and against polygon edges. SegmentsTouch answers yes or no
 * from tolerant orientation signs, while SegmentIntersection solves for the two parameters and
 * gives up on parallel input. SegmentPolygonHits runs the solver over the closed ring of edges and
 * sorts what it finds, and SegmentTouchesPolygon builds on that list.
 */
#include "platform/physics/geom/Intersect.h"

#include <algorithm>
#include <cmath>

namespace pr::geom {

namespace {

// Orientation sign with a tolerance, so that nearly collinear points count as collinear
// instead of landing on a side by rounding.
int Side(Vec2 a, Vec2 b, Vec2 c, float tol) {
    float o = Orient(a, b, c);
    return o > tol ? 1 : (o < -tol ? -1 : 0);
}

bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

}  // namespace

bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float lab = (b - a).Length(), lcd = (d - c).Length();
    // Rounding grows with the coordinates as well as with the lengths.
    const float mag = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(c.x), std::fabs(c.y)});
    // Orient is a distance times the base length, so multiplying this by lab or lcd below turns it
    // into a tolerance on the distance from the line.
    const float scale = 2e-6f * (std::max(lab, lcd) + mag);
    int o1 = Side(a, b, c, scale * lab), o2 = Side(a, b, d, scale * lab);
    int o3 = Side(c, d, a, scale * lcd), o4 = Side(c, d, b, scale * lcd);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) ||
           (o3 == 0 && OnSegment(c, d, a)) || (o4 == 0 && OnSegment(c, d, b));
}

bool SegmentIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float& t, float& u) {
    Vec2 r = b - a, s = d - c;
    float den = Cross(r, s);
    // The cross product is both lengths times the sine of the angle, so the limit is relative; a
    // zero-length segment also ends here, before the divisions.
    if (std::fabs(den) <= 1e-12f * r.Length() * s.Length()) return false;
    Vec2 ac = c - a;
    t = Cross(ac, s) / den;
    u = Cross(ac, r) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

std::vector<SegmentHit> SegmentPolygonHits(const Polygon& poly, Vec2 a, Vec2 b) {
    std::vector<SegmentHit> hits;
    const int n = static_cast<int>(poly.size());
    for (int i = 0; i < n; ++i) {
        SegmentHit h;
        // A segment through a vertex can hit both edges that meet there, giving two entries with
        // about the same t.
        if (SegmentIntersection(a, b, poly[i], poly[(i + 1) % n], h.t, h.u)) {
            h.edge = i;
            h.point = Vec2::Lerp(a, b, h.t);
            hits.push_back(h);
        }
    }
    std::sort(hits.begin(), hits.end(),
              [](const SegmentHit& x, const SegmentHit& y) { return x.t < y.t; });
    return hits;
}

bool SegmentTouchesPolygon(const Polygon& poly, Vec2 a, Vec2 b) {
    return !SegmentPolygonHits(poly, a, b).empty() || Contains(poly, a);
}

}  // namespace pr::geom
