// One frame through the whole render module: 300 sprite renderers of 128 px (every fourth one
// rotated) over a full-screen background sprite, offscreen at the reference size and at half
// of it; and the world pass's gathering and sorting alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace pr {
namespace {

// Expects k from 0 to 3. The colour bytes 60 * k and 255 - 60 * k would wrap from k = 5 on.
std::shared_ptr<Sprite> Disc(int k) {
    auto t = std::make_shared<Texture>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float d = std::hypot(x - 63.5f, y - 63.5f);
            const auto a = std::uint8_t(d < 60 ? 255 : d < 64 ? (64 - d) * 63 : 0);
            t->SetPixel(x, y, {std::uint8_t(60 * k), 200, std::uint8_t(255 - 60 * k), a});
        }
    return std::make_shared<Sprite>(t);
}

struct SpriteWorld {
    World world;
    // Must stay declared after world, which its initialiser uses. The world is handed the module,
    // and this is only a pointer to it.
    RenderModule* render = world.AddModule(std::make_unique<RenderModule>(world));

    explicit SpriteWorld(int width) {
        render->SetOffscreenSize(width, width * 16 / 9);
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        auto bg = std::make_shared<Texture>(1080, 1920);
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x)
                bg->SetPixel(x, y, {std::uint8_t(x / 5), std::uint8_t(y / 8), 160, 255});
        auto* back = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
        back->sprite = std::make_shared<Sprite>(bg);
        back->sortingOrder = -1;
        // The 300 renderers share these four sprites, so only four disc textures exist however
        // many objects are made.
        std::shared_ptr<Sprite> discs[4] = {Disc(0), Disc(1), Disc(2), Disc(3)};
        std::mt19937 rng(7);
        // The ranges of render_bench.cpp's scene at 100 px a unit, with the origin in the middle:
        // (1016 - 64) / 2 = 476 px, or 4.76 units, and (1856 - 64) / 2 = 896 px, or 8.96.
        std::uniform_real_distribution<float> px(-4.76f, 4.76f), py(-8.96f, 8.96f), deg(0, 360);
        for (int i = 0; i < 300; ++i) {
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->SetPosition({px(rng), py(rng), 0});
            if (i % 4 == 0) go->transform()->localRotation = deg(rng);
            go->AddComponent<SpriteRenderer>()->sprite = discs[i % 4];
        }
    }
};

void BM_RenderModuleFrame300Sprites(benchmark::State& state) {
    SpriteWorld w(int(state.range(0)));
    std::string error;
    // The untimed first frame reports a failed start before the loop and keeps first-use costs out
    // of it. The pointer is used again after the loop for the counter and the label.
    Renderer* r = w.render->RenderNow(&error);
    if (!r) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) w.render->RenderNow();
    state.counters["drawCalls"] = double(r->frameStats().drawCalls);
    state.SetLabel(r->backendName());
}
BENCHMARK(BM_RenderModuleFrame300Sprites)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

void BM_WorldPassCollect301(benchmark::State& state) {
    // No frame is drawn here, so the small width only sets an unused target size. The 301 are the
    // 300 discs and the background.
    SpriteWorld w(108);
    WorldPass pass;
    for (auto _ : state) benchmark::DoNotOptimize(pass.Collect(w.world).size());
}
BENCHMARK(BM_WorldPassCollect301)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pr
