// Physics and slicing per-step costs: the draw-line load (a growing edge chain over the
// points and walls of a draw level) and cutting a 512 x 512 picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/geom/OutlineTrace.h"
#include "platform/physics/geom/Slicer.h"

namespace {

using pr::Vec2;

// A stroke wandering over the level in steps of about 0.1 units, as a finger draws it.
std::vector<Vec2> Stroke(int n) {
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float t = i * 0.1f / 4.0f;
        pts.push_back({3.5f * std::sin(t * 1.3f), 1 + 4.5f * std::sin(t * 0.7f + 0.5f)});
    }
    return pts;
}

struct DrawLevel {
    pr::PhysicsWorld world{{0, 0}};
    pr::ColliderId line;

    DrawLevel() {
        pr::ColliderDesc trigger;
        trigger.isTrigger = true;
        for (int i = 0; i < 12; ++i) {  // hint points on a 4 x 3 grid
            pr::BodyDesc bd;
            bd.position = {-3 + 2.0f * (i % 4), -2 + 3.0f * (i / 4)};
            world.AddCircle(world.CreateBody(bd), trigger, 0.3f);
        }
        const Vec2 walls[4][2] = {{{0, 6}, {9, 0.2f}},
                                  {{0, -4}, {9, 0.2f}},
                                  {{-4.5f, 1}, {0.2f, 10}},
                                  {{4.5f, 1}, {0.2f, 10}}};
        for (auto& w : walls) {
            pr::BodyDesc bd;
            bd.position = w[0];
            world.AddBox(world.CreateBody(bd), trigger, w[1]);
        }
        line = world.AddEdge(world.CreateBody({}), {}, {});
    }
};

// Each step appends one point to a stroke of about N points, hands the collider a fresh
// array of all of them (as the drawer does) and steps the world.
void BM_DrawLineGrowingStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr int kGrowth = 64;
    DrawLevel level;
    const std::vector<Vec2> path = Stroke(n + kGrowth);
    std::vector<Vec2> pts(path.begin(), path.begin() + n);
    level.world.SetEdgePoints(level.line, pts);
    level.world.Step(0.02f);
    size_t events = 0;
    for (auto _ : state) {
        if (pts.size() == path.size()) {
            state.PauseTiming();
            pts.resize(static_cast<size_t>(n));
            level.world.SetEdgePoints(level.line, pts);
            level.world.Step(0.02f);
            state.ResumeTiming();
        }
        pts.push_back(path[pts.size()]);
        level.world.SetEdgePoints(level.line, std::vector<Vec2>(pts));
        level.world.Step(0.02f);
        events += level.world.events().size();
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_DrawLineGrowingStep)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The worst case for comparison: every segment differs from the last step's.
void BM_DrawLineRebuiltStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DrawLevel level;
    std::vector<Vec2> pts = Stroke(n);
    float shift = 0;
    for (auto _ : state) {
        shift = shift > 0 ? -0.01f : 0.01f;
        for (Vec2& p : pts) p.y += shift;
        level.world.SetEdgePoints(level.line, pts);
        level.world.Step(0.02f);
    }
}
BENCHMARK(BM_DrawLineRebuiltStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 512 x 512 picture of an anti-aliased blob (a disc with a bite taken out of it).
std::vector<uint8_t> Picture() {
    const int s = 512;
    std::vector<uint8_t> px(static_cast<size_t>(s * s * 4), 255);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            float dx = x + 0.5f - 256, dy = y + 0.5f - 256;
            float disc = 230 - std::sqrt(dx * dx + dy * dy);
            float bx = x + 0.5f - 420, by = y + 0.5f - 200;
            float bite = std::sqrt(bx * bx + by * by) - 90;
            float a = std::clamp(std::min(disc, bite) + 0.5f, 0.0f, 1.0f);
            px[(static_cast<size_t>(y) * s + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
        }
    return px;
}

const pr::geom::SpriteFrame kFrame{512, 512, pr::Rect{0, 0, 512, 512}, {0.5f, 0.5f}, 100};

void BM_SlicePicture(benchmark::State& state) {
    std::vector<uint8_t> px = Picture();
    const pr::geom::AlphaMask mask{px.data(), 512, 512, 512 * 4};
    const pr::geom::UvMap uv = pr::geom::UvMap::FromSprite(kFrame);
    size_t pieces = 0;
    for (auto _ : state) {
        pr::geom::Polygon outline = pr::geom::SpriteOutline(mask, kFrame, 32);
        pieces += pr::geom::Slice(outline, uv, {-3, -1}, {3, 1.5f}).size();
    }
    if (pieces != 2 * static_cast<size_t>(state.iterations())) state.SkipWithError("no cut");
}
BENCHMARK(BM_SlicePicture)->Unit(benchmark::kMicrosecond);

void BM_TraceOutline512(benchmark::State& state) {
    std::vector<uint8_t> px = Picture();
    const pr::geom::AlphaMask mask{px.data(), 512, 512, 512 * 4};
    for (auto _ : state) benchmark::DoNotOptimize(pr::geom::TraceOutline(mask).size());
}
BENCHMARK(BM_TraceOutline512)->Unit(benchmark::kMicrosecond);

void BM_CutTracedOutline(benchmark::State& state) {
    std::vector<uint8_t> px = Picture();
    const pr::geom::AlphaMask mask{px.data(), 512, 512, 512 * 4};
    const pr::geom::Polygon outline = pr::geom::SpriteOutline(mask, kFrame, 32);
    const pr::geom::UvMap uv = pr::geom::UvMap::FromSprite(kFrame);
    for (auto _ : state)
        benchmark::DoNotOptimize(pr::geom::Slice(outline, uv, {-3, -1}, {3, 1.5f}));
}
BENCHMARK(BM_CutTracedOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
