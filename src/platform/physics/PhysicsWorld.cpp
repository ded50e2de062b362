/*
 * Turns calls on plain ids into Box2D bodies and fixtures. A record per collider holds the shape
 * and settings as the source of truth, and fixtures are built from it, so a disabled collider can
 * be changed freely and gets its fixtures when it is switched on. A typical setter looks up the
 * id, returns early if nothing changes, updates the record, then the fixtures, and marks the
 * collider dirty so that its pairs with other non-dynamic colliders are worked out again. Fixtures
 * point back at their record, so a record must stay at one address for as long as they exist.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/geom/ConvexDecompose.h"

namespace pr {

namespace {

// A box of zero or negative size still gets this half extent, so Box2D has a real polygon to work
// with.
constexpr float kMinHalfExtent = 1e-3f;
constexpr float kMinPartArea = 1e-5f;  // Box2D refuses polygons of almost no area

b2BodyType ToB2Type(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
        default:
            return b2_staticBody;
    }
}

// Convex parts Box2D accepts: points farther apart than its weld distance, enough area.
std::vector<std::vector<Vec2>> ConvexPartsOf(const std::vector<std::vector<Vec2>>& input) {
    std::vector<std::vector<Vec2>> out;
    for (const auto& raw : input) {
        // Cleaning comes before the count because dropping points that lie too close together can
        // leave fewer than three.
        geom::Polygon part = geom::Cleaned(raw, b2_linearSlop);
        if (part.size() < 3) continue;
        std::vector<geom::Polygon> pieces;
        // A convex part can still need splitting: with Box2D's usual limit of 8 vertices, a convex
        // 10-gon goes to DecomposeConvex.
        if (static_cast<int>(part.size()) <= b2_maxPolygonVertices && geom::IsConvex(part))
            pieces.push_back(part);
        else
            pieces = geom::DecomposeConvex(part, b2_maxPolygonVertices);
        for (auto& p : pieces) {
            // Cutting can leave points close together again, so the pieces are cleaned and checked
            // once more. Pieces that fail are dropped, and the result may be empty, which callers
            // treat as a shape that cannot be built.
            p = geom::Cleaned(p, b2_linearSlop);
            if (p.size() >= 3 && static_cast<int>(p.size()) <= b2_maxPolygonVertices &&
                geom::Area(p) > kMinPartArea)
                out.push_back(std::move(p));
        }
    }
    return out;
}

}  // namespace

// All bits set means every layer meets every other. Registering this object as the filter makes
// Box2D ask ShouldCollide instead of using its own category and mask bits.
PhysicsWorld::Impl::Impl(Vec2 gravity) : world(pr::ToB2(gravity)) {
    layerMatrix.fill(0xffffffffu);
    world.SetContactFilter(this);
}

PhysicsWorld::Impl::~Impl() {
    // The members are destroyed after this body runs, so the world lets go of the filter while the
    // object is still whole.
    world.SetContactFilter(nullptr);
}

// Reads one bit in the row of a's layer: layers 2 and 5 test bit 5 of row 2. One direction is
// enough because SetLayerCollision writes both.
bool PhysicsWorld::Impl::LayersMeet(const ColliderRecord& a, const ColliderRecord& b) const {
    return (layerMatrix[a.desc.layer & 31] >> (b.desc.layer & 31)) & 1u;
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return LayersMeet(*RecordOf(a), *RecordOf(b));
}

// The pointer survives adding or removing other ids, since unordered_map does not move its
// elements; only erasing this id ends it.
PhysicsWorld::Impl::BodyRecord* PhysicsWorld::Impl::Body(BodyId id) {
    auto it = bodies.find(id);
    return it == bodies.end() ? nullptr : &it->second;
}
const PhysicsWorld::Impl::BodyRecord* PhysicsWorld::Impl::Body(BodyId id) const {
    auto it = bodies.find(id);
    return it == bodies.end() ? nullptr : &it->second;
}
ColliderRecord* PhysicsWorld::Impl::Collider(ColliderId id) {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : &it->second;
}
const ColliderRecord* PhysicsWorld::Impl::Collider(ColliderId id) const {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : &it->second;
}

// The flag keeps an id from being queued twice. The list holds ids, not pointers, so an entry
// cannot dangle when its record is erased.
void PhysicsWorld::Impl::MarkDirty(ColliderRecord& c) {
    if (c.dirty) return;
    c.dirty = true;
    dirty.push_back(c.id);
}

// Used when a change to the body, such as its pose, type or enabled state, affects all of its
// colliders at once.
void PhysicsWorld::Impl::MarkBodyDirty(BodyRecord& b) {
    for (ColliderId id : b.colliders)
        if (ColliderRecord* c = Collider(id)) MarkDirty(*c);
}

// Adds to the fixtures already listed, so for shapes other than edges the caller must destroy the
// old ones first; firstSegment matters to edges only.
void PhysicsWorld::Impl::CreateFixtures(ColliderRecord& c, size_t firstSegment) {
    if (!c.enabled) return;
    b2FixtureDef def;
    def.density = c.desc.density;
    def.friction = c.desc.friction;
    def.restitution = c.desc.restitution;
    def.isSensor = c.desc.isTrigger;
    // The address must be that of the record inside the colliders map, not of a temporary, because
    // RecordOf reads it back for as long as the fixture lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // CreateFixture copies the shape, so the shapes below can be locals.
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures.push_back(c.b2body->CreateFixture(&def));
    };
    switch (c.kind) {
        case ColliderRecord::Kind::Box: {
            b2PolygonShape box;
            // SetAsBox takes half extents: a size of 0 by 4 gives 0.001 and 2.
            box.SetAsBox(std::max(c.size.x * 0.5f, kMinHalfExtent),
                         std::max(c.size.y * 0.5f, kMinHalfExtent), pr::ToB2(c.offset), c.angle);
            add(box);
            break;
        }
        case ColliderRecord::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = pr::ToB2(c.offset);
            circle.m_radius = std::max(c.radius, 0.0f);
            add(circle);
            break;
        }
        case ColliderRecord::Kind::Polygon:
            for (const auto& part : c.parts) {
                // The array cannot overflow, because ConvexPartsOf lets through no part with more
                // points than this.
                b2Vec2 v[b2_maxPolygonVertices];
                for (size_t i = 0; i < part.size(); ++i) v[i] = pr::ToB2(part[i]);
                b2PolygonShape poly;
                poly.Set(v, static_cast<int32>(part.size()));
                add(poly);
            }
            break;
        case ColliderRecord::Kind::Edge:
            // Slot i of the fixtures belongs to segment i, so the list is cut to the kept segments
            // before new ones are added. The min stops resize from padding a shorter list with
            // null slots.
            c.fixtures.resize(std::min(firstSegment, c.fixtures.size()));
            for (size_t i = firstSegment; i + 1 < c.points.size(); ++i) {
                Vec2 a = c.points[i], b = c.points[i + 1];
                if ((b - a).SqrLength() < b2_linearSlop * b2_linearSlop) {
                    // A segment too short for Box2D still takes a slot, or later segments would no
                    // longer match their index. Loops over the fixtures must therefore expect
                    // null.
                    c.fixtures.push_back(nullptr);
                    continue;
                }
                b2EdgeShape edge;
                edge.SetTwoSided(pr::ToB2(a), pr::ToB2(b));
                add(edge);
            }
            break;
    }
}

void PhysicsWorld::Impl::DestroyFixtures(ColliderRecord& c, size_t from) {
    // The test runs before the decrement, so the unsigned index does not wrap when from is 0. With
    // three slots and from at 1, slots 2 and 1 go and slot 0 stays.
    for (size_t i = c.fixtures.size(); i-- > from;)
        if (c.fixtures[i]) c.b2body->DestroyFixture(c.fixtures[i]);
    c.fixtures.resize(std::min(from, c.fixtures.size()));
}

// Only the fixtures are replaced; the record and its id stay. For a disabled collider this builds
// nothing and just marks it dirty.
void PhysicsWorld::Impl::Rebuild(ColliderRecord& c) {
    DestroyFixtures(c);
    CreateFixtures(c);
    MarkDirty(c);
}

ColliderId PhysicsWorld::Impl::AddCollider(BodyId body, const ColliderDesc& desc,
                                           ColliderRecord&& shape) {
    BodyRecord* b = Body(body);
    if (!b) return kNoCollider;
    // Ids only count up, so a destroyed collider's id is not handed out again to a new one. An
    // unknown body uses up no id.
    ColliderId id = nextCollider++;
    ColliderRecord& c = colliders.emplace(id, std::move(shape)).first->second;
    c.id = id;
    c.body = body;
    c.b2body = b->body;
    c.desc = desc;
    // Layers index the matrix and serve as shift counts, so they must stay in 0..31: -1 becomes 0
    // and 40 becomes 31.
    c.desc.layer = std::clamp(desc.layer, 0, 31);
    b->colliders.push_back(id);
    CreateFixtures(c);
    MarkDirty(c);
    return id;
}

// The record is erased last, because the fixtures point at it and the earlier steps still read its
// body, pairs and tree proxy. A negative proxy means the collider has no tree entry.
void PhysicsWorld::Impl::RemoveCollider(ColliderId id) {
    ColliderRecord* c = Collider(id);
    if (!c) return;
    DestroyFixtures(*c);
    RemoveStaticPairs(*c);
    if (c->proxy >= 0) staticTree.DestroyProxy(c->proxy);
    if (BodyRecord* b = Body(c->body)) std::erase(b->colliders, id);
    colliders.erase(id);
}

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 g) {
    impl_->world.SetGravity(ToB2(g));
}

// Layers wrap to 0..31, so 33 means 1. Both directions are written to keep the matrix symmetric:
// for 2 and 5, bit 5 of row 2 and bit 2 of row 5.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    auto set = [&](int x, int y) {
        if (collide)
            impl_->layerMatrix[x] |= 1u << y;
        else
            impl_->layerMatrix[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Existing contacts are filtered again, and non-dynamic pairs worked out again.
    for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    for (auto& [id, c] : impl_->colliders) impl_->MarkDirty(c);
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return (impl_->layerMatrix[a & 31] >> (b & 31)) & 1u;
}

namespace {
// Box2D asserts (and aborts) on a pose it cannot compute with; loaders refuse such transforms,
// and a pose that still gets here (moved by game code) is not applied.
bool Placeable(Vec2 p, float angleDegrees) {
    constexpr float kMax = 1e18f;
    // NaN needs the isfinite test, since a comparison with kMax is false for it and would let it
    // through.
    for (float v : {p.x, p.y, angleDegrees})
        if (!std::isfinite(v) || std::fabs(v) > kMax) return false;
    return true;
}
}  // namespace

BodyId PhysicsWorld::CreateBody(const BodyDesc& d) {
    b2BodyDef def;
    def.type = ToB2Type(d.type);
    // A pose that cannot be used does not make creation fail: the body starts at the origin with
    // angle 0 and still gets an id.
    const bool placeable = Placeable(d.position, d.angleDegrees);
    def.position = placeable ? ToB2(d.position) : b2Vec2(0.0f, 0.0f);
    def.angle = placeable ? d.angleDegrees * Mathf::Deg2Rad : 0.0f;
    def.gravityScale = d.gravityScale;
    def.linearDamping = d.linearDamping;
    def.angularDamping = d.angularDamping;
    def.fixedRotation = d.fixedRotation;
    def.allowSleep = d.allowSleep;
    def.bullet = d.bullet;
    BodyId id = impl_->nextBody++;
    impl_->bodies[id].body = impl_->world.CreateBody(&def);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId body) {
    Impl::BodyRecord* b = impl_->Body(body);
    if (!b) return;
    // Loops over a copy because RemoveCollider erases from the body's own list. The colliders go
    // before the body, since Box2D frees a body's fixtures with it and the records would keep
    // dangling pointers.
    for (ColliderId c : std::vector<ColliderId>(b->colliders)) impl_->RemoveCollider(c);
    impl_->world.DestroyBody(b->body);
    impl_->bodies.erase(body);
}

bool PhysicsWorld::HasBody(BodyId body) const {
    return impl_->Body(body) != nullptr;
}

void PhysicsWorld::SetBodyType(BodyId body, BodyType type) {
    Impl::BodyRecord* b = impl_->Body(body);
    if (!b || b->body->GetType() == ToB2Type(type)) return;
    b->body->SetType(ToB2Type(type));
    // SetType leaves new contacts to the end of the next step; a same-pose SetTransform
    // makes that step find them first, so touches carry on without a gap.
    b->body->SetTransform(b->body->GetPosition(), b->body->GetAngle());
    // The type decides whether a collider takes part in the non-dynamic pairs, so these need
    // working out again.
    impl_->MarkBodyDirty(*b);
}

BodyType PhysicsWorld::GetBodyType(BodyId body) const {
    const Impl::BodyRecord* b = impl_->Body(body);
    if (!b) return BodyType::Static;
    switch (b->body->GetType()) {
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
        default:
            return BodyType::Static;
    }
}

// Takes degrees and compares in radians, after the same conversion that stored the angle. A pose
// that is not placeable leaves the body where it was.
void PhysicsWorld::SetPose(BodyId body, Vec2 position, float angleDegrees) {
    Impl::BodyRecord* b = impl_->Body(body);
    if (!b || !Placeable(position, angleDegrees)) return;
    float angle = angleDegrees * Mathf::Deg2Rad;
    if (FromB2(b->body->GetPosition()) == position && b->body->GetAngle() == angle) return;
    b->body->SetTransform(ToB2(position), angle);
    // SetTransform does not wake a body; without this, a sleeping one moved into the air would
    // hang there.
    b->body->SetAwake(true);
    impl_->MarkBodyDirty(*b);
}

Vec2 PhysicsWorld::GetPosition(BodyId body) const {
    const Impl::BodyRecord* b = impl_->Body(body);
    return b ? FromB2(b->body->GetPosition()) : Vec2{};
}

float PhysicsWorld::GetAngle(BodyId body) const {
    const Impl::BodyRecord* b = impl_->Body(body);
    return b ? b->body->GetAngle() * Mathf::Rad2Deg : 0.0f;
}

void PhysicsWorld::SetVelocity(BodyId body, Vec2 v) {
    // Box2D ignores this for static bodies, and a non-zero velocity wakes a sleeping one.
    if (Impl::BodyRecord* b = impl_->Body(body)) b->body->SetLinearVelocity(ToB2(v));
}

Vec2 PhysicsWorld::GetVelocity(BodyId body) const {
    const Impl::BodyRecord* b = impl_->Body(body);
    return b ? FromB2(b->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::SetAngularVelocity(BodyId body, float degreesPerSecond) {
    if (Impl::BodyRecord* b = impl_->Body(body))
        b->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float PhysicsWorld::GetAngularVelocity(BodyId body) const {
    const Impl::BodyRecord* b = impl_->Body(body);
    return b ? b->body->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void PhysicsWorld::SetGravityScale(BodyId body, float scale) {
    if (Impl::BodyRecord* b = impl_->Body(body)) b->body->SetGravityScale(scale);
}

void PhysicsWorld::AddForce(BodyId body, Vec2 force) {
    // The force acts at the centre of mass, so it causes no spin, and counts towards the next step
    // only. The true wakes a sleeping body, which would otherwise ignore it.
    if (Impl::BodyRecord* b = impl_->Body(body)) b->body->ApplyForceToCenter(ToB2(force), true);
}

// Changes the velocity at once, by impulse over mass: 6 on a body of mass 2 adds 3. Only dynamic
// bodies respond.
void PhysicsWorld::AddImpulse(BodyId body, Vec2 impulse) {
    if (Impl::BodyRecord* b = impl_->Body(body))
        b->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void PhysicsWorld::SetBodyEnabled(BodyId body, bool enabled) {
    Impl::BodyRecord* b = impl_->Body(body);
    if (!b || b->body->IsEnabled() == enabled) return;
    b->body->SetEnabled(enabled);
    // The same nudge as in SetBodyType, so the next step finds the contacts of the body switched
    // back on before it solves. Switching off needs none.
    if (enabled) b->body->SetTransform(b->body->GetPosition(), b->body->GetAngle());
    impl_->MarkBodyDirty(*b);
}

bool PhysicsWorld::IsAwake(BodyId body) const {
    const Impl::BodyRecord* b = impl_->Body(body);
    return b && b->body->IsAwake();
}

// Takes the full size, not half extents, and an angle in degrees relative to the body.
ColliderId PhysicsWorld::AddBox(BodyId body, const ColliderDesc& desc, Vec2 size, Vec2 offset,
                                float angleDegrees) {
    ColliderRecord r;
    r.kind = ColliderRecord::Kind::Box;
    r.size = size;
    r.offset = offset;
    r.angle = angleDegrees * Mathf::Deg2Rad;
    return impl_->AddCollider(body, desc, std::move(r));
}

ColliderId PhysicsWorld::AddCircle(BodyId body, const ColliderDesc& desc, float radius,
                                   Vec2 offset) {
    ColliderRecord r;
    r.kind = ColliderRecord::Kind::Circle;
    r.radius = radius;
    r.offset = offset;
    return impl_->AddCollider(body, desc, std::move(r));
}

ColliderId PhysicsWorld::AddPolygon(BodyId body, const ColliderDesc& desc,
                                    const std::vector<Vec2>& points) {
    // The outline goes in as a single part; if it has to be split, all the pieces still share one
    // collider id.
    return AddConvexParts(body, desc, {points});
}

ColliderId PhysicsWorld::AddConvexParts(BodyId body, const ColliderDesc& desc,
                                        const std::vector<std::vector<Vec2>>& parts) {
    ColliderRecord r;
    r.kind = ColliderRecord::Kind::Polygon;
    r.parts = ConvexPartsOf(parts);
    // Checked before anything is stored, so a shape that cannot be built leaves no record behind.
    if (r.parts.empty()) return kNoCollider;
    return impl_->AddCollider(body, desc, std::move(r));
}

ColliderId PhysicsWorld::AddEdge(BodyId body, const ColliderDesc& desc,
                                 const std::vector<Vec2>& points) {
    ColliderRecord r;
    r.kind = ColliderRecord::Kind::Edge;
    // Points are kept as given, even those too close together, so that SetEdgePoints can compare
    // them one by one. Fewer than two points give a valid id with no fixtures.
    r.points = points;
    return impl_->AddCollider(body, desc, std::move(r));
}

void PhysicsWorld::DestroyCollider(ColliderId collider) {
    impl_->RemoveCollider(collider);
}

bool PhysicsWorld::HasCollider(ColliderId collider) const {
    return impl_->Collider(collider) != nullptr;
}

BodyId PhysicsWorld::GetBody(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c ? c->body : kNoBody;
}

// Returns whether the id names a box, not whether anything changed; equal values return true
// without a rebuild.
bool PhysicsWorld::SetBox(ColliderId collider, Vec2 size, Vec2 offset, float angleDegrees) {
    ColliderRecord* c = impl_->Collider(collider);
    if (!c || c->kind != ColliderRecord::Kind::Box) return false;
    float angle = angleDegrees * Mathf::Deg2Rad;
    if (c->size == size && c->offset == offset && c->angle == angle) return true;
    c->size = size;
    c->offset = offset;
    c->angle = angle;
    impl_->Rebuild(*c);
    return true;
}

bool PhysicsWorld::SetCircle(ColliderId collider, float radius, Vec2 offset) {
    ColliderRecord* c = impl_->Collider(collider);
    if (!c || c->kind != ColliderRecord::Kind::Circle) return false;
    if (c->radius == radius && c->offset == offset) return true;
    c->radius = radius;
    c->offset = offset;
    impl_->Rebuild(*c);
    return true;
}

bool PhysicsWorld::SetPolygon(ColliderId collider, const std::vector<Vec2>& points) {
    ColliderRecord* c = impl_->Collider(collider);
    if (!c || c->kind != ColliderRecord::Kind::Polygon) return false;
    // The new parts are built first, so an outline that cannot be used returns false and leaves
    // the old shape in place.
    auto parts = ConvexPartsOf({points});
    if (parts.empty()) return false;
    c->parts = std::move(parts);
    impl_->Rebuild(*c);
    return true;
}

bool PhysicsWorld::SetEdgePoints(ColliderId collider, const std::vector<Vec2>& points) {
    ColliderRecord* c = impl_->Collider(collider);
    if (!c || c->kind != ColliderRecord::Kind::Edge) return false;
    // Counts the leading points that match. Growing from 4 points to 5 gives same 4 and keep 3, so
    // segments 0 to 2 stay and only segment 3 is built.
    size_t same = 0;
    const size_t common = std::min(points.size(), c->points.size());
    while (same < common && points[same] == c->points[same]) ++same;
    // Both lengths are compared, so a line cut from 4 points to 3 is not taken as unchanged: keep
    // is 2 and slot 2 is destroyed.
    if (same == points.size() && same == c->points.size()) return true;
    // Segment i joins points i and i+1, so the first `same - 1` segments stay as they are.
    size_t keep = same > 0 ? same - 1 : 0;
    // The old tail goes first, then the points change, because CreateFixtures reads the new points
    // from the record.
    if (c->enabled) impl_->DestroyFixtures(*c, keep);
    c->points = points;
    if (c->enabled) impl_->CreateFixtures(*c, keep);
    impl_->MarkDirty(*c);
    return true;
}

// The reference points into the record, so it follows later edits and is invalid once the collider
// is destroyed. An unknown id gives a shared empty list.
const std::vector<Vec2>& PhysicsWorld::GetEdgePoints(ColliderId collider) const {
    static const std::vector<Vec2> none;
    const ColliderRecord* c = impl_->Collider(collider);
    return c ? c->points : none;
}

void PhysicsWorld::SetColliderEnabled(ColliderId collider, bool enabled) {
    ColliderRecord* c = impl_->Collider(collider);
    if (!c || c->enabled == enabled) return;
    // The flag must be set before CreateFixtures, which builds nothing while it is false. The
    // fixtures then pick up any changes made while the collider was off.
    c->enabled = enabled;
    if (enabled)
        impl_->CreateFixtures(*c);
    else
        impl_->DestroyFixtures(*c);
    impl_->MarkDirty(*c);
}

bool PhysicsWorld::IsColliderEnabled(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c && c->enabled;
}

void PhysicsWorld::SetTrigger(ColliderId collider, bool isTrigger) {
    ColliderRecord* c = impl_->Collider(collider);
    if (!c || c->desc.isTrigger == isTrigger) return;
    c->desc.isTrigger = isTrigger;
    // The fixtures are switched in place, not rebuilt. A disabled collider has none and takes the
    // setting from its record later.
    for (b2Fixture* f : c->fixtures)
        if (f) f->SetSensor(isTrigger);
    impl_->MarkDirty(*c);
}

bool PhysicsWorld::IsTrigger(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c && c->desc.isTrigger;
}

void PhysicsWorld::SetLayer(ColliderId collider, int layer) {
    ColliderRecord* c = impl_->Collider(collider);
    layer = std::clamp(layer, 0, 31);
    if (!c || c->desc.layer == layer) return;
    // The record changes before Refilter, because ShouldCollide reads the layer from it when Box2D
    // asks again.
    c->desc.layer = layer;
    for (b2Fixture* f : c->fixtures)
        if (f) f->Refilter();
    impl_->MarkDirty(*c);
}

// An unknown id also reads as 0, which is a valid layer; HasCollider tells the two apart.
int PhysicsWorld::GetLayer(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c ? c->desc.layer : 0;
}

}  // namespace pr
