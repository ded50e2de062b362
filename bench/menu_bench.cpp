// The chapter menu on the shipped "Menu1" scene, headless: one frame of the idle menu (four
// shining cards, the play button's shine, the hand tutorial's animator) and a load of the scene
// with its start (badges, background fit).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/DataChapter.h"
#include "core/GameManager.h"
#include "platform/host/App.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

namespace {

struct MenuRun {
    explicit MenuRun(const char* name) {
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        CommandLine cmd;
        cmd.headless = true;
        cmd.dataDir = dir.string();
        app = std::make_unique<App>(cmd, GameConfig{"Menu1", {}});
        ok = !app->Init();
        if (!ok) return;
        auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->listChapter = {{Chapter::Circle, 10, 3},
                           {Chapter::Human, 20, 3},
                           {Chapter::Around, 30, 3},
                           {Chapter::Cut, 40, 3}};
        // Circle playable on a first visit: the hand tutorial runs too.
        PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
        SceneManagement::LoadScene("Menu1");
        for (int i = 0; i < 10; ++i) Frame();
    }
    ~MenuRun() {
        if (app) app->Quit();
        app.reset();
        std::filesystem::remove_all(dir);
    }
    void Frame() { app->Frame(0.02); }

    std::filesystem::path dir;
    std::unique_ptr<App> app;
    bool ok = false;
};

}  // namespace

static void BM_MenuIdleFrame(benchmark::State& state) {
    MenuRun run("pr-bench-menu-frame");
    if (!run.ok) {
        state.SkipWithError("the menu could not start");
        return;
    }
    for (auto _ : state) run.Frame();
}
BENCHMARK(BM_MenuIdleFrame);

static void BM_MenuSceneLoad(benchmark::State& state) {
    MenuRun run("pr-bench-menu-load");
    if (!run.ok) {
        state.SkipWithError("the menu could not start");
        return;
    }
    for (auto _ : state) {
        SceneManagement::LoadScene("Menu1");
        run.Frame();  // the load at the end of this frame
        run.Frame();  // the menu's start
    }
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace pr
