#pragma once
// The physics of a world: owns the PhysicsWorld and keeps it in step with the scene's
// colliders and bodies. Each fixed step it brings bodies and shapes up to date with their
// transforms and fields, steps, moves the transforms of bodies that moved, and then sends
// the trigger contacts that began or ended: OnTriggerEnter2D / OnTriggerExit2D with the other
// collider, to every active, enabled behaviour of each of the two objects. A collider that is
// switched off (or whose object is) ends its contacts at the next step; one that is destroyed
// ends them at once.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/object/Module.h"
#include "platform/physics/ContactEvent.h"
#include "platform/physics/PhysicsWorld.h"

namespace pr {

class Collider2D;
class GameObject;
class Rigidbody2D;

class PhysicsModule : public Module {
  public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    PhysicsModule();
    ~PhysicsModule() override;

    // The current world's module; nullptr when it has none.
    static PhysicsModule* current();

    PhysicsWorld& world() { return world_; }
    Vec2 gravity() const { return gravity_; }
    void SetGravity(Vec2 g) {
        gravity_ = g;
        world_.SetGravity(g);
    }
    void FixedStep(float dt) override;
    void OnDestroying(Object& obj) override;

    // Brings the physics up to date with transforms and fields now (queries call it).
    void SyncTransforms();
    // The live collider behind a physics id; nullptr for none.
    Collider2D* ColliderOf(ColliderId id) const;
    BodyId BodyOf(const Rigidbody2D& rb) const;

    // Called by the components when they first become active.
    void Register(Collider2D& c);
    void Register(Rigidbody2D& rb);

  private:
    struct Entry;
    struct Pair;

    Entry& EntryFor(GameObject& go);
    Entry* FindEntry(const GameObject* go) const;
    void DropEntryIfEmpty(Entry& e);
    void SyncEntry(Entry& e);
    void SyncBody(Entry& e);
    void SyncCollider(Entry& e, Collider2D& c, Vec2 scale);
    void BuildCollider(Entry& e, Collider2D& c, Vec2 scale);
    void RetireId(Collider2D& c);
    void WriteBack(Entry& e);

    void Dispatch(const std::vector<ContactEvent>& events);
    void EndContactsOf(Collider2D& c);
    void ForgetRetired(const std::vector<ColliderId>& ids);
    void Remove(Collider2D& c);
    void Remove(Rigidbody2D& rb);

    Vec2 gravity_ = kDefaultGravity;
    PhysicsWorld world_{kDefaultGravity};
    std::unordered_map<const GameObject*, std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> order_;  // creation order, so every run steps alike
    std::unordered_map<ColliderId, Collider2D*> colliders_;  // live and retired ids
    std::vector<ColliderId> retired_;                        // ids replaced since the last step
};

}  // namespace pr
