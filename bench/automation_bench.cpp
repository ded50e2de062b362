// A long headless run: 30,000 frames (10 minutes of game time) of a scene of 300 objects,
// driven through the automation driver as a script would drive it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "platform/host/App.h"
#include "platform/host/AutomationDriver.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace pr {

namespace {
class Bobber : public Behaviour {
public:
    void Update() override { transform()->localRotation += 0.5f; }
};
}  // namespace

static void BM_HeadlessScript30000Frames(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "pr-bench-automation";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        CommandLine cmd;
        cmd.headless = true;
        cmd.dataDir = dir.string();
        App app(cmd, GameConfig{"", {}, {}});
        if (app.Init()) state.SkipWithError("the app did not start");
        for (int i = 0; i < 300; ++i) {
            GameObject* go = GameObject::Create("Obj" + std::to_string(i));
            go->AddComponent<SpriteRenderer>();
            go->AddComponent<Bobber>();
        }
        std::ostringstream out, err;
        std::istringstream script("frames 30000\n");
        AutomationDriver driver(app, out, err);
        state.ResumeTiming();
        benchmark::DoNotOptimize(driver.Run(script));
    }
}
BENCHMARK(BM_HeadlessScript30000Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace pr
