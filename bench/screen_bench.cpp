// The per-frame costs that any screen shape adds: the screen layout's check each frame, a full
// relayout of a gameplay-sized UI tree when the window changes shape, and drawing a best-fit
// text (its fit looked up) against a plain one.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/ScreenLayout.h"

namespace pr {
namespace {

constexpr const char* kQuestion = "She always plays paper. Pick his winning move!";

RectTransform* AddRect(GameObject* parent, Vec2 anchor, Vec2 size, Vec2 at) {
    GameObject* go = GameObject::Create("r", parent, true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return rt;
}

// A canvas with 12 panels of 4 children each and 4 screen-covering dimmers: about the size of
// the gameplay screen's UI.
struct UiTree {
    World world;
    ScreenLayout* layout = world.AddModule(std::make_unique<ScreenLayout>(world));

    UiTree() {
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        auto* root = static_cast<RectTransform*>(canvas->transform());
        root->anchorMin = {0, 0};
        root->anchorMax = {1, 1};
        root->sizeDelta = {0, 0};
        root->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 12; ++i) {
            RectTransform* panel =
                AddRect(canvas, {float(i % 3) / 2, float(i / 3) / 3}, {300, 200}, {0, 0});
            for (int j = 0; j < 4; ++j)
                AddRect(panel->gameObject(), {0.5f, 0.5f}, {80, 80}, {float(j) * 20, 0});
        }
        for (int i = 0; i < 4; ++i) {
            RectTransform* dimmer = AddRect(canvas, {0.5f, 0.5f}, {10, 10}, {0, 0});
            dimmer->gameObject()->AddComponent<ScreenFill>();
            AddRect(dimmer->gameObject(), {0.5f, 0.5f}, {900, 1100}, {0, 0});
        }
    }
    ~UiTree() { Screen::ResetResolution(); }
};

void BM_ScreenLayoutFrameCheck(benchmark::State& state) {
    UiTree ui;
    for (auto _ : state) ui.layout->BeginFrame();
}
BENCHMARK(BM_ScreenLayoutFrameCheck);

void BM_ScreenLayoutRelayoutOnResize(benchmark::State& state) {
    UiTree ui;
    bool tall = false;
    for (auto _ : state) {
        tall = !tall;
        Screen::SetResolution(1080, tall ? 2340 : 1920);
        ui.layout->BeginFrame();
    }
}
BENCHMARK(BM_ScreenLayoutRelayoutOnResize);

void DrawQuestion(benchmark::State& state, bool bestFit) {
    std::string error;
    auto r = Renderer::CreateOffscreen(1080, 1920, &error);
    if (!r) {
        state.SkipWithError(error.c_str());
        return;
    }
    TextStyle style;
    style.size = 50;
    style.anchor = TextAnchor::MiddleCenter;
    style.bestFit = bestFit;
    style.maxLines = 2;
    style.minSize = 36;
    const SDL_FRect box{80, 250, 920, 170};
    r->BeginFrame();
    for (auto _ : state) benchmark::DoNotOptimize(r->DrawText(style, kQuestion, box));
}

void BM_DrawTextPlain(benchmark::State& state) {
    DrawQuestion(state, false);
}
BENCHMARK(BM_DrawTextPlain);

void BM_DrawTextBestFit(benchmark::State& state) {
    DrawQuestion(state, true);
}
BENCHMARK(BM_DrawTextBestFit);

}  // namespace
}  // namespace pr
