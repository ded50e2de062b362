#include "levels/LevelPicture.h"

#include <SDL.h>

#include "platform/object/World.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"

namespace pr {

void LevelPicture::Prepare(World& world, int width, int height) {
    if (auto* render = world.GetModule<RenderModule>()) render->SetOffscreenSize(width, height);
}

std::optional<std::string> LevelPicture::Take(int shrink, const std::filesystem::path& file) {
    RenderModule* render = RenderModule::current();
    if (!render) return "no render module";
    std::string error;
    Renderer* r = render->RenderNow(&error);
    if (!r) return error;
    RgbaImage picture = Shrink(ReadOutput(*r), shrink);
    if (!picture.SavePNG(file, &error)) return "cannot write " + file.string() + ": " + error;
    return std::nullopt;
}

// Through the renderer, which reads with its scale and viewport set aside: SDL's own read of
// the whole output goes by the scaled viewport and refuses an output whose width and height do
// not scale by the same whole ratio (a sheet 1600 pixels wide).
RgbaImage LevelPicture::ReadOutput(Renderer& renderer) {
    return renderer.ReadOutputPixels();
}

RgbaImage LevelPicture::Shrink(const RgbaImage& image, int factor) {
    if (factor < 2 || image.empty()) return image;
    RgbaImage out(image.width / factor, image.height / factor);
    const int n = factor * factor;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const std::uint8_t* p =
                    image.rgba.data() +
                    (static_cast<size_t>(y * factor + dy) * image.width + x * factor) * 4;
                for (int dx = 0; dx < factor * 4; ++dx) sum[dx % 4] += p[dx];
            }
            std::uint8_t* o = out.rgba.data() + (static_cast<size_t>(y) * out.width + x) * 4;
            for (int c = 0; c < 4; ++c) o[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    return out;
}

}  // namespace pr
