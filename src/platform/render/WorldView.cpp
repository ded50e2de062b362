/*
 * Builds a view by value from the camera's position and zoom and the screen's current fit, so a
 * view kept across a resize holds the old canvas size.
 */
#include "platform/render/WorldView.h"

#include "platform/render/Screen.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorF.h"

namespace pr {

WorldView WorldView::Of(const Camera& camera) {
    return {camera.transform()->position().xy(), camera.pixelsPerUnit(), CanvasSize()};
}

Vec2 WorldView::CanvasSize() {
    return Screen::fit().canvas;
}

Color32 WorldView::ToColor32(const Color& c) {
    return ColorF{c.r, c.g, c.b, c.a}.To32();
}

}  // namespace pr
