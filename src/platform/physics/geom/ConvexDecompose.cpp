#include "platform/physics/geom/ConvexDecompose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace pr::geom {

namespace {

// Inside or on the border, with a margin: a vertex lying on a would-be diagonal (within
// rounding) must spoil the ear, or the triangles overlap.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto inside = [&](Vec2 u, Vec2 v) {
        return Orient(u, v, p) >= -1e-5f * (v - u).Length() * (p - u).Length();
    };
    return inside(a, b) && inside(b, c) && inside(c, a);
}

// An ear: a convex corner whose triangle holds no other remaining reflex vertex.
bool IsEar(const Polygon& poly, const std::vector<int>& ring, size_t i, float epsArea) {
    const size_t n = ring.size();
    int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
    Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
    if (Orient(a, b, c) <= epsArea) return false;
    for (size_t k = 0; k < n; ++k) {
        int ip = ring[k];
        if (ip == ia || ip == ib || ip == ic) continue;
        Vec2 p = poly[ip];
        if (p == a || p == b || p == c) continue;
        Vec2 prev = poly[ring[(k + n - 1) % n]], next = poly[ring[(k + 1) % n]];
        if (Orient(prev, p, next) > 0) continue;  // convex vertices cannot lie inside an ear
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

std::vector<int> Triangulate(const Polygon& poly) {
    std::vector<int> tris;
    if (poly.size() < 3) return tris;
    std::vector<int> ring(poly.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    if (SignedArea(poly) < 0) std::reverse(ring.begin(), ring.end());
    const Bounds2 box = BoundsOf(poly);
    const float epsArea = 1e-10f * std::max(box.size().x * box.size().y, 1e-12f);
    tris.reserve((poly.size() - 2) * 3);
    size_t i = 0, sinceLastEar = 0;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool ear = IsEar(poly, ring, i % n, epsArea);
        // After a full round without an ear (rounding on a nearly degenerate ring) clip the
        // sharpest convex corner anyway so the loop always ends.
        if (!ear && sinceLastEar >= n) {
            float best = -1e30f;
            for (size_t k = 0; k < n; ++k) {
                float o =
                    Orient(poly[ring[(k + n - 1) % n]], poly[ring[k]], poly[ring[(k + 1) % n]]);
                if (o > best) best = o, i = k;
            }
            ear = true;
        }
        if (!ear) {
            ++i;
            ++sinceLastEar;
            continue;
        }
        size_t at = i % n;
        int ia = ring[(at + n - 1) % n], ib = ring[at], ic = ring[(at + 1) % n];
        if (Orient(poly[ia], poly[ib], poly[ic]) > 0) tris.insert(tris.end(), {ia, ib, ic});
        ring.erase(ring.begin() + static_cast<long>(at));
        i = at == 0 ? 0 : at - 1;
        sinceLastEar = 0;
    }
    if (Orient(poly[ring[0]], poly[ring[1]], poly[ring[2]]) > 0)
        tris.insert(tris.end(), {ring[0], ring[1], ring[2]});
    return tris;
}

namespace {

struct Piece {
    std::vector<int> verts;  // counter-clockwise indices into the cleaned polygon
    bool alive = true;
};

uint64_t EdgeKey(int a, int b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(std::min(a, b))) << 32) |
           static_cast<uint32_t>(std::max(a, b));
}

size_t IndexOf(const std::vector<int>& v, int x) {
    return static_cast<size_t>(std::find(v.begin(), v.end(), x) - v.begin());
}

// Joins p and q across their shared edge (a, b) when the result is convex and small enough.
bool TryMerge(const Polygon& poly, Piece& p, Piece& q, int a, int b, int maxVertices) {
    const size_t np = p.verts.size(), nq = q.verts.size();
    if (static_cast<int>(np + nq) - 2 > maxVertices) return false;
    size_t ia = IndexOf(p.verts, a), ib = IndexOf(p.verts, b);
    if (ia == np || ib == np) return false;
    if (p.verts[(ia + 1) % np] != b) std::swap(a, b), std::swap(ia, ib);  // p runs a -> b
    if (p.verts[(ia + 1) % np] != b) return false;
    size_t qb = IndexOf(q.verts, b);
    if (qb == nq || q.verts[(qb + 1) % nq] != a) return false;  // q runs b -> a
    // merged: b, (p after b ... a), (q after a ... before b)
    std::vector<int> merged;
    merged.reserve(np + nq - 2);
    for (size_t k = 0; k < np; ++k) merged.push_back(p.verts[(ib + k) % np]);
    size_t qa = (qb + 1) % nq;
    for (size_t k = 1; k + 1 < nq; ++k) merged.push_back(q.verts[(qa + k) % nq]);
    const size_t n = merged.size();
    for (size_t k : {np - 1, size_t{0}}) {  // the corners at a and at b
        Vec2 prev = poly[merged[(k + n - 1) % n]], cur = poly[merged[k]],
             next = poly[merged[(k + 1) % n]];
        float len = (prev - cur).Length() * (next - cur).Length();
        if (Orient(prev, cur, next) < -1e-6f * len) return false;
    }
    p.verts = std::move(merged);
    q.alive = false;
    return true;
}

}  // namespace

std::vector<Polygon> DecomposeConvex(const Polygon& input, int maxVertices) {
    maxVertices = std::max(3, maxVertices);
    Polygon poly = Cleaned(input, 1e-6f);
    if (poly.size() < 3) return {};
    MakeCounterClockwise(poly);
    if (static_cast<int>(poly.size()) <= maxVertices && IsConvex(poly)) return {poly};

    std::vector<int> tris = Triangulate(poly);
    std::vector<Piece> pieces;
    std::vector<int> owner;  // piece of each triangle, followed through merges
    std::unordered_map<uint64_t, std::vector<int>> edgeTris;
    for (size_t t = 0; t * 3 < tris.size(); ++t) {
        pieces.push_back({{tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]}});
        owner.push_back(static_cast<int>(t));
        for (int k = 0; k < 3; ++k)
            edgeTris[EdgeKey(tris[t * 3 + k], tris[t * 3 + (k + 1) % 3])].push_back(
                static_cast<int>(t));
    }
    auto find = [&](int t) {
        while (owner[t] != t) t = owner[t] = owner[owner[t]];
        return t;
    };
    // Diagonals in a fixed order so the result is repeatable.
    std::vector<std::pair<uint64_t, std::pair<int, int>>> diagonals;
    for (auto& [key, ts] : edgeTris)
        if (ts.size() == 2) diagonals.push_back({key, {ts[0], ts[1]}});
    std::sort(diagonals.begin(), diagonals.end());
    for (auto& [key, ts] : diagonals) {
        int p = find(ts.first), q = find(ts.second);
        if (p == q) continue;
        int a = static_cast<int>(key >> 32), b = static_cast<int>(key & 0xffffffffu);
        if (TryMerge(poly, pieces[p], pieces[q], a, b, maxVertices)) owner[q] = p;
    }
    std::vector<Polygon> out;
    for (auto& pc : pieces) {
        if (!pc.alive) continue;
        Polygon convex;
        for (int v : pc.verts) convex.push_back(poly[v]);
        out.push_back(std::move(convex));
    }
    return out;
}

}  // namespace pr::geom
