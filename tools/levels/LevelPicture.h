#pragma once
// Pictures of the headless game for the contact sheet: the render module's offscreen frame,
// read at its own size and shrunk by whole-pixel averaging (no aliasing of thin outlines).
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/RgbaImage.h"

namespace pr {

class Renderer;
class World;

class LevelPicture {
  public:
    // Sets the size of the world's offscreen frame; call before the first picture.
    static void Prepare(World& world, int width, int height);
    // Draws the current state, shrinks it `shrink` times and writes it as PNG.
    static std::optional<std::string> Take(int shrink, const std::filesystem::path& file);

    // The renderer's canvas as drawn, one pixel per output pixel (an output of another shape
    // than the canvas loses its bars).
    static RgbaImage ReadOutput(Renderer& renderer);
    // Each output pixel is the mean of a factor × factor block; edges that do not fill a block
    // are dropped. A factor below 2 returns the picture unchanged.
    static RgbaImage Shrink(const RgbaImage& image, int factor);
};

}  // namespace pr
