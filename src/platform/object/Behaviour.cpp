/*
 * Switches a behaviour on and off and passes its routines and delayed calls to the current world,
 * which files them under this behaviour. Apart from the destructor, which accepts having no world,
 * these calls need a current one.
 */
#include "platform/object/Behaviour.h"

#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    if (World* w = World::Current()) w->UnregisterBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World* w = World::Current();
    // The new flag is kept even when the object is inactive or not live, but no lifecycle call
    // follows from here.
    if (!gameObject() || !gameObject()->activeInHierarchy() || !gameObject()->live()) return;
    if (on) {
        w->WakeBehaviour(this);
    } else if (onEnableCalled_) {
        // OnDisable runs only to answer an earlier OnEnable; clearing the flag first means code
        // called from OnDisable already sees it as answered.
        onEnableCalled_ = false;
        OnDisable();
    }
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    // Only the object's activity counts here, not the enabled flag. A refused start returns 0.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("A routine cannot start on the inactive object " + name());
        return 0;
    }
    World* w = World::Current();
    return w->routines().Start(this, std::move(routine), w->time());
}

void Behaviour::StopCoroutine(RoutineId id) {
    World::Current()->routines().Stop(id);
}
void Behaviour::StopAllCoroutines() {
    World::Current()->routines().StopAll(this);
}

void Behaviour::Invoke(const std::string& operation, float delay) {
    World* w = World::Current();
    // The due time is absolute: a delay of 0.5 at time 12 is due at 12.5. The -1 stands where
    // InvokeRepeating passes its rate.
    w->invokes().Add(this, operation, w->time().time + delay, -1);
}

void Behaviour::InvokeRepeating(const std::string& operation, float delay, float rate) {
    World* w = World::Current();
    w->invokes().Add(this, operation, w->time().time + delay, rate);
}

void Behaviour::CancelInvoke() {
    World::Current()->invokes().Cancel(this);
}
void Behaviour::CancelInvoke(const std::string& operation) {
    World::Current()->invokes().Cancel(this, operation);
}
bool Behaviour::IsInvoking(const std::string& operation) const {
    return World::Current()->invokes().IsPending(this, operation);
}

static const bool registered = RegisterType<Behaviour, Component>("Behaviour");

}  // namespace pr
