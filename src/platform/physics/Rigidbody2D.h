#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/physics/BodyType.h"

namespace pr {

class PhysicsModule;

// Makes the colliders of its object one body. Dynamic bodies fall and are pushed and move
// their transform after each physics step; kinematic ones move by their velocity and follow
// their transform when something else moves it; static ones only follow the transform.
// `velocity` and `angularVelocity` read back the body's after each step and may be written.
// A body that is not simulated (or whose object is off) neither moves nor touches anything.
class Rigidbody2D : public Behaviour {
  public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    Vec2 velocity;
    float angularVelocity = 0;  // degrees per second, counter-clockwise
    bool simulated = true;

    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    // False once a dynamic body has come to rest and gone to sleep.
    bool IsAwake() const;

    void OnEnable() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("bodyType", &Rigidbody2D::bodyType)
            .Field("gravityScale", &Rigidbody2D::gravityScale)
            .Field("velocity", &Rigidbody2D::velocity)
            .Field("angularVelocity", &Rigidbody2D::angularVelocity)
            .Field("simulated", &Rigidbody2D::simulated);
    }

  private:
    friend class PhysicsModule;
    PhysicsModule* module_ = nullptr;
    Vec2 appliedVelocity_;
    float appliedAngularVelocity_ = 0;
};

}  // namespace pr
