#pragma once
// Where the world and the UI land on the renderer's canvas. The world and the UI are y-up
// (world units through the main camera; UI in reference pixels, origin bottom-left); the
// canvas is canvas units (Screen::fit()) with the origin top-left and y down. This is the one
// place the y axis flips.
#include <SDL.h>

#include "platform/object/Math.h"
#include "platform/render/Color32.h"

namespace pr {

class Camera;

struct WorldView {
    Vec2 cameraPosition;           // world point at the canvas centre
    float pixelsPerUnit = 100.0f;  // canvas pixels per world unit
    Vec2 canvas{1080, 1920};       // the canvas size, canvas units

    // The camera on the current screen's canvas.
    static WorldView Of(const Camera& camera);
    // The current screen's canvas size (Screen::fit()).
    static Vec2 CanvasSize();

    SDL_FPoint ToCanvas(Vec2 world) const {
        return {canvas.x / 2 + (world.x - cameraPosition.x) * pixelsPerUnit,
                canvas.y / 2 - (world.y - cameraPosition.y) * pixelsPerUnit};
    }
    static SDL_FPoint UiToCanvas(Vec2 ui) { return {ui.x, CanvasSize().y - ui.y}; }
    static Vec2 CanvasToUi(SDL_FPoint c) { return {c.x, CanvasSize().y - c.y}; }
    // Channels clamped to 0..1 and rounded to 8 bits.
    static Color32 ToColor32(const Color& c);
};

}  // namespace pr
