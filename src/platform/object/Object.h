#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace pr {

class Object;

// Shared between an object and every Ref to it; ptr is cleared when the object is destroyed.
struct ObjectControl {
    Object* ptr = nullptr;
};

// Base of everything a Ref can point at (game objects and components).
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectControl>& control() const { return control_; }
    uint64_t instanceId() const { return id_; }
    // True once Destroy has been asked for (the object goes at the end of the frame).
    bool pendingDestroy() const { return pendingDestroy_; }

  private:
    friend class World;
    std::shared_ptr<ObjectControl> control_;
    uint64_t id_;
    bool pendingDestroy_ = false;
};

}  // namespace pr
