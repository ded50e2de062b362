#pragma once
// A picture cut from a texture: a source rectangle in texture pixels (origin top-left), a
// pivot normalised to the rectangle with (0, 0) at its bottom-left and (1, 1) at its top-right
// (world y grows upwards), and the texture pixels per world unit.
#include <SDL.h>

#include <array>
#include <memory>

#include "platform/render/Texture.h"

namespace pr {

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite() = default;
    // The whole texture, centred pivot.
    explicit Sprite(std::shared_ptr<Texture> texture);
    Sprite(std::shared_ptr<Texture> texture, SDL_Rect rect, SDL_FPoint pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const SDL_Rect& rect() const { return rect_; }
    SDL_FPoint pivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    explicit operator bool() const { return texture_ != nullptr; }

    // Size in world units: rect size / pixels per unit.
    SDL_FPoint WorldSize() const { return {rect_.w / ppu_, rect_.h / ppu_}; }
    // Source rectangle in normalised texture coordinates (v down), for Renderer::DrawQuad.
    SDL_FRect UvRect() const;
    // Corner offsets from the pivot in world units (y up): top-left, top-right, bottom-right,
    // bottom-left, matching Quad's corner order once mapped to the screen.
    std::array<SDL_FPoint, 4> LocalCorners() const;

  private:
    std::shared_ptr<Texture> texture_;
    SDL_Rect rect_{0, 0, 0, 0};
    SDL_FPoint pivot_{0.5f, 0.5f};
    float ppu_ = kDefaultPixelsPerUnit;
};

}  // namespace pr
