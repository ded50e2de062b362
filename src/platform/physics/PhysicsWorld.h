#pragma once
// 2D physics on plain ids over Box2D. Bodies carry colliders whose shapes are given in the
// body's frame. After each Step the world lists which collider pairs began or stopped
// touching, for pairs where at least one collider is a trigger. Unlike plain Box2D, colliders
// on static and kinematic bodies meet each other too (a drawn line, the points and the walls
// it runs through), and replacing a collider's shape keeps an existing touch going.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/object/Math.h"
#include "platform/physics/BodyDesc.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/ContactEvent.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/geom/Bounds2.h"

namespace pr {

class PhysicsWorld {
  public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(Vec2 g);
    // Whether colliders on layers a and b may touch (symmetric; all pairs by default).
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;

    // Bodies. Operations on an unknown id do nothing and read back defaults.
    BodyId CreateBody(const BodyDesc& desc);
    // Destroys the body and its colliders; their touches end at the next Step.
    void DestroyBody(BodyId body);
    bool HasBody(BodyId body) const;
    void SetBodyType(BodyId body, BodyType type);
    BodyType GetBodyType(BodyId body) const;
    // Places the body (a teleport); an unchanged pose costs nothing.
    void SetPose(BodyId body, Vec2 position, float angleDegrees);
    Vec2 GetPosition(BodyId body) const;
    float GetAngle(BodyId body) const;  // degrees
    void SetVelocity(BodyId body, Vec2 v);
    Vec2 GetVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    float GetAngularVelocity(BodyId body) const;
    void SetGravityScale(BodyId body, float scale);
    void AddForce(BodyId body, Vec2 force);
    void AddImpulse(BodyId body, Vec2 impulse);
    void SetBodyEnabled(BodyId body, bool enabled);
    bool IsAwake(BodyId body) const;

    // Colliders. Shapes are in the body's frame. Return kNoCollider for an unknown body or a
    // shape that cannot be built (no area); edges may be degenerate and then touch nothing.
    ColliderId AddBox(BodyId body, const ColliderDesc& desc, Vec2 size, Vec2 offset = {},
                      float angleDegrees = 0);
    ColliderId AddCircle(BodyId body, const ColliderDesc& desc, float radius, Vec2 offset = {});
    // Any simple polygon; concave ones or ones with more than 8 points become several
    // convex parts of the same collider.
    ColliderId AddPolygon(BodyId body, const ColliderDesc& desc, const std::vector<Vec2>& points);
    // Several convex parts as one collider (each at most 8 points).
    ColliderId AddConvexParts(BodyId body, const ColliderDesc& desc,
                              const std::vector<std::vector<Vec2>>& parts);
    // A polyline of segments; points closer than Box2D's slop make no segment.
    ColliderId AddEdge(BodyId body, const ColliderDesc& desc, const std::vector<Vec2>& points);
    void DestroyCollider(ColliderId collider);
    bool HasCollider(ColliderId collider) const;
    BodyId GetBody(ColliderId collider) const;

    // Shape replacement; the collider keeps its id and its touches.
    bool SetBox(ColliderId collider, Vec2 size, Vec2 offset = {}, float angleDegrees = 0);
    bool SetCircle(ColliderId collider, float radius, Vec2 offset = {});
    bool SetPolygon(ColliderId collider, const std::vector<Vec2>& points);
    // Rebuilds only the segments after the longest unchanged run of leading points, so a
    // stroke that grows by one point costs one new segment.
    bool SetEdgePoints(ColliderId collider, const std::vector<Vec2>& points);
    const std::vector<Vec2>& GetEdgePoints(ColliderId collider) const;

    // A disabled collider touches nothing and is invisible to queries; its touches end at
    // the next Step with end events.
    void SetColliderEnabled(ColliderId collider, bool enabled);
    bool IsColliderEnabled(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool isTrigger);
    bool IsTrigger(ColliderId collider) const;
    void SetLayer(ColliderId collider, int layer);
    int GetLayer(ColliderId collider) const;
    // World bounds of the shape as given (no collision skin), enabled or not.
    geom::Bounds2 GetBounds(ColliderId collider) const;

    // Advances the simulation, then works out the touches that began and ended.
    void Step(float dt);
    // The events of the last Step: ends first, then begins, each sorted by pair.
    const std::vector<ContactEvent>& events() const { return events_; }
    bool IsTouching(ColliderId a, ColliderId b) const;
    // Every collider touching this one after the last Step.
    std::vector<ColliderId> TouchingOf(ColliderId collider) const;

    // The first collider along the ray within `distance` whose layer is in the mask; a
    // collider holding the origin is hit at distance 0. A zero-length ray is a point test.
    std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance,
                                  uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    // The collider with the lowest id holding the point (edges hold no points).
    ColliderId OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers,
                            bool hitTriggers = true) const;
    std::vector<ColliderId> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers,
                                            bool hitTriggers = true) const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
    std::vector<ContactEvent> events_;
};

}  // namespace pr
