/*
 * Turns a sprite's pixel rectangle, pivot and scale into texture coordinates and world-space
 * corners.
 */
#include "platform/render/Sprite.h"

namespace pr {

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_) rect_ = {0, 0, texture_->width(), texture_->height()};
}

// A scale of zero or less falls back to the default, since WorldSize divides by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, SDL_Rect rect, SDL_FPoint pivot,
               float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

SDL_FRect Sprite::UvRect() const {
    if (!texture_) return {0, 0, 1, 1};
    const float tw = float(texture_->width()), th = float(texture_->height());
    return {rect_.x / tw, rect_.y / th, rect_.w / tw, rect_.h / th};
}

std::array<SDL_FPoint, 4> Sprite::LocalCorners() const {
    const SDL_FPoint size = WorldSize();
    // A 200 by 100 pixel rectangle at 100 pixels per unit with a centred pivot spans -1 to 1
    // across and -0.5 to 0.5 up.
    const float left = -pivot_.x * size.x, right = left + size.x;
    const float bottom = -pivot_.y * size.y, top = bottom + size.y;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

}  // namespace pr
