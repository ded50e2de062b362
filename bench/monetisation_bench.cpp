// The start-up screen's frame (splash, managers and simulated services while ads load and the
// bar fills), and a forced-ad request turned away by the interval gate.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "monetisation/AdsManager.h"
#include "platform/base/Debug.h"
#include "platform/host/App.h"

namespace pr {

namespace {
std::filesystem::path FreshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("pr-bench-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

CommandLine Headless(const std::filesystem::path& dir) {
    CommandLine cmd;
    cmd.headless = true;
    cmd.dataDir = dir.string();
    return cmd;
}
}  // namespace

static void BM_StartupSceneFrame(benchmark::State& state) {
    const auto dir = FreshDir("startup");
    App app(Headless(dir), GameConfig{"Splash", {}});
    if (auto err = app.Init()) {
        state.SkipWithError(err->c_str());
        return;
    }
    // The start-up check, the fetch and the SDK start are behind; loads and the fill go on.
    for (int i = 0; i < 40; ++i) app.Frame(0.02);
    for (auto _ : state) {
        state.PauseTiming();
        if (app.world().scenes().activeScene()->name() != "Splash")
            app.world().LoadSceneNow("Splash");
        state.ResumeTiming();
        app.Frame(0.02);
    }
    app.Quit();
    Debug::ClearCaptured();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartupSceneFrame)->Unit(benchmark::kMicrosecond);

static void BM_ForcedAdMissTime(benchmark::State& state) {
    const auto dir = FreshDir("misstime");
    App app(Headless(dir), GameConfig{"", {}});
    if (auto err = app.Init()) {
        state.SkipWithError(err->c_str());
        return;
    }
    AdsManager* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    ads->doneAdsInterval = false;
    int runs = 0;
    for (auto _ : state) ads->ShowAdUnit([&runs] { ++runs; }, "fa_next_level", false);
    benchmark::DoNotOptimize(runs);
    app.Quit();
    Debug::ClearCaptured();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ForcedAdMissTime)->Unit(benchmark::kMicrosecond);

}  // namespace pr
