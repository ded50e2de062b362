#pragma once
// The light band of the shine material, as triangles over a quad: the band is the part of
// the quad where d = (u + v) / 2 lies within `halfWidth` of the sweep centre, brightest at the
// centre and fading to nothing at its edges. The centre travels from -halfWidth (band not yet
// on the quad) at time 0 to 1 + halfWidth (band gone) at time 1.
#include <SDL.h>

#include "platform/render/Mesh.h"
#include "platform/render/Quad.h"

namespace pr {

// Sweep centre in d units for a time in 0..1 (clamped).
float ShineCentre(float time, float halfWidth);

// Appends white vertices whose alpha carries the band's brightness (peak = intensity) and
// whose texture coordinates follow `uv` across the quad. Nothing for halfWidth ≤ 0.
void BuildShineBand(const Quad& quad, const SDL_FRect& uv, float halfWidth, float time,
                    float intensity, Mesh& out);

}  // namespace pr
