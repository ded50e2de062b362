/*
 * Prepares textures and a material once, then replays a fixed list of drawing calls on a renderer,
 * so that the result can be compared with a stored picture. Positions are reference pixels with y
 * running down. Changing a position, a colour or the order changes the picture, and the stored one
 * has to be made again. Draw starts the frame itself but leaves reading and presenting it to the
 * caller.
 */
#pragma once
// The small scene the renderer's reference picture was made from: textured, tinted, rotated
// and flat quads, a shining sprite, a partial fill, a polyline, an outline, a clipped
// rectangle and text.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"

namespace pr::test {

inline const std::filesystem::path kRenderFixtures =
    std::filesystem::path(PR_SOURCE_DIR) / "tests/fixtures/render";

// 64 × 64, 8-pixel squares of teal and orange.
inline std::shared_ptr<Texture> MakeChecker() {
    auto t = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t->SetPixel(
                x, y,
                ((x / 8 + y / 8) % 2) ? Color32{0, 150, 160, 255} : Color32{250, 160, 40, 255});
    // Keeps the squares' edges hard when the texture is enlarged: at 320 pixels each 8-pixel
    // square becomes 40.
    t->SetScaleMode(SDL_ScaleModeNearest);
    return t;
}

struct RenderTestScene {
    std::shared_ptr<Texture> checker = MakeChecker();
    std::shared_ptr<Texture> badge;
    Material shine{Material::kShineShader};

    RenderTestScene() {
        std::string error;
        // On failure the badge is null and Draw leaves out both badge items, so callers comparing
        // pictures must check it first.
        badge = ImageLoader::RasteriseSvg(kRenderFixtures / "badge_120x80.svg", 1.0f, &error);
        shine.SetFloat("_Width", 0.15f);
        // A fixed time holds the shine band still, which makes the picture repeatable.
        shine.SetFloat("_TimeController", 0.5f);
    }

    void Draw(Renderer& r) {
        r.BeginFrame({240, 236, 228, 255});
        r.DrawQuad(checker.get(), Renderer::kFullUv, Quad::FromRect({80, 120, 320, 320}),
                   Color32::White());
        // Half of the texture each way, so 4 by 4 squares are stretched over the turned quad.
        r.DrawQuad(checker.get(), {0, 0, 0.5f, 0.5f}, Quad::Rotated({760, 300}, 300, 200, 30),
                   {255, 180, 180, 255});
        // No texture means a flat colour. At half opacity it overlaps the checker, so blending is
        // part of the picture too.
        r.DrawQuad(nullptr, Renderer::kFullUv, Quad::FromRect({300, 340, 500, 120}),
                   {0, 120, 255, 128});
        if (badge) {
            r.DrawQuad(badge.get(), Renderer::kFullUv, Quad::FromRect({80, 560, 480, 320}),
                       Color32::White(), &shine);
            // Shows the left 240 of 400 pixels, up to x 860.
            r.FillProgress(badge.get(), Renderer::kFullUv, Quad::FromRect({620, 560, 400, 266}),
                           Color32::White(), 0.6f);
        }
        const std::vector<SDL_FPoint> zigzag{{100, 1000}, {400, 1200}, {600, 950}, {950, 1150}};
        r.DrawLine(zigzag, 24, {40, 40, 40, 255});
        r.DrawRect({60, 940, 960, 300}, {200, 0, 120, 255}, false);
        TextStyle title;
        title.bold = true;
        title.size = 72;
        title.anchor = TextAnchor::MiddleCenter;
        title.color = {30, 30, 90, 255};
        r.DrawText(title, "Pocket Riddles", {0, 1300, 1080, 120});
        TextStyle body;
        body.size = 40;
        r.DrawText(body, "Rub away the fog to find what the little fox is hiding today.",
                   {100, 1450, 880, 300});
        r.PushClipRect({100, 1800, 400, 80});
        r.DrawRect({0, 1700, 1080, 220}, {220, 30, 30, 255});
        r.PopClipRect();
    }
};

}  // namespace pr::test
