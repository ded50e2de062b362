/*
 * Checks the meshes built for thick lines and for the shine band by properties that must hold for
 * every vertex, not by fixed vertex lists, so the triangulation may change freely. Lines must stay
 * within half their width of the path, and the band must stay within its width of the sweep
 * centre. Both also have inputs for which nothing may be drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/LineGeometry.h"
#include "platform/render/ShineGeometry.h"

namespace pr {
namespace {

// Projects p onto the line through a and b and clamps t to 0..1, so a point beyond an end is
// measured to that end. Divides by the squared length, so a and b must differ; the caller skips
// repeated points for this reason.
float DistanceToSegment(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(RenderLineGeometry, EveryVertexLiesWithinHalfTheWidthOfThePath) {
    // Joins are the hard part: in the hairpin a plain mitre would shoot far past the corner, and
    // repeated points give segments without a direction.
    const std::vector<std::vector<SDL_FPoint>> paths = {
        {{0, 0}, {100, 0}},
        {{0, 0}, {100, 0}, {100, 100}},            // right angle
        {{0, 0}, {100, 0}, {0, 10}},               // hairpin
        {{10, 10}, {10, 10}, {50, 80}, {50, 80}},  // repeated points
    };
    for (const auto& path : paths) {
        Mesh m;
        BuildLineMesh(path, 20, Color32::Black(), true, m);
        ASSERT_FALSE(m.empty());
        for (const auto& v : m.vertices) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            // A vertex belongs to no particular segment, so the nearest one counts.
            float d = 1e9f;
            for (std::size_t i = 0; i + 1 < path.size(); ++i)
                if (path[i].x != path[i + 1].x || path[i].y != path[i + 1].y)
                    d = std::fmin(d, DistanceToSegment(v.position, path[i], path[i + 1]));
            // Half the width of 20, plus a little for rounding.
            EXPECT_LE(d, 10.001f);
        }
        for (int i : m.indices) ASSERT_LT(i, int(m.vertices.size()));
    }
}

TEST(RenderLineGeometry, DegenerateInputs) {
    const std::vector<SDL_FPoint> one{{5, 5}};
    // A single point is drawn only when caps are on. The point with a NaN coordinate must not keep
    // the rest of the line from being drawn.
    const struct {
        std::vector<SDL_FPoint> pts;
        float width;
        bool caps;
        bool drawn;
    } cases[] = {
        {{}, 10, true, false},
        {one, 10, true, true},
        {one, 10, false, false},
        {{{0, 0}, {9, 9}}, 0, true, false},
        {{{0, 0}, {NAN, 1}, {9, 9}}, 4, false, true},
    };
    for (const auto& c : cases) {
        Mesh m;
        BuildLineMesh(c.pts, c.width, Color32::Black(), c.caps, m);
        EXPECT_EQ(!m.empty(), c.drawn) << c.pts.size() << " points, width " << c.width;
    }
}

TEST(RenderShineGeometry, BandIsAbsentAtTheEndsAndCentredOnTheSweepBetween) {
    const Quad q = Quad::FromRect({0, 0, 200, 100});
    // At both ends of the sweep the test accepts an empty mesh as well as one whose vertices are
    // all fully transparent.
    for (float t : {0.0f, 1.0f}) {
        Mesh m;
        BuildShineBand(q, {0, 0, 1, 1}, 0.1f, t, 1.0f, m);
        for (const auto& v : m.vertices) EXPECT_EQ(v.color.a, 0) << "time " << t;
    }
    Mesh none;
    BuildShineBand(q, {0, 0, 1, 1}, 0.0f, 0.5f, 1.0f, none);
    EXPECT_TRUE(none.empty());

    Mesh m;
    BuildShineBand(q, {0, 0, 1, 1}, 0.1f, 0.5f, 0.8f, m);
    ASSERT_FALSE(m.empty());
    const float c = ShineCentre(0.5f, 0.1f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    int peak = 0;
    for (const auto& v : m.vertices) {
        // Position as a fraction of the quad, which must equal the texture coordinate. The mean of
        // the two runs from 0 at corner (0, 0) to 1 at (200, 100), so the band lies across the
        // diagonal.
        const float u = v.position.x / 200, w = v.position.y / 100;
        EXPECT_NEAR(v.tex_coord.x, u, 1e-5f);
        EXPECT_NEAR(v.tex_coord.y, w, 1e-5f);
        EXPECT_LE(std::fabs((u + w) / 2 - c), 0.1f + 1e-5f);
        peak = std::max(peak, int(v.color.a));
    }
    EXPECT_EQ(peak, 204);  // 0.8 × 255
}

}  // namespace
}  // namespace pr
