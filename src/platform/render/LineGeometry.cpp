#include "platform/render/LineGeometry.h"

#include <cmath>
#include <vector>

namespace pr {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFanStep = kPi / 8;  // at most 22.5° per fan triangle

SDL_FPoint Normal(SDL_FPoint a, SDL_FPoint b, float halfWidth) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    return {-dy / len * halfWidth, dx / len * halfWidth};
}

// A fan around `c` of radius r from angle a0 sweeping by `sweep` radians.
void Fan(SDL_FPoint c, float r, float a0, float sweep, SDL_Color col, Mesh& m) {
    const int steps = std::max(1, int(std::ceil(std::fabs(sweep) / kFanStep)));
    const int centre = m.Add(c, col);
    int prev = m.Add({c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, col);
    for (int i = 1; i <= steps; ++i) {
        const float a = a0 + sweep * float(i) / float(steps);
        const int cur = m.Add({c.x + r * std::cos(a), c.y + r * std::sin(a)}, col);
        m.Triangle(centre, prev, cur);
        prev = cur;
    }
}

float Angle(SDL_FPoint v) {
    return std::atan2(v.y, v.x);
}

}  // namespace

void BuildLineMesh(std::span<const SDL_FPoint> points, float width, Color32 color, bool roundCaps,
                   Mesh& out) {
    if (!(width > 0)) return;
    std::vector<SDL_FPoint> pts;
    for (const auto& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!pts.empty() && std::fabs(p.x - pts.back().x) < 1e-4f &&
            std::fabs(p.y - pts.back().y) < 1e-4f)
            continue;
        pts.push_back(p);
    }
    const float r = width / 2;
    const SDL_Color col{color.r, color.g, color.b, color.a};
    if (pts.size() == 1) {
        if (roundCaps) Fan(pts[0], r, 0, 2 * kPi, col, out);
        return;
    }
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const SDL_FPoint a = pts[i], b = pts[i + 1], n = Normal(a, b, r);
        const int v0 = out.Add({a.x + n.x, a.y + n.y}, col);
        const int v1 = out.Add({a.x - n.x, a.y - n.y}, col);
        const int v2 = out.Add({b.x + n.x, b.y + n.y}, col);
        const int v3 = out.Add({b.x - n.x, b.y - n.y}, col);
        out.Triangle(v0, v1, v2);
        out.Triangle(v1, v3, v2);
        if (i + 2 < pts.size()) {
            // The gap opens on the outer side of the turn: the side against the turn direction.
            const SDL_FPoint c = pts[i + 2], n2 = Normal(b, c, r);
            const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const float s = cross > 0 ? -1.0f : 1.0f;
            const float a0 = Angle({s * n.x, s * n.y});
            float sweep = Angle({s * n2.x, s * n2.y}) - a0;
            while (sweep > kPi) sweep -= 2 * kPi;
            while (sweep < -kPi) sweep += 2 * kPi;
            if (std::fabs(sweep) > 1e-3f) Fan(b, r, a0, sweep, col, out);
        }
    }
    if (roundCaps) {
        const SDL_FPoint n0 = Normal(pts[0], pts[1], r);
        Fan(pts[0], r, Angle(n0), kPi, col, out);
        const std::size_t k = pts.size() - 1;
        const SDL_FPoint nk = Normal(pts[k - 1], pts[k], r);
        Fan(pts[k], r, Angle({-nk.x, -nk.y}), kPi, col, out);
    }
}

}  // namespace pr
