// The gameplay screen's costly paths on the shipped "GamePlay" scene, headless: rebuilding a
// draw level (destroy, instantiate, hint points, walls, mode switch) and one frame of a stroke
// that grows by a vertex (drawer, edge collider, physics step with the points and walls).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "core/GameManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/host/App.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "puzzles/draw/DrawLine.h"

namespace pr {

namespace {

// A headless run of the GamePlay scene on level 1, its game manager made by hand.
struct GameplayRun {
    explicit GameplayRun(const char* name) {
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        CommandLine cmd;
        cmd.headless = true;
        cmd.dataDir = dir.string();
        app = std::make_unique<App>(cmd, GameConfig{"GamePlay", {}});
        ok = !app->Init();
        if (!ok) return;
        GameObject::Create("GameManager")->AddComponent<GameManager>()->maxLevel = 8;
        for (int i = 0; i < 10; ++i) Frame();
        screen = GamePlayManager::Instance();
    }
    ~GameplayRun() {
        if (app) app->Quit();
        app.reset();
        std::filesystem::remove_all(dir);
    }
    void Frame() { app->Frame(0.02); }
    void Pointer(InputEvent::Kind kind, Vec2 world) {
        app->world().input().Inject({kind, {540 + world.x * 100, 960 + world.y * 100}});
    }

    std::filesystem::path dir;
    std::unique_ptr<App> app;
    GamePlayManager* screen = nullptr;
    bool ok = false;
};

}  // namespace

static void BM_SetupLevelDraw(benchmark::State& state) {
    GameplayRun run("pr-bench-gameplay-setup");
    if (!run.ok || !run.screen) return state.SkipWithError("the GamePlay scene did not start");
    for (auto _ : state) {
        run.screen->SetupLevel();
        run.Frame();  // the old level goes, the new one starts
    }
}
BENCHMARK(BM_SetupLevelDraw)->Unit(benchmark::kMicrosecond);

// One frame of a stroke that already has range(0) vertices and grows by one.
static void BM_StrokeFrame(benchmark::State& state) {
    GameplayRun run("pr-bench-gameplay-stroke");
    if (!run.ok || !run.screen) return state.SkipWithError("the GamePlay scene did not start");
    const int length = static_cast<int>(state.range(0));
    // A spiral inside the walls of level 1 that stays clear of its points' area.
    auto at = [](int i) {
        float a = static_cast<float>(i) * 0.25f;
        float r = 0.8f + 0.003f * static_cast<float>(i);
        return Vec2{-2.0f + r * std::cos(a), -1.5f + r * std::sin(a)};
    };
    int i = 0;
    run.Pointer(InputEvent::Kind::PointerDown, at(i));
    run.Frame();
    for (; i < length; ++i) {
        run.Pointer(InputEvent::Kind::PointerMove, at(i + 1));
        run.Frame();
    }
    DrawLine* drawer = DrawLine::Instance();
    for (auto _ : state) {
        ++i;
        run.Pointer(InputEvent::Kind::PointerMove, at(i));
        run.Frame();
    }
    state.counters["vertices"] = static_cast<double>(drawer->fingerPositions.size());
}
BENCHMARK(BM_StrokeFrame)->Arg(100)->Arg(500)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace pr
