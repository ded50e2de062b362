// The render back end's costly paths: loading pictures (SVG rasterised, PNG decoded, SVG via
// the raster cache), the erase-brush texture update, whole-texture uploads against a plain
// copy, and one frame of 300 sprites over a full-screen background, offscreen and (when a
// display exists, e.g. under xvfb-run) in a window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/SvgRasterCache.h"

namespace pr {
namespace {

// Flat art like the game's: a gradient background, overlapping discs and outlined paths.
std::string MakeSvg(int size) {
    // The size is also the seed, so the same size repeats the same random sequence, while 512 and
    // 1024 give two different drawings rather than one at two scales.
    std::mt19937 rng(size);
    std::uniform_real_distribution<float> u(0, float(size));
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
      << "\"><defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      << "<stop offset=\"0\" stop-color=\"#fff7e6\"/><stop offset=\"1\" stop-color=\"#eee6ff\"/>"
      << "</linearGradient></defs><rect width=\"" << size << "\" height=\"" << size
      << "\" fill=\"url(#g)\"/>";
    const char* colours[] = {"#ffb347", "#ff8fb1", "#6fd0ff", "#2f8fe8", "#7bd389"};
    // Radii run up to an eighth of the side, 64 for the 512 picture and 128 for the 1024 one,
    // while the stroke widths stay at 4 and 6.
    for (int i = 0; i < 60; ++i)
        s << "<circle cx=\"" << u(rng) << "\" cy=\"" << u(rng) << "\" r=\"" << u(rng) / 8
          << "\" fill=\"" << colours[i % 5] << "\" stroke=\"#2b2340\" stroke-width=\"4\"/>";
    for (int i = 0; i < 20; ++i)
        s << "<path d=\"M" << u(rng) << " " << u(rng) << " Q" << u(rng) << " " << u(rng) << " "
          << u(rng) << " " << u(rng) << "\" fill=\"none\" stroke=\"#2b2340\" stroke-width=\"6\"/>";
    s << "</svg>";
    return s.str();
}

// Generated once per run: pictureN.svg and its raster pictureN.png.
struct Pictures {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pr-render-bench";
    Pictures() {
        std::filesystem::create_directories(dir);
        for (int size : {512, 1024}) {
            // The stream is a temporary, closed at the end of this statement. A named stream would
            // still be open, perhaps with unwritten text, when the rasteriser reads the file
            // below.
            std::ofstream(Svg(size)) << MakeSvg(size);
            std::string error;
            // Uses the same arguments as BM_LoadSvg, so the PNG benchmark decodes the very picture
            // that the SVG benchmark rasterises.
            auto tex = ImageLoader::RasteriseSvg(Svg(size), 1.0f, &error);
            if (tex) RgbaImage::FromTexture(*tex).SavePNG(Png(size));
        }
    }
    std::filesystem::path Svg(int size) const {
        return dir / ("picture" + std::to_string(size) + ".svg");
    }
    std::filesystem::path Png(int size) const {
        return dir / ("picture" + std::to_string(size) + ".png");
    }
};
const Pictures& pictures() {
    // Built on the first call. The benchmarks ask for their path before their timed loop, so
    // writing the files is not measured, and a run that loads no picture writes none.
    static Pictures p;
    return p;
}

void BM_LoadSvg(benchmark::State& state) {
    const auto file = pictures().Svg(int(state.range(0)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(ImageLoader::RasteriseSvg(file, 1.0f, &error));
}
BENCHMARK(BM_LoadSvg)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_LoadPng(benchmark::State& state) {
    const auto file = pictures().Png(int(state.range(0)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(ImageLoader::LoadRaster(file, &error));
}
BENCHMARK(BM_LoadPng)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_LoadSvgFromRasterCache(benchmark::State& state) {
    const auto file = pictures().Svg(int(state.range(0)));
    SvgRasterCache cache(pictures().dir / "raster");
    cache.Load(file, 1.0f);  // warm
    for (auto _ : state) {
        auto r = cache.Load(file, 1.0f);
        // A miss would time something other than the cache, so it is reported as an error and ends
        // the loop after this pass.
        if (!r.fromCache) state.SkipWithError("raster cache missed");
        benchmark::DoNotOptimize(r.texture);
    }
}
BENCHMARK(BM_LoadSvgFromRasterCache)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

// Returns null after marking the run as failed. Callers must return at once, since they use the
// renderer before reaching the timed loop, which would otherwise be skipped for them.
std::unique_ptr<Renderer> Offscreen(benchmark::State& state, int w, int h) {
    std::string error;
    auto r = Renderer::CreateOffscreen(w, h, &error);
    if (!r) state.SkipWithError(error.c_str());
    return r;
}

// Gives the texture its GPU copy by drawing it once.
void Bind(Renderer& r, Texture& t) {
    r.BeginFrame();
    r.DrawQuad(&t, Renderer::kFullUv, Quad::FromRect({0, 0, 10, 10}), Color32::White());
    r.Present();
}

// One erase-brush step: a 60 × 60 disc of transparent pixels, then the changed rect uploaded.
void BM_EraseDiscAndUpload(benchmark::State& state) {
    auto r = Offscreen(state, 1080, 1920);
    if (!r) return;
    Texture t(1024, 1024);
    t.Fill({200, 120, 40, 255});
    Bind(*r, t);
    // Read after Bind, so that the bytes of the first full copy stay out of the per-step figure.
    const auto before = t.bytesUploaded();
    int step = 0;
    for (auto _ : state) {
        // Centres stay within 100 to 899, so the 60-pixel box never leaves the 1024 texture and
        // needs no clipping. Steps 0, 1 and 22 give (100, 100), (137, 153) and (114, 466). Neither
        // stride shares a factor with 800, so a centre comes back only after 800 steps.
        const int cx = 100 + (step * 37) % 800, cy = 100 + (step * 53) % 800;
        ++step;
        for (int y = cy - 30; y < cy + 30; ++y)
            for (int x = cx - 30; x < cx + 30; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 900)
                    t.SetPixel(x, y, Color32::Clear());
        t.Apply();
    }
    // The disc's bounding rect is 60 × 60, which makes 14,400 bytes at four a pixel, against
    // 4,194,304 for the whole texture. A figure near the second means that the changed rect is no
    // longer being used.
    state.counters["bytesPerStep"] = double(t.bytesUploaded() - before) / double(step);
}
BENCHMARK(BM_EraseDiscAndUpload)->Unit(benchmark::kMicrosecond);

void BM_UploadWhole1024(benchmark::State& state) {
    auto r = Offscreen(state, 1080, 1920);
    if (!r) return;
    Texture t(1024, 1024);
    Bind(*r, t);
    for (auto _ : state) {
        t.Row(0)[0] ^= 1;  // a real change each time
        t.Apply(true);
    }
    // Counts 4 MiB a pass, the same as BM_Memcpy4MiB, so the two rates can be compared directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024 * 1024 * 4);
}
BENCHMARK(BM_UploadWhole1024)->Unit(benchmark::kMicrosecond);

void BM_Memcpy4MiB(benchmark::State& state) {
    // Both vectors are filled here, so their memory has been written once before timing starts.
    std::vector<std::uint8_t> a(4 << 20, 1), b(4 << 20);
    for (auto _ : state) {
        a[0] ^= 1;
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (4 << 20));
}
BENCHMARK(BM_Memcpy4MiB)->Unit(benchmark::kMicrosecond);

// 300 sprites of 128 px (four pictures with transparent corners), every fourth one rotated,
// over an opaque full-screen background.
struct SpriteScene {
    std::shared_ptr<Texture> background = std::make_shared<Texture>(1080, 1920);
    std::vector<std::shared_ptr<Texture>> sprites;
    std::vector<Quad> quads;

    SpriteScene() {
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x)
                background->SetPixel(x, y, {std::uint8_t(x / 5), std::uint8_t(y / 8), 160, 255});
        for (int k = 0; k < 4; ++k) {
            auto t = std::make_shared<Texture>(128, 128);
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    const float d = std::hypot(x - 63.5f, y - 63.5f);
                    // Opaque inside radius 60, then a ramp down to zero at 64: a distance of 62
                    // gives (64 - 62) * 63 = 126. The ramp starts at 252, so it cannot overflow
                    // the byte.
                    const auto a = std::uint8_t(d < 60 ? 255 : d < 64 ? (64 - d) * 63 : 0);
                    t->SetPixel(x, y, {std::uint8_t(60 * k), 200, std::uint8_t(255 - 60 * k), a});
                }
            sprites.push_back(t);
        }
        std::mt19937 rng(7);
        // Centres keep 64 px from each edge of 1080 × 1920, so an upright sprite lies wholly
        // inside. A rotated one may reach past the edge, its corners being about 90 px from its
        // centre.
        std::uniform_real_distribution<float> px(64, 1016), py(64, 1856), deg(0, 360);
        for (int i = 0; i < 300; ++i) {
            const SDL_FPoint c{px(rng), py(rng)};
            // An angle is drawn from the generator only for the rotated sprites, so changing which
            // ones rotate also moves all the sprites after them.
            quads.push_back(i % 4 == 0 ? Quad::Rotated(c, 128, 128, deg(rng))
                                       : Quad::FromRect({c.x - 64, c.y - 64, 128, 128}));
        }
    }
    void Draw(Renderer& r) {
        r.BeginFrame();
        r.DrawQuad(background.get(), Renderer::kFullUv, Quad::FromRect({0, 0, 1080, 1920}),
                   Color32::White());
        // Neighbouring quads use different textures, so the renderer meets a texture change at
        // each sprite. The rotated quads all fall on the first picture.
        for (std::size_t i = 0; i < quads.size(); ++i)
            r.DrawQuad(sprites[i % 4].get(), Renderer::kFullUv, quads[i], Color32::White());
        r.Present();
    }
};

void BM_Frame300Sprites(benchmark::State& state) {
    // Multiplying first keeps the height exact: 1080 gives 1920 and 540 gives 960. The scene keeps
    // its 1080 × 1920 coordinates at both sizes.
    auto r = Offscreen(state, int(state.range(0)), int(state.range(0)) * 16 / 9);
    if (!r) return;
    // Declared after the renderer, so its textures are destroyed first.
    SpriteScene scene;
    // An untimed frame takes the textures' first-use cost out of the loop.
    scene.Draw(*r);
    for (auto _ : state) scene.Draw(*r);
    state.SetLabel(r->backendName());
}
BENCHMARK(BM_Frame300Sprites)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

// Needs a display: skipped with the dummy video driver.
void BM_Frame300SpritesWindow(benchmark::State& state) {
    // SDL counts these calls, so each way out after a success must call SDL_QuitSubSystem once.
    // This failure path must not.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
        state.SkipWithError("no display");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    const int w = int(state.range(0)), h = w * 16 / 9;
    SDL_Window* win = SDL_CreateWindow("render bench", 0, 0, w, h, SDL_WINDOW_SHOWN);
    std::string error;
    auto r = win ? Renderer::CreateForWindow(win, false, &error) : nullptr;
    if (!r) {
        // A null window means that SDL failed and the renderer was never tried, so the message
        // comes from SDL and not from the empty error string.
        state.SkipWithError(win ? error.c_str() : SDL_GetError());
    } else {
        SpriteScene scene;
        scene.Draw(*r);
        for (auto _ : state) scene.Draw(*r);
        state.SetLabel(r->backendName());
    }
    // The order matters: the scene's textures went with the block above, then the renderer goes
    // before the window it draws to, and the window before the video subsystem.
    r.reset();
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_Frame300SpritesWindow)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pr
