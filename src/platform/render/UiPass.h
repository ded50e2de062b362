#pragma once
// Draws the UI: every active graphic in EventSystem::DrawOrder(), back to front, over the
// world. UI positions are reference pixels, origin bottom-left; a graphic covers its rect
// transform's world corners (rotation and scale included; text uses their upright box). A
// pressed button draws itself and everything under it at 0.95 of its size, about its centre.
#include <SDL.h>

#include <optional>

#include "platform/object/Math.h"
#include "platform/render/Renderer.h"

namespace pr {

class Graphic;
class Image;
class Renderer;
class Text;

class UiPass {
  public:
    static constexpr float kPressedScale = 0.95f;

    // Draws every graphic; returns how many were drawn.
    static int Draw(Renderer& renderer);
    // Corners bottom-left, top-left, top-right, bottom-right in UI pixels; false without a
    // rect transform.
    static bool Corners(const Graphic& graphic, Vec2 out[4]);

    // Where the text's block is drawn (unpressed): for checks that texts fit their rects.
    static std::optional<Renderer::TextBlock> TextBlockOf(Renderer& renderer, const Text& text);

  private:
    static bool TextLook(const Text& text, const Vec2 corners[4], float scale, TextStyle& style,
                         SDL_FRect& box, float& outline);
    static void DrawImage(Renderer& r, const Image& image, const Vec2 corners[4]);
    static void DrawText(Renderer& r, const Text& text, const Vec2 corners[4], float scale);
};

}  // namespace pr
