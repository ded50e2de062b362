/*
 * Connects a body component to the physics module, which owns the world that forces and sleep
 * queries go to. Until OnEnable has found a module, forces are dropped and IsAwake returns false.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/object/EnumRegistry.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/PhysicsModule.h"

namespace pr {

void Rigidbody2D::OnEnable() {
    // Looked up only while the pointer is null, so enabling again registers with the same module.
    if (!module_) module_ = PhysicsModule::current();
    if (module_) module_->Register(*this);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (module_) module_->world().AddForce(module_->BodyOf(*this), force);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (module_) module_->world().AddImpulse(module_->BodyOf(*this), impulse);
}

bool Rigidbody2D::IsAwake() const {
    return module_ && module_->world().IsAwake(module_->BodyOf(*this));
}

static const bool enumNames =
    EnumRegistry::Get().Register<BodyType>({{"Static", BodyType::Static},
                                            {"Kinematic", BodyType::Kinematic},
                                            {"Dynamic", BodyType::Dynamic}});
static const bool registered = RegisterType<Rigidbody2D, Behaviour>("Rigidbody2D");

}  // namespace pr
