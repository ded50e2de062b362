#pragma once
// Internal state of PhysicsWorld, shared by its source files.
#include <box2d/box2d.h>

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/ColliderRecord.h"
#include "platform/physics/PhysicsWorld.h"

namespace pr {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline uint64_t PairKey(ColliderId a, ColliderId b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}
inline ColliderRecord* RecordOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

struct PhysicsWorld::Impl : public b2ContactFilter {
    struct BodyRecord {
        b2Body* body = nullptr;
        std::vector<ColliderId> colliders;
    };

    explicit Impl(Vec2 gravity);
    ~Impl() override;

    // Layer matrix, applied to Box2D's contacts and to the non-dynamic pairs alike.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool LayersMeet(const ColliderRecord& a, const ColliderRecord& b) const;

    BodyRecord* Body(BodyId id);
    const BodyRecord* Body(BodyId id) const;
    ColliderRecord* Collider(ColliderId id);
    const ColliderRecord* Collider(ColliderId id) const;

    ColliderId AddCollider(BodyId body, const ColliderDesc& desc, ColliderRecord&& shape);
    // Builds fixtures for the whole shape, or for edge segments from `firstSegment` on.
    void CreateFixtures(ColliderRecord& c, size_t firstSegment = 0);
    // Destroys fixtures from slot `from` on, newest first (Box2D's fixture list is LIFO).
    void DestroyFixtures(ColliderRecord& c, size_t from = 0);
    void Rebuild(ColliderRecord& c);
    void MarkDirty(ColliderRecord& c);
    void MarkBodyDirty(BodyRecord& b);
    void RemoveCollider(ColliderId id);

    // Non-dynamic pairs: refresh the dirty colliders' tree entries and touches.
    bool StaticEligible(const ColliderRecord& c) const;
    void RemoveStaticPairs(ColliderRecord& c);
    void UpdateStaticPairs();
    bool Overlap(const ColliderRecord& a, const ColliderRecord& b) const;
    void WakeDynamicNear(const geom::Bounds2& box);
    void GatherTouching(std::vector<uint64_t>& out) const;

    b2World world;
    std::array<uint32_t, 32> layerMatrix;
    std::unordered_map<BodyId, BodyRecord> bodies;
    std::unordered_map<ColliderId, ColliderRecord> colliders;
    BodyId nextBody = 1;
    ColliderId nextCollider = 1;
    b2DynamicTree staticTree;
    std::unordered_set<uint64_t> staticPairs;
    std::vector<ColliderId> dirty;
    std::vector<uint64_t> touching;  // sorted pairs after the last Step
    std::vector<uint64_t> scratch;
};

}  // namespace pr
