// Stepping and touch bookkeeping of PhysicsWorld. Box2D reports touches only where a dynamic
// body takes part; touches between colliders of static and kinematic bodies are worked out
// here with a tree of those colliders, only for colliders that moved or changed. Both sets
// are merged per step and compared with the previous step's set by collider ids, so
// rebuilding a collider's fixtures does not end or restart its touches.
#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace pr {

namespace {

b2AABB ToAabb(const geom::Bounds2& b) {
    return {ToB2(b.min), ToB2(b.max)};
}

geom::Bounds2 FromAabb(const b2AABB& a) {
    geom::Bounds2 b;
    b.Add(FromB2(a.lowerBound));
    b.Add(FromB2(a.upperBound));
    return b;
}

// Unites the broad-phase boxes of the live fixtures, skipping the null slots of short edge
// segments. Child index 0 is enough because box, circle, polygon and single-edge shapes have one
// child each.
geom::Bounds2 FixtureBounds(const ColliderRecord& c) {
    geom::Bounds2 b;
    for (b2Fixture* f : c.fixtures)
        if (f) b.Add(FromAabb(f->GetAABB(0)));
    return b;
}

// The cheap box test comes first, so the exact shape test runs only for fixtures whose boxes meet.
bool FixturesOverlap(const b2Fixture* a, const b2Fixture* b) {
    return b2TestOverlap(a->GetAABB(0), b->GetAABB(0)) &&
           b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                         b->GetBody()->GetTransform());
}

}  // namespace

// A disabled Box2D body has no broad-phase proxies, so GetAABB may be called on its fixtures only
// after this check has passed.
bool PhysicsWorld::Impl::StaticEligible(const ColliderRecord& c) const {
    return c.enabled && c.b2body->GetType() != b2_dynamicBody && c.b2body->IsEnabled() &&
           c.HasFixtures();
}

// Each pair is held three times: as a key in staticPairs and as an id in both partner lists. All
// three must go together; a partner that no longer exists is skipped.
void PhysicsWorld::Impl::RemoveStaticPairs(ColliderRecord& c) {
    for (ColliderId p : c.partners) {
        staticPairs.erase(PairKey(c.id, p));
        if (ColliderRecord* other = Collider(p)) std::erase(other->partners, c.id);
    }
    c.partners.clear();
}

bool PhysicsWorld::Impl::Overlap(const ColliderRecord& a, const ColliderRecord& b) const {
    const ColliderRecord& small = a.fixtures.size() <= b.fixtures.size() ? a : b;
    const ColliderRecord& large = &small == &a ? b : a;
    // With at most 8 fixtures on each side, testing every combination costs 64 tests at worst. A
    // box against a 200-segment edge takes the other path: one tree query instead of 200 tests.
    if (large.fixtures.size() <= 8) {
        for (const b2Fixture* fs : small.fixtures)
            for (const b2Fixture* fl : large.fixtures)
                if (fs && fl && FixturesOverlap(fs, fl)) return true;
        return false;
    }
    // A long edge chain: let the broad phase find the few segments near each small fixture.
    struct Query : b2QueryCallback {
        const ColliderRecord* large;
        const b2Fixture* probe;
        bool hit = false;
        bool ReportFixture(b2Fixture* f) override {
            // The query reports fixtures of every collider near the probe, so those of other
            // records are passed over. Returning false after a hit ends the search.
            if (RecordOf(f) == large && FixturesOverlap(probe, f)) hit = true;
            return !hit;
        }
    } q;
    q.large = &large;
    for (const b2Fixture* fs : small.fixtures) {
        if (!fs) continue;
        q.probe = fs;
        world.QueryAABB(&q, fs->GetAABB(0));
        if (q.hit) return true;
    }
    return false;
}

// Box2D does not update contacts between a sleeping body and a static one, so a fixed collider
// moved onto a sleeper would go unnoticed. The first loop stops at the first sleeper and saves the
// query when all are awake. Step calls this after the Box2D step, so a woken body takes part from
// the next one.
void PhysicsWorld::Impl::WakeDynamicNear(const geom::Bounds2& box) {
    bool anyAsleep = false;
    for (const b2Body* b = world.GetBodyList(); b && !anyAsleep; b = b->GetNext())
        anyAsleep = b->GetType() == b2_dynamicBody && !b->IsAwake() && b->IsEnabled();
    if (!anyAsleep || box.empty()) return;
    struct Wake : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } wake;
    world.QueryAABB(&wake, ToAabb(box));
}

void PhysicsWorld::Impl::UpdateStaticPairs() {
    std::vector<ColliderRecord*> changed;
    for (ColliderId id : dirty) {
        ColliderRecord* c = Collider(id);
        if (!c) continue;
        c->dirty = false;
        // Old pairs are dropped before eligibility is checked, so a collider that was switched off
        // loses its touches too. Pairs found again below cause no events, since only the finished
        // sets are compared.
        RemoveStaticPairs(*c);
        if (!StaticEligible(*c)) {
            if (c->proxy >= 0) staticTree.DestroyProxy(c->proxy);
            c->proxy = -1;
            continue;
        }
        c->aabb = FixtureBounds(*c);
        if (c->proxy < 0)
            c->proxy = staticTree.CreateProxy(ToAabb(c->aabb), c);
        else
            staticTree.MoveProxy(c->proxy, ToAabb(c->aabb), b2Vec2_zero);
        changed.push_back(c);
    }
    dirty.clear();
    // Pairs are found once every moved collider sits at its new place in the tree.
    for (ColliderRecord* c : changed) {
        WakeDynamicNear(c->aabb);
        struct Candidates {
            Impl* self;
            ColliderRecord* c;
            bool QueryCallback(int32 proxy) {
                auto* o = static_cast<ColliderRecord*>(self->staticTree.GetUserData(proxy));
                // The tree's boxes are fattened, so the exact bounds are compared again. Colliders
                // on one body never pair with each other.
                if (o == c || o->b2body == c->b2body || !o->aabb.Overlaps(c->aabb)) return true;
                if (!c->desc.isTrigger && !o->desc.isTrigger) return true;
                if (!self->LayersMeet(*c, *o)) return true;
                uint64_t key = PairKey(c->id, o->id);
                // When both colliders changed, each one's query finds the other; the key check
                // keeps the second from adding the pair and its partners again.
                if (self->staticPairs.count(key) || !self->Overlap(*c, *o)) return true;
                self->staticPairs.insert(key);
                c->partners.push_back(o->id);
                o->partners.push_back(c->id);
                return true;
            }
        } query;
        query.self = this;
        query.c = c;
        staticTree.Query(&query, ToAabb(c->aabb));
    }
}

// Produces a sorted list without duplicates, which the merge in Step and the binary search in
// IsTouching rely on. Colliders with several fixtures can have several contacts for one pair, and
// these collapse into one key. Contacts between two solid fixtures are left out.
void PhysicsWorld::Impl::GatherTouching(std::vector<uint64_t>& out) const {
    out.clear();
    for (const b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching()) continue;
        const b2Fixture *fa = k->GetFixtureA(), *fb = k->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) continue;
        const ColliderRecord *a = RecordOf(fa), *b = RecordOf(fb);
        if (a != b) out.push_back(PairKey(a->id, b->id));
    }
    out.insert(out.end(), staticPairs.begin(), staticPairs.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Bodies are marked before the Box2D step but their pairs are worked out after it, from the new
// positions. With dt of 0 or less the simulation stands still, yet moved or changed colliders
// still get their pairs and events.
void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    // Kinematic bodies moving on their own change their non-dynamic pairs.
    for (auto& [id, b] : w.bodies)
        if (b.body->GetType() == b2_kinematicBody && b.body->IsAwake() &&
            (b.body->GetLinearVelocity().LengthSquared() > 0 || b.body->GetAngularVelocity() != 0))
            w.MarkBodyDirty(b);
    if (dt > 0) w.world.Step(dt, 8, 3);
    w.UpdateStaticPairs();
    w.GatherTouching(w.scratch);

    events_.clear();
    auto emit = [&](uint64_t key, bool begin) {
        // The smaller id sits in the upper 32 bits: the key of colliders 3 and 7 is (3 << 32) | 7,
        // which unpacks to a = 3, b = 7.
        events_.push_back({static_cast<ColliderId>(key >> 32),
                           static_cast<ColliderId>(key & 0xffffffffu), begin});
    };
    const auto &prev = w.touching, &cur = w.scratch;
    std::vector<uint64_t> begun;
    size_t i = 0, j = 0;
    // Walks both sorted lists in step. With previous keys {5, 9} and current keys {9, 12}, 5 ends,
    // 9 is in both and says nothing, and 12 begins. Begins are held back so that all ends are
    // reported first.
    while (i < prev.size() || j < cur.size()) {
        if (j == cur.size() || (i < prev.size() && prev[i] < cur[j]))
            emit(prev[i++], false);
        else if (i == prev.size() || cur[j] < prev[i])
            begun.push_back(cur[j++]);
        else
            ++i, ++j;
    }
    for (uint64_t key : begun) emit(key, true);
    // The current set becomes the previous one for the next step, and the old buffer is reused for
    // gathering.
    w.touching.swap(w.scratch);
}

bool PhysicsWorld::IsTouching(ColliderId a, ColliderId b) const {
    return std::binary_search(impl_->touching.begin(), impl_->touching.end(), PairKey(a, b));
}

// Scans the whole set, since a collider may be either half of a key and sorting helps only with
// the first.
std::vector<ColliderId> PhysicsWorld::TouchingOf(ColliderId collider) const {
    std::vector<ColliderId> out;
    for (uint64_t key : impl_->touching) {
        auto a = static_cast<ColliderId>(key >> 32), b = static_cast<ColliderId>(key & 0xffffffffu);
        if (a == collider)
            out.push_back(b);
        else if (b == collider)
            out.push_back(a);
    }
    return out;
}

}  // namespace pr
