#pragma once
// Where the world and the UI land on the renderer's canvas. The world and the UI are y-up
// (world units through the main camera; UI in reference pixels, origin bottom-left); the
// canvas is reference pixels with the origin top-left and y down. This is the one place the
// y axis flips.
#include <SDL.h>

#include "platform/object/Math.h"
#include "platform/render/Color32.h"

namespace pr {

class Camera;

struct WorldView {
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    Vec2 cameraPosition;           // world point at the canvas centre
    float pixelsPerUnit = 100.0f;  // canvas pixels per world unit

    static WorldView Of(const Camera& camera);

    SDL_FPoint ToCanvas(Vec2 world) const {
        return {kCanvasWidth / 2 + (world.x - cameraPosition.x) * pixelsPerUnit,
                kCanvasHeight / 2 - (world.y - cameraPosition.y) * pixelsPerUnit};
    }
    static SDL_FPoint UiToCanvas(Vec2 ui) { return {ui.x, kCanvasHeight - ui.y}; }
    static Vec2 CanvasToUi(SDL_FPoint canvas) { return {canvas.x, kCanvasHeight - canvas.y}; }
    // Channels clamped to 0..1 and rounded to 8 bits.
    static Color32 ToColor32(const Color& c);
};

}  // namespace pr
