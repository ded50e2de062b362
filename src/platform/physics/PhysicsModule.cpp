/*
 * Keeps one physics body per object that has colliders or a Rigidbody2D, and carries state both
 * ways. Before a step or query, the sync compares transforms and component fields with the values
 * last applied and pushes only the differences, except that fixed bodies of active objects get
 * their pose every time. After a step, moving bodies are written back to their transforms and
 * trigger messages go out. Collider ids map back to components, including ids of replaced shapes
 * until their ends have been reported.
 */
#include "platform/physics/PhysicsModule.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsModuleEntry.h"
#include "platform/physics/Rigidbody2D.h"

namespace pr {

PhysicsModule::PhysicsModule() = default;
PhysicsModule::~PhysicsModule() = default;

PhysicsModule* PhysicsModule::current() {
    World* w = World::Current();
    return w ? w->GetModule<PhysicsModule>() : nullptr;
}

PhysicsModule::Entry* PhysicsModule::FindEntry(const GameObject* go) const {
    auto it = entries_.find(go);
    return it == entries_.end() ? nullptr : it->second.get();
}

// The Rigidbody2D is looked up on the object itself, so the body gets the right type even if a
// collider registers first. The entry is owned through a pointer, so the address kept in order_
// stays valid when the map grows.
PhysicsModule::Entry& PhysicsModule::EntryFor(GameObject& go) {
    if (Entry* e = FindEntry(&go)) return *e;
    auto owned = std::make_unique<Entry>();
    Entry& e = *owned;
    e.object = &go;
    e.rb = go.GetComponent<Rigidbody2D>();
    if (e.rb) e.rb->module_ = this;
    const Transform& t = *go.transform();
    e.pose = e.bodyPose = t.position().xy();
    e.angle = e.bodyAngle = t.rotation();
    BodyDesc desc;
    desc.type = e.type = e.rb ? e.rb->bodyType : BodyType::Static;
    desc.position = e.pose;
    desc.angleDegrees = e.angle;
    desc.gravityScale = e.gravityScale = e.rb ? e.rb->gravityScale : 1.0f;
    e.body = world_.CreateBody(desc);
    order_.push_back(&e);
    entries_.emplace(&go, std::move(owned));
    return e;
}

// The entry is freed by the last line, so callers must not touch it after this call.
void PhysicsModule::DropEntryIfEmpty(Entry& e) {
    if (!e.colliders.empty() || e.rb) return;
    world_.DestroyBody(e.body);
    std::erase(order_, &e);
    entries_.erase(e.object);
}

void PhysicsModule::Register(Collider2D& c) {
    if (c.module_ || !c.gameObject()) return;
    c.module_ = this;
    Entry& e = EntryFor(*c.gameObject());
    e.colliders.push_back(&c);
    const Vec3 s = c.transform()->lossyScale();
    BuildCollider(e, c, {s.x, s.y});
}

// The first Rigidbody2D keeps the entry; BodyOf gives kNoBody for a further one. If colliders had
// already made a static body, the next SyncBody changes its type.
void PhysicsModule::Register(Rigidbody2D& rb) {
    if (!rb.gameObject()) return;
    rb.module_ = this;
    Entry& e = EntryFor(*rb.gameObject());
    if (!e.rb) e.rb = &rb;
}

BodyId PhysicsModule::BodyOf(const Rigidbody2D& rb) const {
    const Entry* e = FindEntry(rb.gameObject());
    return e && e->rb == &rb ? e->body : kNoBody;
}

Collider2D* PhysicsModule::ColliderOf(ColliderId id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second;
}

void PhysicsModule::RetireId(Collider2D& c) {
    if (!c.id_) return;
    // The old id stays known until the next step has reported its ends, which then cancel
    // against the new id's begins.
    world_.DestroyCollider(c.id_);
    // The module's list tells FixedStep which ids to forget; the collider's own list lets its
    // touches under old ids be ended if it is destroyed before then.
    retired_.push_back(c.id_);
    c.retired_.push_back(c.id_);
    c.id_ = kNoCollider;
}

void PhysicsModule::BuildCollider(Entry& e, Collider2D& c, Vec2 scale) {
    RetireId(c);
    ColliderDesc desc;
    desc.isTrigger = c.appliedTrigger_ = c.isTrigger;
    desc.layer = c.appliedLayer_ = e.object->layer;
    desc.density = c.appliedDensity_ = c.density;
    c.id_ = c.CreateShape(world_, e.body, desc, scale);
    c.appliedEnabled_ = c.isActiveAndEnabled();
    // Without a usable shape the id is 0, which must not enter the map.
    if (!c.id_) return;
    colliders_[c.id_] = &c;
    if (!c.appliedEnabled_) world_.SetColliderEnabled(c.id_, false);
}

void PhysicsModule::SyncCollider(Entry& e, Collider2D& c, Vec2 scale) {
    const bool on = c.isActiveAndEnabled();
    if (c.id_ && on != c.appliedEnabled_) world_.SetColliderEnabled(c.id_, on);
    c.appliedEnabled_ = on;
    if (!on) return;  // shape changes wait until it is back
    // A changed density always means a rebuild. BuildCollider also takes the current trigger flag
    // and layer, so the separate updates below are skipped.
    if (c.density != c.appliedDensity_ || !c.UpdateShape(world_, c.id_, scale)) {
        BuildCollider(e, c, scale);
        return;
    }
    if (!c.id_) return;
    if (c.isTrigger != c.appliedTrigger_) world_.SetTrigger(c.id_, c.appliedTrigger_ = c.isTrigger);
    if (e.object->layer != c.appliedLayer_)
        world_.SetLayer(c.id_, c.appliedLayer_ = e.object->layer);
}

void PhysicsModule::SyncBody(Entry& e) {
    Rigidbody2D* rb = e.rb;
    const BodyType type = rb ? rb->bodyType : BodyType::Static;
    if (type != e.type) world_.SetBodyType(e.body, e.type = type);
    const bool on = !rb || (rb->isActiveAndEnabled() && rb->simulated);
    if (on != e.bodyEnabled) world_.SetBodyEnabled(e.body, e.bodyEnabled = on);
    if (!rb) return;
    if (rb->gravityScale != e.gravityScale)
        world_.SetGravityScale(e.body, e.gravityScale = rb->gravityScale);
    // WriteBack leaves both values equal, so a difference means the field was set since. If a step
    // left 3 and a script writes 5, 5 is pushed; an untouched field leaves the body's own velocity
    // alone.
    if (rb->velocity != rb->appliedVelocity_)
        world_.SetVelocity(e.body, rb->appliedVelocity_ = rb->velocity);
    if (rb->angularVelocity != rb->appliedAngularVelocity_)
        world_.SetAngularVelocity(e.body, rb->appliedAngularVelocity_ = rb->angularVelocity);
}

void PhysicsModule::SyncEntry(Entry& e) {
    SyncBody(e);
    const Transform& t = *e.object->transform();
    const Vec3 s = t.lossyScale();
    if (e.object->activeInHierarchy()) {
        const Vec2 pos = t.position().xy();
        const float angle = t.rotation();
        // Fixed colliders always sit where their transform is; moving bodies only when
        // something other than the physics moved the transform.
        if (e.type == BodyType::Static || pos != e.pose || angle != e.angle) {
            world_.SetPose(e.body, pos, angle);
            e.pose = e.bodyPose = pos;
            e.angle = e.bodyAngle = angle;
        }
    }
    for (Collider2D* c : e.colliders) SyncCollider(e, *c, {s.x, s.y});
}

void PhysicsModule::SyncTransforms() {
    for (Entry* e : order_) SyncEntry(*e);
}

// Two poses are kept: bodyPose is what the world last held and pose is what the transform read
// back. The first shows that physics moved the body, the second that something else moved the
// transform. A body that did not move leaves its transform untouched.
void PhysicsModule::WriteBack(Entry& e) {
    if (!e.rb || e.type == BodyType::Static || !e.bodyEnabled) return;
    if (!e.object->activeInHierarchy()) return;
    const Vec2 p = world_.GetPosition(e.body);
    const float a = world_.GetAngle(e.body);
    if (p != e.bodyPose || a != e.bodyAngle) {
        Transform& t = *e.object->transform();
        t.SetPosition({p.x, p.y, t.position().z});
        t.SetRotation(a);
        e.bodyPose = p;
        e.bodyAngle = a;
        e.pose = t.position().xy();  // as read back, so rounding does not look like a move
        e.angle = t.rotation();
    }
    e.rb->velocity = e.rb->appliedVelocity_ = world_.GetVelocity(e.body);
    e.rb->angularVelocity = e.rb->appliedAngularVelocity_ = world_.GetAngularVelocity(e.body);
}

// The sync may retire ids, so the list is taken after it and before the step. Ids retired by
// trigger handlers during Dispatch land in the emptied list and wait for the next step. Write-back
// comes before Dispatch so handlers see the new positions, and ids are forgotten last because
// Dispatch still resolves them.
void PhysicsModule::FixedStep(float dt) {
    SyncTransforms();
    std::vector<ColliderId> settled;
    settled.swap(retired_);
    world_.Step(dt);
    for (Entry* e : order_) WriteBack(*e);
    Dispatch(world_.events());
    ForgetRetired(settled);
}

}  // namespace pr
