#pragma once
// What PhysicsModule keeps per object that has colliders or a body. Internal.
#include <vector>

#include "platform/physics/BodyType.h"
#include "platform/physics/PhysicsModule.h"

namespace pr {

struct PhysicsModule::Entry {
    GameObject* object = nullptr;
    BodyId body = kNoBody;
    Rigidbody2D* rb = nullptr;           // the object's body settings; none: fixed
    std::vector<Collider2D*> colliders;  // registered, switched on or not
    // The transform's world pose as last seen or written, and the body's after the last
    // write-back: a transform that differs was moved by something else.
    Vec2 pose;
    float angle = 0;
    Vec2 bodyPose;
    float bodyAngle = 0;
    // What the body was last given.
    BodyType type = BodyType::Static;
    bool bodyEnabled = true;
    float gravityScale = 1;
};

}  // namespace pr
