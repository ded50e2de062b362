#pragma once
#include <string>
#include <typeinfo>

#include "core/FindLive.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr {

// One lazily found instance per behaviour type T. The lookup: a cached instance whose object
// still lives; else the first active T in the loaded scenes; else a new object
// "<T> (Singleton)" carrying a fresh T, kept across scene loads. Duplicates are never destroyed.
template <class T>
class Singleton : public Behaviour {
  public:
    static T* Instance() {
        if (T* cached = m_Instance.get(); cached && !IsGoing(cached)) return cached;
        if (T* found = FindLiveObjectOfType<T>()) {
            m_Instance = found;
            return found;
        }
        return Create();
    }

  protected:
    inline static Ref<T> m_Instance;

  private:
    static std::string TypeName() {
        const TypeInfo* info = TypeRegistry::Get().Find(typeid(T));
        return info ? info->name : std::string(typeid(T).name());
    }
    static T* Create() {
        if (!World::Current()) return nullptr;
        // Cached before it wakes, so an Awake that asks for the instance finds this one.
        GameObject* go = GameObject::CreateDormant(TypeName() + " (Singleton)");
        T* t = go->AddComponent<T>();
        m_Instance = t;
        DontDestroyOnLoad(go);
        World::Current()->Wake(go);
        return t;
    }
};

}  // namespace pr
