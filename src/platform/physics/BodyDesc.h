/*
 * Plain settings that describe a physics body; left untouched, they give a static body that may
 * sleep and can rotate.
 */
#pragma once
#include "platform/object/Math.h"
#include "platform/physics/BodyType.h"

namespace pr {

struct BodyDesc {
    BodyType type = BodyType::Static;
    Vec2 position;
    float angleDegrees = 0;  // counter-clockwise, like Transform
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool allowSleep = true;
    bool bullet = false;
};

}  // namespace pr
