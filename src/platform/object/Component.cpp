/*
 * Answers questions about the owning game object, giving null, an empty string or false while the
 * component has no owner.
 */
#include "platform/object/Component.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(const std::string& t) const {
    return gameObject_ && gameObject_->tag == t;
}

static const bool registered = RegisterType<Component, Component>("Component");

}  // namespace pr
