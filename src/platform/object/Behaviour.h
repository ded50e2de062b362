#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace pr {

class Collider2D;

// A component with the engine's lifecycle. The engine calls, in this order: Awake (on
// creation, once the object is active), OnEnable, Start (once, before the first Update),
// then FixedUpdate / Update / LateUpdate each frame while active and enabled; OnDisable when
// switched off; OnDestroy at destruction.
class Behaviour : public Component {
  public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Timed routines: run at once until their first wait; end when this object is switched
    // off or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed calls of one of this behaviour's registered operations, by name. They keep
    // running while the object is switched off and end with its destruction.
    void Invoke(const std::string& operation, float delay);
    void InvokeRepeating(const std::string& operation, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking(const std::string& operation) const;

  private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    int registryIndex_ = -1;
};

}  // namespace pr
