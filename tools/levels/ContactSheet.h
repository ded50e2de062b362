#pragma once
// One portrait picture of the whole level set: for every level a thumbnail of its start and
// one of its win side by side, labelled with the level's path, in a grid under a title line.
// Drawn through an offscreen renderer on the 1080 × 1920 reference canvas, scaled up to the
// sheet's width, so the labels go through the game's own text drawing.
#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RgbaImage.h"

namespace pr {

class ContactSheet {
  public:
    struct Cell {
        std::string label;  // the level path
        RgbaImage start;    // empty: no picture (the level did not open)
        RgbaImage win;      // empty: not won
        bool passed = false;
    };

    struct Layout {
        int width = 0, height = 0;  // of the sheet, in pixels
        int columns = 1, rows = 1;
        int thumbWidth = 0, thumbHeight = 0;  // of each thumbnail, in pixels (9:16)
        float scale = 1;                      // sheet pixels per reference pixel
        SDL_Rect cell0{};                     // the first cell, in pixels
        int cellStepX = 0, cellStepY = 0;

        SDL_Rect Cell(std::size_t i) const;
        SDL_Rect Start(std::size_t i) const;
        SDL_Rect Win(std::size_t i) const;
        SDL_Rect Label(std::size_t i) const;
    };

    // The largest thumbnails with which `count` cells fit a sheet about `width` pixels wide:
    // the width rounded up to a multiple of 9, the height 16/9 of that. Thumbnails are drawn
    // pixel for pixel, never scaled.
    static Layout Plan(std::size_t count, int width);

    // Draws the sheet and writes it as PNG; nullopt on success, else why not. The title may
    // have a second line after a line break.
    static std::optional<std::string> Write(const std::vector<Cell>& cells, const Layout& layout,
                                            const std::string& title,
                                            const std::filesystem::path& file);
};

}  // namespace pr
