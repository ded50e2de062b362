#pragma once
#include <string>

#include "platform/object/Object.h"

namespace pr {

class GameObject;
class Transform;

// Something attached to a game object. Plain components have no lifecycle; Behaviour adds it.
class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;

    // Called once the component belongs to its object (before any lifecycle call).
    virtual void OnAttached() {}

    template <class B>
    static void Reflect(B&) {}

  private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace pr
