// Trigger messages of PhysicsModule, and what happens when colliders and bodies go.
#include <algorithm>
#include <unordered_map>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsModuleEntry.h"
#include "platform/physics/Rigidbody2D.h"

namespace pr {

struct PhysicsModule::Pair {
    Ref<Collider2D> a, b;
    bool begin = true;
};

namespace {

bool Receives(const Behaviour& b) {
    const GameObject* go = b.gameObject();
    return b.isActiveAndEnabled() && !b.pendingDestroy() && go->live() && !go->pendingDestroy();
}

// Every behaviour of the collider's object that is active and enabled when its turn comes
// hears of `other`; handlers may switch off or destroy anything meanwhile.
void Send(const Ref<Collider2D>& to, const Ref<Collider2D>& other, bool enter) {
    if (!to || !other) return;
    std::vector<Ref<Behaviour>> targets;
    for (auto& comp : to->gameObject()->components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get())) targets.emplace_back(b);
    for (const Ref<Behaviour>& r : targets) {
        Behaviour* b = r.get();
        if (!b || !other || !Receives(*b)) continue;
        if (enter)
            b->OnTriggerEnter2D(other.get());
        else
            b->OnTriggerExit2D(other.get());
    }
}

uint64_t KeyOf(const Collider2D& a, const Collider2D& b) {
    uint64_t x = a.instanceId(), y = b.instanceId();
    if (x > y) std::swap(x, y);
    return x * 0x9e3779b97f4a7c15ull ^ y;
}

}  // namespace

void PhysicsModule::Dispatch(const std::vector<ContactEvent>& events) {
    std::vector<Pair> pairs;
    std::unordered_map<uint64_t, int> net;  // begins minus ends per pair of components
    for (const ContactEvent& ev : events) {
        Collider2D *a = ColliderOf(ev.a), *b = ColliderOf(ev.b);
        if (!a || !b || a == b) continue;
        pairs.push_back({a, b, ev.begin});
        net[KeyOf(*a, *b)] += ev.begin ? 1 : -1;
    }
    // A collider built anew shows as the old id's end and the new id's begin of one pair:
    // for the scene nothing changed.
    for (const Pair& p : pairs) {
        if (!p.a || !p.b) continue;
        int& n = net[KeyOf(*p.a, *p.b)];
        if (n == 0 || (n > 0) != p.begin) continue;
        n = 0;  // once per pair
        Send(p.a, p.b, p.begin);
        Send(p.b, p.a, p.begin);
    }
}

void PhysicsModule::EndContactsOf(Collider2D& c) {
    std::vector<ColliderId> ids = c.retired_;
    if (c.id_) ids.push_back(c.id_);
    std::vector<Ref<Collider2D>> partners;
    for (ColliderId id : ids)
        for (ColliderId other : world_.TouchingOf(id)) {
            Collider2D* p = ColliderOf(other);
            if (!p || p == &c) continue;
            if (std::none_of(partners.begin(), partners.end(), [&](auto& r) { return r == p; }))
                partners.emplace_back(p);
        }
    const Ref<Collider2D> self(&c);
    for (const Ref<Collider2D>& p : partners) {
        Send(p, self, false);
        Send(self, p, false);
    }
}

void PhysicsModule::ForgetRetired(const std::vector<ColliderId>& ids) {
    for (ColliderId id : ids) {
        auto it = colliders_.find(id);
        if (it == colliders_.end()) continue;
        std::erase(it->second->retired_, id);
        colliders_.erase(it);
    }
}

void PhysicsModule::Remove(Collider2D& c) {
    for (ColliderId id : c.retired_) colliders_.erase(id);
    c.retired_.clear();
    if (c.id_) {
        world_.DestroyCollider(c.id_);
        colliders_.erase(c.id_);
        c.id_ = kNoCollider;
    }
    c.module_ = nullptr;
    Entry* e = FindEntry(c.gameObject());
    if (!e) return;
    std::erase(e->colliders, &c);
    DropEntryIfEmpty(*e);
}

void PhysicsModule::Remove(Rigidbody2D& rb) {
    rb.module_ = nullptr;
    Entry* e = FindEntry(rb.gameObject());
    if (!e || e->rb != &rb) return;
    // Its colliders stay, fixed where their transform is.
    e->rb = nullptr;
    DropEntryIfEmpty(*e);
}

void PhysicsModule::OnDestroying(Object& obj) {
    if (auto* c = dynamic_cast<Collider2D*>(&obj)) {
        if (c->module_ != this) return;
        EndContactsOf(*c);
        Remove(*c);
    } else if (auto* rb = dynamic_cast<Rigidbody2D*>(&obj)) {
        Remove(*rb);
    } else if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        // Its components have normally gone already; whatever is left goes with it.
        Entry* e = FindEntry(go);
        if (!e) return;
        e->rb = nullptr;
        const std::vector<Collider2D*> left = e->colliders;
        if (left.empty()) DropEntryIfEmpty(*e);
        for (Collider2D* c : left) Remove(*c);
    }
}

}  // namespace pr
