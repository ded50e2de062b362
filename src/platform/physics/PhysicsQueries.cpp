// Ray, point and bounds queries of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace pr {

namespace {

// Stored layers are clamped to 0..31, so the shift is defined: layer 3 passes a mask of 8 because
// bit 3 is set.
bool Accepts(const ColliderRecord& c, uint32_t mask, bool hitTriggers) {
    return c.enabled && ((mask >> c.desc.layer) & 1u) && (hitTriggers || !c.desc.isTrigger);
}

// A collider made of several fixtures can add its id more than once, so the caller must drop
// repeats.
struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask;
    bool hitTriggers;
    std::vector<ColliderId> hits;
    bool ReportFixture(b2Fixture* f) override {
        const ColliderRecord& c = *RecordOf(f);
        if (Accepts(c, mask, hitTriggers) && f->TestPoint(point)) hits.push_back(c.id);
        return true;
    }
};

// Fractions along the ray run from 0 to 1, so the starting value of 2 lets the first accepted hit
// win. On a tie the lower id wins, whatever order Box2D visits the fixtures in.
struct ClosestRay : b2RayCastCallback {
    uint32_t mask;
    bool hitTriggers;
    const ColliderRecord* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 2;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        const ColliderRecord& c = *RecordOf(f);
        if (!Accepts(c, mask, hitTriggers)) return -1;  // ignore and go on
        if (frac < fraction || (frac == fraction && best && c.id < best->id)) {
            best = &c;
            point = p;
            normal = n;
            fraction = frac;
        }
        return frac;  // only closer hits from here on
    }
};

}  // namespace

std::vector<ColliderId> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask,
                                                      bool hitTriggers) const {
    PointQuery q;
    q.point = ToB2(point);
    q.mask = layerMask;
    q.hitTriggers = hitTriggers;
    const b2Vec2 e{1e-4f, 1e-4f};
    impl_->world.QueryAABB(&q, {q.point - e, q.point + e});
    // Sorting brings repeats together for unique and puts the lowest id first, which OverlapPoint
    // relies on: 7, 3, 7 becomes 3, 7.
    std::sort(q.hits.begin(), q.hits.end());
    q.hits.erase(std::unique(q.hits.begin(), q.hits.end()), q.hits.end());
    return q.hits;
}

ColliderId PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask, bool hitTriggers) const {
    std::vector<ColliderId> all = OverlapPointAll(point, layerMask, hitTriggers);
    return all.empty() ? kNoCollider : all.front();
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float distance,
                                            uint32_t layerMask, bool hitTriggers) const {
    Vec2 dir = direction.Normalized();
    // This comes before the length check so that a zero-length ray still works as a point test,
    // and because Box2D reports no hit on a solid shape the ray starts inside.
    if (ColliderId inside = OverlapPoint(origin, layerMask, hitTriggers))
        return RayHit{inside, origin, -dir, 0};
    // The negated comparison also turns away NaN. Box2D asserts on a ray of no length.
    if (!(distance > 0) || dir.SqrLength() == 0 || !std::isfinite(distance)) return std::nullopt;
    ClosestRay q;
    q.mask = layerMask;
    q.hitTriggers = hitTriggers;
    impl_->world.RayCast(&q, ToB2(origin), ToB2(origin + dir * distance));
    if (!q.best) return std::nullopt;
    return RayHit{q.best->id, FromB2(q.point), FromB2(q.normal), q.fraction * distance};
}

// Works from the record, not the fixtures, so a disabled collider still has bounds.
geom::Bounds2 PhysicsWorld::GetBounds(ColliderId collider) const {
    geom::Bounds2 box;
    const ColliderRecord* c = impl_->Collider(collider);
    if (!c) return box;
    const b2Transform xf = c->b2body->GetTransform();
    auto add = [&](Vec2 local) { box.Add(FromB2(b2Mul(xf, ToB2(local)))); };
    switch (c->kind) {
        case ColliderRecord::Kind::Box: {
            const float cs = std::cos(c->angle), sn = std::sin(c->angle);
            const Vec2 h = c->size * 0.5f;
            // Each corner is turned by the box's own angle, shifted by the offset, then placed by
            // the body: at 90 degrees a 2 by 1 box turns (-1, -0.5) into (0.5, -1).
            for (Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                Vec2 p{k.x * h.x, k.y * h.y};
                add(c->offset + Vec2{cs * p.x - sn * p.y, sn * p.x + cs * p.y});
            }
            break;
        }
        case ColliderRecord::Kind::Circle: {
            // Turning a circle changes nothing, so only its centre is transformed and the radius
            // is applied along the world axes.
            Vec2 centre = FromB2(b2Mul(xf, ToB2(c->offset)));
            box.Add(centre - Vec2{c->radius, c->radius});
            box.Add(centre + Vec2{c->radius, c->radius});
            break;
        }
        case ColliderRecord::Kind::Polygon:
            for (const auto& part : c->parts)
                for (Vec2 p : part) add(p);
            break;
        case ColliderRecord::Kind::Edge:
            for (Vec2 p : c->points) add(p);
            break;
    }
    return box;
}

}  // namespace pr
