/*
 * Measures, tests and tidies closed rings of points. Area and centroid come from a fan of
 * triangles around the first vertex, and the winding helpers read the sign of that area. The
 * convexity and simplicity tests walk the edges with wrapped indices, IsSimple leaving
 * non-adjacent pairs to SegmentsTouch. Only MakeCounterClockwise changes its argument; Cleaned
 * builds a new ring.
 */
#include "platform/physics/geom/Polygon.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/geom/Intersect.h"

namespace pr::geom {

float SignedArea(const Polygon& poly) {
    const size_t n = poly.size();
    if (n < 3) return 0;
    // Relative to the first point to keep precision for far-away shapes.
    double sum = 0;
    const Vec2 o = poly[0];
    // Triangles that fall outside a concave ring count negative and cancel out. A unit square
    // gives 1 + 1, halved to 1.
    for (size_t i = 1; i + 1 < n; ++i) sum += Cross(poly[i] - o, poly[i + 1] - o);
    return static_cast<float>(sum * 0.5);
}

float Area(const Polygon& poly) {
    return std::fabs(SignedArea(poly));
}

Vec2 Centroid(const Polygon& poly) {
    const size_t n = poly.size();
    if (n == 0) return {};
    const Vec2 o = poly[0];
    double cx = 0, cy = 0, a2 = 0;
    for (size_t i = 1; i + 1 < n; ++i) {
        Vec2 p = poly[i] - o, q = poly[i + 1] - o;
        double c = Cross(p, q);
        a2 += c;
        // A fan triangle's centroid is (p + q) / 3 from o, weighted by its doubled area c; the 3
        // is divided out at the end. For (0,0), (3,0), (0,3), c is 9, cx is 27 and x is 27 / 27 =
        // 1.
        cx += (p.x + q.x) * c;
        cy += (p.y + q.y) * c;
    }
    if (std::fabs(a2) < 1e-12) {
        Vec2 s{};
        for (Vec2 p : poly) s += p;
        return s / static_cast<float>(n);
    }
    return o + Vec2{static_cast<float>(cx / (3 * a2)), static_cast<float>(cy / (3 * a2))};
}

bool IsCounterClockwise(const Polygon& poly) {
    return SignedArea(poly) > 0;
}

void MakeCounterClockwise(Polygon& poly) {
    // A ring of zero area has no winding and stays as it is.
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
}

bool IsConvex(const Polygon& poly) {
    const size_t n = poly.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n], c2 = poly[(i + 2) % n];
        float c = Orient(a, b, c2);
        // Turns within rounding of straight are collinear, not a change of side.
        if (std::fabs(c) <= 1e-6f * (b - a).Length() * (c2 - b).Length()) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    // A ring that turns twice around is not convex even if every turn has one sign.
    float turning = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[(i + 1) % n] - poly[i], b = poly[(i + 2) % n] - poly[(i + 1) % n];
        turning += std::atan2(Cross(a, b), Vec2::Dot(a, b));
    }
    // One full turn sums to 2 pi and two to 4 pi, so 2.5 pi separates them with room for rounding.
    // A sign of 0 means that no real corner was found.
    return sign != 0 && std::fabs(turning) < 2.5f * Mathf::PI;
}

bool IsSimple(const Polygon& poly) {
    const size_t n = poly.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        if ((b - a).SqrLength() == 0) return false;
        for (size_t j = i + 1; j < n; ++j) {
            Vec2 c = poly[j], d = poly[(j + 1) % n];
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (adjacent) {
                // Adjacent edges share one point; they must not run back over each other.
                Vec2 shared = j == i + 1 ? b : a;
                // Both vectors point away from the shared vertex, so parallel with a positive dot
                // product means the edges overlap; a straight continuation gives a negative one
                // and passes.
                Vec2 u = (j == i + 1 ? a : b) - shared, v = (j == i + 1 ? d : c) - shared;
                if (std::fabs(Cross(u, v)) <= 1e-12f && Vec2::Dot(u, v) > 0) return false;
                continue;
            }
            if (SegmentsTouch(a, b, c, d)) return false;
        }
    }
    return true;
}

bool Contains(const Polygon& poly, Vec2 p) {
    bool inside = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // Counting a vertex level with p as below makes a ray through it register a passing
        // boundary once. Horizontal edges fail the test, so the division has a nonzero divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

Bounds2 BoundsOf(const Polygon& poly) {
    Bounds2 b;
    for (Vec2 p : poly) b.Add(p);
    return b;
}

Polygon Cleaned(const Polygon& poly, float eps) {
    Polygon out;
    out.reserve(poly.size());
    for (Vec2 p : poly)
        if (out.empty() || (p - out.back()).SqrLength() > eps * eps) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).SqrLength() <= eps * eps) out.pop_back();
    // Collinear removal repeats until stable, since removing one can expose another.
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            size_t n = out.size();
            Vec2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            float len = (c - a).Length();
            // Orient divided by len is the distance of b from line ac, so eps is a distance here.
            // Neighbours that nearly coincide make b the tip of a spike, which goes too.
            if (len <= eps || std::fabs(Orient(a, b, c)) <= eps * len) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
                // Tests the same slot again, now holding the next vertex; at index 0 the unsigned
                // value wraps and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

}  // namespace pr::geom
