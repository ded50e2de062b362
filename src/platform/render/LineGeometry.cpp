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

// A fan around vertex `centre` from vertex `first` sweeping by `sweep` radians to vertex
// `last`. The ends are existing vertices so that the fan meets its segments edge to edge.
void Fan(Mesh& m, int centre, int first, int last, float r, float a0, float sweep) {
    const int steps = std::max(1, int(std::ceil(std::fabs(sweep) / kFanStep)));
    const SDL_FPoint c = m.vertices[centre].position;
    const SDL_Color col = m.vertices[centre].color;
    int prev = first;
    for (int i = 1; i <= steps; ++i) {
        const float a = a0 + sweep * float(i) / float(steps);
        const int cur =
            i == steps ? last : m.Add({c.x + r * std::cos(a), c.y + r * std::sin(a)}, col);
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
    if (pts.empty()) return;
    const float r = width / 2;
    const SDL_Color col{color.r, color.g, color.b, color.a};
    if (pts.size() == 1) {
        if (!roundCaps) return;
        const SDL_FPoint p = pts[0];
        const int c = out.Add(p, col), e = out.Add({p.x + r, p.y}, col);
        Fan(out, c, e, e, r, 0, 2 * kPi);
        return;
    }
    // Each segment is split along its centre line (left, centre, right at both ends) so that
    // the fans at joins and caps share whole edges with it: T-junctions leave pixel cracks.
    struct End {
        int left, centre, right;
    };
    End prevEnd{};
    SDL_FPoint prevN{};
    End firstEnd{};
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const SDL_FPoint a = pts[i], b = pts[i + 1], n = Normal(a, b, r);
        const End ea{out.Add({a.x + n.x, a.y + n.y}, col), out.Add(a, col),
                     out.Add({a.x - n.x, a.y - n.y}, col)};
        const End eb{out.Add({b.x + n.x, b.y + n.y}, col), out.Add(b, col),
                     out.Add({b.x - n.x, b.y - n.y}, col)};
        out.Triangle(ea.left, ea.centre, eb.left);
        out.Triangle(ea.centre, eb.centre, eb.left);
        out.Triangle(ea.centre, ea.right, eb.centre);
        out.Triangle(ea.right, eb.right, eb.centre);
        if (i == 0) {
            firstEnd = ea;
        } else {
            // The gap opens on the outer side of the turn: the side against the turn direction.
            const SDL_FPoint p = pts[i - 1];
            const float cross = (a.x - p.x) * (b.y - a.y) - (a.y - p.y) * (b.x - a.x);
            const bool outerIsRight = cross > 0;
            const SDL_FPoint from = outerIsRight ? SDL_FPoint{-prevN.x, -prevN.y} : prevN;
            const SDL_FPoint to = outerIsRight ? SDL_FPoint{-n.x, -n.y} : n;
            float sweep = Angle(to) - Angle(from);
            while (sweep > kPi) sweep -= 2 * kPi;
            while (sweep < -kPi) sweep += 2 * kPi;
            if (std::fabs(sweep) > 1e-3f)
                Fan(out, ea.centre, outerIsRight ? prevEnd.right : prevEnd.left,
                    outerIsRight ? ea.right : ea.left, r, Angle(from), sweep);
        }
        prevEnd = eb;
        prevN = n;
    }
    if (roundCaps) {
        const SDL_FPoint n0 = Normal(pts[0], pts[1], r);
        Fan(out, firstEnd.centre, firstEnd.left, firstEnd.right, r, Angle(n0), kPi);
        Fan(out, prevEnd.centre, prevEnd.right, prevEnd.left, r, Angle({-prevN.x, -prevN.y}), kPi);
    }
}

}  // namespace pr
