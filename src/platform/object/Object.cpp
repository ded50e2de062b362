/*
 * Gives each object the next id and clears its shared control block on destruction.
 */
#include "platform/object/Object.h"

namespace pr {

namespace {
uint64_t nextObjectId = 1;
}

Object::Object() : control_(std::make_shared<ObjectControl>()), id_(nextObjectId++) {
    control_->ptr = this;
}

Object::~Object() {
    control_->ptr = nullptr;
}

}  // namespace pr
