/*
 * Computes world values on demand by recursing through the parents; nothing is cached, so a
 * changed local field shows at once in all descendants. Setters convert a world value into the
 * parent's space and store only the local result. Hierarchy changes and child lookups go through
 * the owning GameObject.
 */
#include "platform/object/Transform.h"

#include <cmath>
#include <sstream>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
TransformFactory rectFactory = nullptr;

// Positive angles turn counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void SetRectTransformFactory(TransformFactory factory) {
    rectFactory = factory;
}

std::unique_ptr<Transform> MakeRectTransform() {
    return rectFactory ? rectFactory() : std::make_unique<Transform>();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Scales, rotates, then moves, and passes the result up to the parent. With scale 2, rotation 90
// and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p{local.x * localScale.x, local.y * localScale.y};
    p = Rotate(p, localRotation) + localPosition.xy();
    const Transform* par = parent();
    return par ? par->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with zero scale has no
// inverse and yields 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* par = parent();
    Vec2 p = par ? par->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition.xy(), -localRotation);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(p.x, localScale.x), div(p.y, localScale.y)};
}

Vec3 Transform::position() const {
    const Transform* par = parent();
    if (!par) return localPosition;
    Vec2 xy = par->TransformPoint(localPosition.xy());
    // localPosition is in the parent's space, so this transform's own scale and rotation play no
    // part. z offsets simply add up, unscaled.
    return {xy.x, xy.y, par->position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* par = parent();
    if (!par) {
        localPosition = world;
        return;
    }
    Vec2 xy = par->InverseTransformPoint(world.xy());
    localPosition = {xy.x, xy.y, world.z - par->position().z};
}

float Transform::rotation() const {
    const Transform* par = parent();
    return localRotation + (par ? par->rotation() : 0.0f);
}

// Angles are not wrapped to one turn: world 10 under a parent at 350 stores -340.
void Transform::SetRotation(float worldDegrees) {
    const Transform* par = parent();
    localRotation = worldDegrees - (par ? par->rotation() : 0.0f);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated,
// unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    const Transform* par = parent();
    if (!par) return localScale;
    Vec3 p = par->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject()->childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    const GameObject* cur = gameObject();
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        // Skipping empty parts makes "/A//B" equal to "A/B", and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // The first child of that name is taken for good; a later namesake is not tried if the
        // rest of the path fails.
        for (auto& ch : cur->children())
            if (ch->name == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur->transform();
}

// Runs during static initialisation; the flag just gives the call a place to happen.
static const bool registered = RegisterType<Transform, Component>("Transform");

}  // namespace pr
