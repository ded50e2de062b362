#pragma once
#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace pr {

// A handle to a scene object or component that turns false once its target is destroyed.
// The only way one object holds another: the scene owns everything.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) control_ = target->control();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : control_(other.control_), ptr_(other.ptr_) {}

    T* get() const { return control_ && control_->ptr ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() {
        control_.reset();
        ptr_ = nullptr;
    }

  private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectControl> control_;
    T* ptr_ = nullptr;
};

}  // namespace pr
