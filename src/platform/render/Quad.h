#pragma once
// Four screen-space corners in reference pixels (origin top-left, y down), in the order
// top-left, top-right, bottom-right, bottom-left of the picture drawn on them.
#include <SDL.h>

#include <array>
#include <cmath>

namespace pr {

struct Quad {
    std::array<SDL_FPoint, 4> corners{};

    static Quad FromRect(const SDL_FRect& r) {
        return {{{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}}};
    }
    // A w × h quad centred on `center`, turned clockwise on screen by `degrees`.
    static Quad Rotated(SDL_FPoint center, float w, float h, float degrees) {
        const float a = degrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        Quad q;
        const float hx[4] = {-w / 2, w / 2, w / 2, -w / 2};
        const float hy[4] = {-h / 2, -h / 2, h / 2, h / 2};
        for (int i = 0; i < 4; ++i)
            q.corners[i] = {center.x + hx[i] * c - hy[i] * s, center.y + hx[i] * s + hy[i] * c};
        return q;
    }
    // The point at (u, v) across the quad (0..1 each, bilinear).
    SDL_FPoint At(float u, float v) const {
        const auto& k = corners;
        const float a = (1 - u) * (1 - v), b = u * (1 - v), c = u * v, d = (1 - u) * v;
        return {a * k[0].x + b * k[1].x + c * k[2].x + d * k[3].x,
                a * k[0].y + b * k[1].y + c * k[2].y + d * k[3].y};
    }
};

}  // namespace pr
