/*
 * Builds a soft diagonal light band as triangles with fading vertex alpha. BuildShineBand gets the
 * centre from ShineCentre, then AddSlab clips the unit square to each half of the band and appends
 * the piece to the mesh.
 */
#include "platform/render/ShineGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pr {

namespace {

struct Local {
    float u, v;
    // Runs from 0 at corner (0, 0) to 1 at (1, 1).
    float d() const { return (u + v) / 2; }
};

// Keeps the part of a convex polygon where sign·(d − limit) ≥ 0 (Sutherland–Hodgman).
std::vector<Local> Clip(const std::vector<Local>& poly, float limit, float sign) {
    std::vector<Local> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Local a = poly[i], b = poly[(i + 1) % poly.size()];
        const float fa = sign * (a.d() - limit), fb = sign * (b.d() - limit);
        if (fa >= 0) out.push_back(a);
        if ((fa >= 0) != (fb >= 0)) {
            // The two distances lie on different sides of the limit, so the divisor is never zero:
            // 0.1 and -0.3 give t = 0.25.
            const float t = fa / (fa - fb);
            out.push_back({a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t});
        }
    }
    return out;
}

void AddSlab(const Quad& q, const SDL_FRect& uv, float lo, float hi, float centre, float hw,
             float intensity, Mesh& m) {
    std::vector<Local> poly{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    poly = Clip(Clip(poly, lo, 1), hi, -1);
    if (poly.size() < 3) return;
    // The mesh may already hold vertices, so the fan's indices start from here.
    const int first = int(m.vertices.size());
    for (const Local& p : poly) {
        const float k = std::clamp(1.0f - std::fabs(p.d() - centre) / hw, 0.0f, 1.0f);
        const auto alpha = std::uint8_t(std::lround(std::clamp(intensity * k, 0.0f, 1.0f) * 255));
        m.Add(q.At(p.u, p.v), SDL_Color{255, 255, 255, alpha},
              {uv.x + p.u * uv.w, uv.y + p.v * uv.h});
    }
    for (int i = 1; i + 1 < int(poly.size()); ++i) m.Triangle(first, first + i, first + i + 1);
}

}  // namespace

float ShineCentre(float time, float halfWidth) {
    // With halfWidth 0.2 the centre goes from -0.2 through 0.5 at half time to 1.2.
    return -halfWidth + std::clamp(time, 0.0f, 1.0f) * (1.0f + 2.0f * halfWidth);
}

void BuildShineBand(const Quad& quad, const SDL_FRect& uv, float halfWidth, float time,
                    float intensity, Mesh& out) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(halfWidth > 0) || !(intensity > 0)) return;
    const float c = ShineCentre(time, halfWidth);
    // Split at the centre so that vertices lie on the bright ridge; a single slab would have its
    // cut edges only where alpha is zero.
    AddSlab(quad, uv, c - halfWidth, c, c, halfWidth, intensity, out);
    AddSlab(quad, uv, c, c + halfWidth, c, halfWidth, intensity, out);
}

}  // namespace pr
