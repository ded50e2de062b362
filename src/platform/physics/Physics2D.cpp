/*
 * Answers scene queries by first pushing transforms into the physics world, then asking the world
 * and turning the collider ids it returns back into components. Gravity and layer settings go to
 * the module or its world without that sync. With no current module, queries come back empty,
 * setters do nothing and gravity reads as the default.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>

#include "platform/physics/PhysicsModule.h"

namespace pr {

namespace {

// Farther than any level reaches; the world refuses endless rays.
constexpr float kLongestRay = 1e6f;

PhysicsModule* Synced() {
    PhysicsModule* m = PhysicsModule::current();
    if (m) m->SyncTransforms();
    return m;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsModule* m = Synced();
    if (!m || std::isnan(distance)) return {};
    // The default infinite distance becomes 1e6 and a negative one becomes 0, a point test. NaN
    // would pass through both min and max, so it is turned away first.
    distance = std::min(std::max(distance, 0.0f), kLongestRay);
    // The cast keeps the bit pattern, so kAllLayers (-1) becomes a mask with all 32 bits set.
    auto hit = m->world().RayCast(origin, direction, distance, static_cast<uint32_t>(layerMask));
    if (!hit) return {};
    return {m->ColliderOf(hit->collider), hit->point, hit->normal, hit->distance};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    PhysicsModule* m = Synced();
    if (!m) return nullptr;
    return m->ColliderOf(m->world().OverlapPoint(point, static_cast<uint32_t>(layerMask)));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsModule* m = Synced();
    if (!m) return out;
    for (ColliderId id : m->world().OverlapPointAll(point, static_cast<uint32_t>(layerMask)))
        if (Collider2D* c = m->ColliderOf(id)) out.push_back(c);
    return out;
}

Vec2 Physics2D::gravity() {
    PhysicsModule* m = PhysicsModule::current();
    return m ? m->gravity() : PhysicsModule::kDefaultGravity;
}

void Physics2D::SetGravity(Vec2 g) {
    if (PhysicsModule* m = PhysicsModule::current()) m->SetGravity(g);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsModule* m = PhysicsModule::current()) m->world().SetLayerCollision(a, b, !ignore);
}

// The world stores whether two layers do collide, so the answer is inverted here and in the
// setter.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    PhysicsModule* m = PhysicsModule::current();
    return m && !m->world().GetLayerCollision(a, b);
}

}  // namespace pr
