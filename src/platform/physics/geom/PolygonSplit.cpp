#include "platform/physics/geom/PolygonSplit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pr::geom {

namespace {

struct Crossing {
    int node = -1;  // index in the boundary ring with crossings inserted
    float t = 0;    // distance along the cut direction
    float key = 0;  // tie-break between crossings at the same point
};

struct Node {
    Vec2 p;
    int bridge = -1;  // partner across a cut chord
};

struct Sides {
    std::vector<float> d;   // signed distance from the line, 0 when on it
    std::vector<char> pos;  // which side each vertex counts as
};

// Vertices on the line are assigned to a side as if the line bent infinitesimally around
// them: towards the side where the polygon's interior lies next to them. So a cut that only
// grazes a corner or runs along an outer edge cuts nothing, and one running along an inner
// edge (the floor of a notch) separates what stands on either side of the notch.
Sides Classify(const Polygon& poly, Vec2 origin, Vec2 dir, float scale) {
    const size_t n = poly.size();
    const Vec2 normal{-dir.y, dir.x};
    Sides s{std::vector<float>(n), std::vector<char>(n, 1)};
    const float snap = 1e-5f * scale;
    size_t firstOff = n;
    for (size_t i = 0; i < n; ++i) {
        s.d[i] = Vec2::Dot(poly[i] - origin, normal);
        if (std::fabs(s.d[i]) <= snap) s.d[i] = 0;
        s.pos[i] = s.d[i] > 0;
        if (s.d[i] != 0 && firstOff == n) firstOff = i;
    }
    if (firstOff == n) return s;
    // Runs of on-line vertices, walked from an off-line vertex so none wraps.
    for (size_t k = 1; k <= n; ++k) {
        size_t i = (firstOff + k) % n;
        if (s.d[i] != 0) continue;
        size_t len = 0;
        while (s.d[(i + len) % n] == 0) ++len;
        size_t prev = (i + n - 1) % n, last = (i + len - 1) % n, next = (i + len) % n;
        bool side = s.pos[prev] != 0;
        bool cls = true;
        if ((s.pos[next] != 0) == side) {
            bool interior;
            if (len == 1)  // a convex corner's interior lies on its neighbours' side
                interior = Orient(poly[prev], poly[i], poly[next]) > 0 ? side : !side;
            else  // counter-clockwise: the interior is left of an edge, the positive side
                interior = Vec2::Dot(poly[last] - poly[i], dir) > 0;
            cls = interior == side ? side : !side;
        }
        for (size_t m = 0; m < len; ++m) s.pos[(i + m) % n] = cls;
        k += len - 1;
    }
    return s;
}

void BuildRing(const Polygon& poly, const Sides& s, Vec2 origin, Vec2 dir, std::vector<Node>& nodes,
               std::vector<Crossing>& crossings) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        nodes.push_back({poly[i]});
        if (s.pos[i] == s.pos[j]) continue;
        Vec2 p;
        if (s.d[i] == 0)
            p = poly[i];
        else if (s.d[j] == 0)
            p = poly[j];
        else
            p = Vec2::Lerp(poly[i], poly[j], s.d[i] / (s.d[i] - s.d[j]));
        size_t neg = s.pos[i] ? j : i, pos = s.pos[i] ? i : j;
        Crossing c;
        c.node = static_cast<int>(nodes.size());
        c.t = Vec2::Dot(p - origin, dir);
        // Crossings at the same on-line vertex tie on t; order them by where they would
        // move if the line bent around that vertex as Classify assumed.
        if (s.d[pos] == 0 || s.d[neg] == 0) {
            float slope = Vec2::Dot(poly[pos] - poly[neg], dir) / (s.d[pos] - s.d[neg]);
            c.key = s.d[pos] == 0 ? -slope : slope;
        }
        crossings.push_back(c);
        nodes.push_back({p});
    }
}

// Walks the boundary; arriving at a bridged crossing it crosses the chord and goes on along
// the boundary from the partner. Each boundary step belongs to exactly one piece.
std::vector<Polygon> TracePieces(const std::vector<Node>& nodes, float minArea, float weld) {
    const size_t n = nodes.size();
    std::vector<char> used(n, 0);
    std::vector<Polygon> pieces;
    for (size_t s = 0; s < n; ++s) {
        if (used[s]) continue;
        Polygon piece;
        size_t cur = s;
        for (size_t guard = 0; guard <= 2 * n; ++guard) {
            used[cur] = 1;
            piece.push_back(nodes[cur].p);
            size_t next = (cur + 1) % n;
            if (nodes[next].bridge >= 0) {
                piece.push_back(nodes[next].p);
                next = static_cast<size_t>(nodes[next].bridge);
            }
            cur = next;
            if (cur == s) break;
        }
        Polygon clean = Cleaned(piece, weld);
        if (clean.size() >= 3 && SignedArea(clean) > minArea) pieces.push_back(std::move(clean));
    }
    return pieces;
}

std::vector<Polygon> Split(const Polygon& input, Vec2 origin, Vec2 dir, float tMin, float tMax) {
    Polygon poly = Cleaned(input, 1e-7f);
    if (poly.size() < 3 || dir.SqrLength() == 0) return {};
    MakeCounterClockwise(poly);
    const Bounds2 box = BoundsOf(poly);
    const float scale = std::max({box.size().x, box.size().y, 1e-6f});
    Sides sides = Classify(poly, origin, dir, scale);
    std::vector<Node> nodes;
    std::vector<Crossing> crossings;
    BuildRing(poly, sides, origin, dir, nodes, crossings);
    if (crossings.size() < 2 || crossings.size() % 2 != 0) return {};
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        return a.t != b.t ? a.t < b.t : a.key < b.key;
    });

    // Sorted crossings alternate entering and leaving, so pairs (0,1), (2,3)... are chords.
    const float eps = 1e-6f * scale;
    int cut = 0;
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const Crossing &in = crossings[k], &out = crossings[k + 1];
        if (out.t - in.t <= eps) continue;
        if (in.t < tMin - eps || out.t > tMax + eps) continue;
        nodes[in.node].bridge = out.node;
        nodes[out.node].bridge = in.node;
        ++cut;
    }
    if (cut == 0) return {};
    std::vector<Polygon> pieces = TracePieces(nodes, SignedArea(poly) * 1e-6f, 1e-5f * scale);
    if (pieces.size() < 2) return {};
    return pieces;
}

}  // namespace

std::vector<Polygon> SplitByLine(const Polygon& poly, Vec2 point, Vec2 dir) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return Split(poly, point, dir.Normalized(), -inf, inf);
}

std::vector<Polygon> SplitBySegment(const Polygon& poly, Vec2 a, Vec2 b) {
    float len = (b - a).Length();
    if (len <= 0) return {};
    return Split(poly, a, (b - a) / len, 0, len);
}

}  // namespace pr::geom
