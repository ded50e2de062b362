#include "platform/render/WorldView.h"

#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorF.h"

namespace pr {

WorldView WorldView::Of(const Camera& camera) {
    return {camera.transform()->position().xy(), camera.pixelsPerUnit()};
}

Color32 WorldView::ToColor32(const Color& c) {
    return ColorF{c.r, c.g, c.b, c.a}.To32();
}

}  // namespace pr
