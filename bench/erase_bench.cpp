// The erase mode's per-frame path on a 1024 × 1024 picture: one brush frame (follow the
// finger, the capsule of radius 30 around the frame's segment, the count, the upload of the
// changed box) and the restore at the release, against a plain copy of the picture. The
// picture has a GPU copy on an offscreen renderer, so uploads are real and counted.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "gameplay/GamePlayManager.h"
#include "platform/host/App.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "puzzles/erase/Eraser.h"
#include "puzzles/erase/ObjectEraser.h"

namespace pr {
namespace {

constexpr int kSize = 1024;
constexpr int kRadius = 30;

// A headless world with a camera, the brush and one erasable 1024 × 1024 picture (10.24 world
// units across, centred on the origin), drawn once so its texture has a GPU copy.
struct EraseRun {
    EraseRun() {
        dir = std::filesystem::temp_directory_path() / "pr-bench-erase";
        std::filesystem::remove_all(dir);
        CommandLine cmd;
        cmd.headless = true;
        cmd.dataDir = dir.string();
        app = std::make_unique<App>(cmd, GameConfig{"", {}});
        if (app->Init()) return;
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        camObject->AddComponent<Camera>();
        brush = GameObject::Create("Brush")->AddComponent<Eraser>();
        brush->erSize = kRadius;
        brush->smoothMouse = 0.6f;

        auto source = std::make_shared<Texture>(kSize, kSize);
        source->Fill(Color32{90, 160, 230, 255});
        GameObject* picture = GameObject::Create("Picture");
        picture->AddComponent<SpriteRenderer>()->sprite = std::make_shared<Sprite>(source);
        picture->AddComponent<BoxCollider2D>()->size = {kSize / 100.0f, kSize / 100.0f};
        sprite = picture->AddComponent<ObjectEraser>();
        sprite->_isAccept = true;
        sprite->_ratio = 0.5f;
        app->Frame(0.02);  // Start: the private copy, registration
        GamePlayManager::Instance()->gameMode = GameMode::Delete;
        GamePlayManager::Instance()->gameState = GameState::Playing;

        std::string error;
        renderer = Renderer::CreateOffscreen(108, 192, &error);
        if (!renderer || !sprite->m_Texture) return;
        renderer->BeginFrame();
        renderer->DrawSprite(*picture->GetComponent<SpriteRenderer>()->sprite,
                             Quad::FromRect({0, 0, 10, 10}), Color32::White());
        renderer->Present();
        ok = sprite->m_Texture->hasGpuTexture();
    }
    ~EraseRun() {
        if (app) app->Quit();
        app.reset();
        std::filesystem::remove_all(dir);
    }
    // The finger at a world point, as the next frame's input would see it.
    void Finger(Vec2 world) {
        InputState& in = app->world().input();
        in.Inject({InputEvent::Kind::PointerMove, {540 + world.x * 100, 960 + world.y * 100}});
        in.Sample();
    }
    void BeginStroke(Vec2 at) {
        InputState& in = app->world().input();
        in.Inject({InputEvent::Kind::PointerDown, {540 + at.x * 100, 960 + at.y * 100}});
        in.Sample();
        brush->EventOnMouseDown();
    }
    // A zigzag finger path over the picture, 0.2 world units a frame.
    static Vec2 PathPoint(long i) {
        const long perRow = 50;
        const long row = (i / perRow) % 20;
        const float t = static_cast<float>(i % perRow) / perRow;
        const float x = (row % 2 == 0 ? -5 + 10 * t : 5 - 10 * t);
        return {x, -4.8f + 0.5f * row};
    }

    std::filesystem::path dir;
    std::unique_ptr<App> app;
    std::unique_ptr<Renderer> renderer;
    Eraser* brush = nullptr;
    ObjectEraser* sprite = nullptr;
    bool ok = false;
};

void BM_EraseFrame(benchmark::State& state) {
    EraseRun run;
    if (!run.ok) return state.SkipWithError("no erasable picture with a GPU copy");
    run.BeginStroke(EraseRun::PathPoint(0));
    long i = 0;
    // Reach the picture and the first contact before measuring.
    for (; i < 3; ++i) {
        run.Finger(EraseRun::PathPoint(i));
        run.brush->Update();
    }
    const std::uint64_t bytesBefore = run.sprite->m_Texture->bytesUploaded();
    std::uint64_t boxBytes = 0, erased = 0, restoreBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Finger(EraseRun::PathPoint(i++));
        const float countBefore = run.sprite->_countPixel;
        state.ResumeTiming();
        run.brush->Update();
        state.PauseTiming();
        const Vector2Int a = run.sprite->start, b = run.sprite->end;
        boxBytes += std::uint64_t(b.x - a.x) * (b.y - a.y) * 4;
        erased += static_cast<std::uint64_t>(run.sprite->_countPixel - countBefore);
        // Each new row of the zigzag starts on a fresh picture, so every frame has pixels to
        // erase; the restore's upload is not the frame's.
        if (i % 50 == 0) {
            const std::uint64_t before = run.sprite->m_Texture->bytesUploaded();
            run.sprite->BackDefault();
            restoreBytes += run.sprite->m_Texture->bytesUploaded() - before;
        }
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    const double uploaded =
        static_cast<double>(run.sprite->m_Texture->bytesUploaded() - bytesBefore - restoreBytes);
    state.counters["upload_B"] = uploaded / frames;
    state.counters["capsule_box_B"] = static_cast<double>(boxBytes) / frames;
    state.counters["upload_per_box"] = boxBytes ? uploaded / static_cast<double>(boxBytes) : 0;
    state.counters["erased_px"] = static_cast<double>(erased) / frames;
}
BENCHMARK(BM_EraseFrame)->Unit(benchmark::kMicrosecond);

// A stroke from corner to corner and back along the other diagonal: every row of the picture
// has erased pixels, so the release restores all of them.
void EraseBothDiagonals(EraseRun& run) {
    run.BeginStroke({-5.2f, -5.2f});
    for (Vec2 p : {Vec2{-5.2f, -5.2f}, Vec2{5.2f, 5.2f}}) {
        run.Finger(p);
        run.brush->Update();
    }
    run.sprite->UpdateTexture({5.2f, -5.2f}, kRadius);
    run.sprite->UpdateTexture({-5.2f, 5.2f}, kRadius);
}

// The restore at the release after that stroke: the untouched pixels back into the picture
// and their upload.
void BM_RestoreAtRelease(benchmark::State& state) {
    EraseRun run;
    if (!run.ok) return state.SkipWithError("no erasable picture with a GPU copy");
    for (auto _ : state) {
        state.PauseTiming();
        EraseBothDiagonals(run);
        state.ResumeTiming();
        run.sprite->BackDefault();
    }
    state.counters["picture_B"] = double(run.sprite->m_Texture->pitchBytes()) * kSize;
}
BENCHMARK(BM_RestoreAtRelease)->Unit(benchmark::kMicrosecond);

// The baseline, in the same state of the caches: a plain copy of the untouched picture into a
// new array, after the same stroke.
void BM_PlainPictureCopy(benchmark::State& state) {
    EraseRun run;
    if (!run.ok) return state.SkipWithError("no erasable picture with a GPU copy");
    const std::vector<std::uint32_t>& picture = run.sprite->m_ColorDefault;
    for (auto _ : state) {
        state.PauseTiming();
        EraseBothDiagonals(run);
        run.sprite->BackDefault();
        EraseBothDiagonals(run);
        state.ResumeTiming();
        std::vector<std::uint32_t> copy(picture.begin(), picture.end());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainPictureCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pr
