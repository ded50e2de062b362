// The physics through the scene's components: the draw-line load (a line object's edge
// collider replaced every step over the points and walls of a draw level) and cutting a
// 512 x 512 picture into pieces with their own pictures, colliders and bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Slicer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace pr;

// A stroke wandering over the level in steps of about 0.1 units, as a finger draws it.
std::vector<Vec2> Stroke(int n) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float t = i * 0.1f / 4.0f;
        pts.push_back({3.5f * std::sin(t * 1.3f), 1 + 4.5f * std::sin(t * 0.7f + 0.5f)});
    }
    return pts;
}

struct Counter : Behaviour {
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

constexpr float kPointRadius = 0.3f;

Vec2 PointAt(int i) {
    return {-3 + 2.0f * (i % 4), -2 + 3.0f * (i / 4)};
}

// 12 hint points, 4 boundary walls and the line object, all without bodies.
struct DrawLevel {
    World world;
    PhysicsModule* physics = world.AddModule(std::make_unique<PhysicsModule>());
    std::vector<Counter*> points;
    EdgeCollider2D* line = nullptr;

    DrawLevel() {
        for (int i = 0; i < 12; ++i) {
            GameObject* p = GameObject::Create("Point");
            p->transform()->localPosition = PointAt(i);
            auto* c = p->AddComponent<CircleCollider2D>();
            c->radius = kPointRadius;
            c->isTrigger = true;
            points.push_back(p->AddComponent<Counter>());
        }
        const Vec2 walls[4][2] = {{{0, 6}, {9, 0.2f}},
                                  {{0, -4}, {9, 0.2f}},
                                  {{-4.5f, 1}, {0.2f, 10}},
                                  {{4.5f, 1}, {0.2f, 10}}};
        for (auto& w : walls) {
            GameObject* wall = GameObject::Create("Wall");
            wall->transform()->localPosition = w[0];
            auto* b = wall->AddComponent<BoxCollider2D>();
            b->size = w[1];
            b->isTrigger = true;
        }
        GameObject* lineObject = GameObject::Create("Line");
        lineObject->tag = "line";
        line = lineObject->AddComponent<EdgeCollider2D>();
        line->SetPoints({});
        physics->FixedStep(0.02f);
    }
    void Draw(std::vector<Vec2> pts) {
        line->SetPoints(std::move(pts));
        physics->FixedStep(0.02f);
    }
};

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    const float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
    return Vec2::Distance(p, a + ab * t);
}

// Draws a whole stroke a point per step; every point the stroke reaches must hear one enter
// and no exit, and the others nothing. The number of points reached, or -1.
int PointsReachedOnce(const std::vector<Vec2>& path) {
    DrawLevel level;
    std::vector<Vec2> pts;
    for (Vec2 p : path) {
        pts.push_back(p);
        level.Draw(pts);
    }
    int reached = 0;
    for (int i = 0; i < 12; ++i) {
        bool touched = false;
        for (size_t k = 0; k + 1 < path.size() && !touched; ++k)
            touched = DistanceToSegment(PointAt(i), path[k], path[k + 1]) < kPointRadius - 1e-3f;
        const Counter& c = *level.points[static_cast<size_t>(i)];
        if (c.exits != 0 || c.enters != (touched ? 1 : 0)) return -1;
        reached += touched;
    }
    return reached;
}

void BM_DrawLineComponents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr int kGrowth = 64;
    const std::vector<Vec2> path = Stroke(n + kGrowth);
    const int reached = PointsReachedOnce(path);
    if (reached < 0) state.SkipWithError("a touch was not reported exactly once");
    DrawLevel level;
    std::vector<Vec2> pts(path.begin(), path.begin() + n);
    level.Draw(pts);
    for (auto _ : state) {
        if (pts.size() == path.size()) {
            state.PauseTiming();
            pts.resize(static_cast<size_t>(n));
            level.Draw(pts);
            state.ResumeTiming();
        }
        pts.push_back(path[pts.size()]);
        level.Draw(pts);  // a fresh array of all points, as the drawer hands it over
    }
    state.counters["pointsReached"] = reached;
}
BENCHMARK(BM_DrawLineComponents)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 512 x 512 anti-aliased blob (a disc with a bite taken out of it).
std::shared_ptr<Sprite> Blob() {
    constexpr int s = 512;
    auto tex = std::make_shared<Texture>(s, s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const float dx = x + 0.5f - 256, dy = y + 0.5f - 256;
            const float disc = 230 - std::sqrt(dx * dx + dy * dy);
            const float bx = x + 0.5f - 420, by = y + 0.5f - 200;
            const float bite = std::sqrt(bx * bx + by * by) - 90;
            const float a = std::clamp(std::min(disc, bite) + 0.5f, 0.0f, 1.0f);
            tex->SetPixel(x, y, {200, 120, 40, static_cast<uint8_t>(a * 255)});
        }
    return std::make_shared<Sprite>(tex);
}

// Each cut: find the outline, split it, make both pieces' pictures, objects, colliders and
// bodies. `traced` also traces the picture every time instead of using the kept outline.
void SliceBlob(benchmark::State& state, bool traced) {
    World world;
    world.AddModule(std::make_unique<PhysicsModule>());
    const std::shared_ptr<Sprite> blob = Blob();
    size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* item = GameObject::Create("Item");
        item->AddComponent<SpriteRenderer>()->sprite = blob;
        if (traced) Slicer::ClearCache();
        state.ResumeTiming();
        std::vector<GameObject*> cut = Slicer::Slice(item, {-3, -1}, {3, 1.5f});
        state.PauseTiming();
        pieces += cut.size();
        for (GameObject* p : cut) world.DestroyImmediate(p);
        world.DestroyImmediate(item);
        state.ResumeTiming();
    }
    if (pieces != 2 * static_cast<size_t>(state.iterations())) state.SkipWithError("no cut");
}

void BM_SliceItem512(benchmark::State& state) {
    SliceBlob(state, false);
}
BENCHMARK(BM_SliceItem512)->Unit(benchmark::kMicrosecond);

void BM_SliceItem512Untraced(benchmark::State& state) {
    SliceBlob(state, true);
}
BENCHMARK(BM_SliceItem512Untraced)->Unit(benchmark::kMicrosecond);

}  // namespace
