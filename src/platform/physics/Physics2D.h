#pragma once
// Queries of the current world's 2D physics. They see only active, enabled colliders, where
// their transforms put them now; a layer mask selects layers by bit (bit n for layer n).
#include <limits>
#include <vector>

#include "platform/object/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace pr {

class Collider2D;

class Physics2D {
  public:
    static constexpr int kAllLayers = -1;
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider along the ray within `distance`. A collider holding the origin is
    // hit at distance 0, so a ray of zero length (or direction) is a point test.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
    // A collider holding the point (the one built first), or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
    // Every collider holding the point, in the order they were built.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    int layerMask = kDefaultRaycastLayers);

    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    // Whether colliders on these two layers pass through each other (triggers included).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace pr
