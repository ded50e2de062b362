/*
 * Derives a UI rectangle from its parent's rectangle, the anchors, the pivot and sizeDelta, with
 * localPosition holding where the pivot sits in the parent's space. Nothing derived is cached, so
 * sizes follow the parent by themselves, but localPosition does not: Reanchor has to shift it,
 * from the top of the tree down. A rect transform whose parent is not one is a root; it uses the
 * screen's column as its parent and remembers that column in rootFrame_.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/object/FieldCodec.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/ScreenFill.h"

namespace pr {

namespace {
std::unique_ptr<Transform> MakeRect() {
    return std::make_unique<RectTransform>();
}
// The comma expression makes a value out of the call, so the factory is installed during static
// initialisation.
const bool factoryInstalled = (SetRectTransformFactory(&MakeRect), true);
}  // namespace

Rect RectTransform::CurrentScreenFrame() {
    return Screen::fit().layout;
}

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    if (p) return p->rect();
    return Screen::fit().layout;
}

Vec2 RectTransform::size() const {
    const Rect r = RectIn(ParentRect());
    return {r.width, r.height};
}

// The inverse of RectIn: under a parent 1080 wide with anchors 0 to 1, a width of 1000 gives
// sizeDelta.x = 1000 - 1080 = -80.
void RectTransform::SetSize(Vec2 s) {
    Rect pr = ParentRect();
    sizeDelta = {s.x - pr.width * (anchorMax.x - anchorMin.x),
                 s.y - pr.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 s{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // Puts the pivot at the origin: a width of 100 with pivot 0.5 runs from -50 to 50.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

// The point anchoredPosition is measured from: the pivot's fraction of the way between the
// anchors. With a parent from x = -540 and 1080 wide, anchors 0.25 to 0.75 and pivot 0, it is -540
// + 0.25 × 1080 = -270.
Vec2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    Vec2 a{Mathf::Lerp(anchorMin.x, anchorMax.x, pivot.x),
           Mathf::Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

Vec2 RectTransform::anchoredPosition() const {
    return localPosition.xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // A root notes the column this position was worked out in, because a later Reanchor measures
    // its shift from there.
    if (!dynamic_cast<const RectTransform*>(parent())) rootFrame_ = ParentRect();
    Vec2 ref = AnchorReference();
    localPosition.x = ref.x + p.x;
    localPosition.y = ref.y + p.y;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint({r.x, r.y});
    out[1] = TransformPoint({r.x, r.y + r.height});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height});
    out[3] = TransformPoint({r.x + r.width, r.y});
}

Rect RectTransform::WorldRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Tests in local space, so a rotated rectangle is hit by its true shape and not its bounding box.
// Points on the edges count as inside.
bool RectTransform::ContainsWorldPoint(Vec2 p) const {
    Vec2 local = InverseTransformPoint(p);
    Rect r = rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

void RectTransform::Reanchor(const Rect& before, const Rect& after) {
    // Taken before CoverScreen can change the anchors and sizeDelta, since the children were
    // placed in the old rectangle.
    const Rect oldSelf = RectIn(before);
    if (gameObject() && gameObject()->GetComponent<ScreenFill>()) {
        CoverScreen();
    } else {
        // Moving by the reference's shift leaves the anchored position as it was. With both
        // anchors at 1 and a column from 0 that widens from 1080 to 1200, the object moves 120 to
        // the right.
        const Vec2 shift = AnchorReferenceIn(after) - AnchorReferenceIn(before);
        localPosition.x += shift.x;
        localPosition.y += shift.y;
    }
    if (!dynamic_cast<const RectTransform*>(parent())) rootFrame_ = after;
    // This reads the parent's present rectangle, so the parent must be up to date first; the
    // recursion ensures that by finishing each parent before its children.
    const Rect newSelf = rect();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)))
            child->Reanchor(oldSelf, newSelf);
}

// Takes the box around the canvas corners as seen from the parent, then sets anchors, size and
// position to fill it. Whatever anchoring the object had is overwritten.
void RectTransform::CoverScreen() {
    const Vec2 canvas = Screen::fit().canvas;
    const Vec2 corners[4] = {{0, 0}, {0, canvas.y}, {canvas.x, canvas.y}, {canvas.x, 0}};
    const Transform* p = parent();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        const Vec2 local = p ? p->InverseTransformPoint(c) : c;
        x0 = std::min(x0, local.x), x1 = std::max(x1, local.x);
        y0 = std::min(y0, local.y), y1 = std::max(y1, local.y);
    }
    const Rect pr = ParentRect();
    // A scale of zero counts as 1 to avoid dividing by zero below.
    const float sx = localScale.x != 0 ? localScale.x : 1,
                sy = localScale.y != 0 ? localScale.y : 1;
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // The object's own scale is divided out: a box 1200 wide at scale 2 needs a rect of 600, so
    // under a parent 500 wide sizeDelta.x is 100.
    sizeDelta = {(x1 - x0) / sx - pr.width, (y1 - y0) / sy - pr.height};
    localPosition.x = x0 + pivot.x * (x1 - x0);
    localPosition.y = y0 + pivot.y * (y1 - y0);
}

// With equal rectangles the anchor shift is zero, so only ScreenFill objects and what hangs below
// them can move.
void RectTransform::Refit() {
    const Rect frame = ParentRect();
    Reanchor(frame, frame);
}

// Values are stored as they are read, so an error leaves the earlier ones changed. Absent keys
// keep their current value, except anchoredPosition, which falls back to zero.
std::optional<std::string> RectTransform::ApplyLayout(const nlohmann::json& j) {
    if (!j.is_object()) return "expected a rect object";
    Vec2 anchored{0, 0};
    struct Entry {
        const char* key;
        Vec2* slot;
    } entries[] = {{"anchorMin", &anchorMin},
                   {"anchorMax", &anchorMax},
                   {"pivot", &pivot},
                   {"sizeDelta", &sizeDelta},
                   {"anchoredPosition", &anchored}};
    for (auto& [key, value] : j.items()) {
        auto it = std::find_if(std::begin(entries), std::end(entries),
                               [&k = key](const Entry& e) { return k == e.key; });
        if (it == std::end(entries)) {
            // Known keys that are read after the loop.
            if (key == "rotation" || key == "scale" || key == "anchor") continue;
            return "unknown rect field \"" + key + "\"";
        }
        if (auto err = ReadFloats(value, &it->slot->x, 2, "expected [x, y]"))
            return key + ": " + *err;
    }
    // Shorthand that sets both anchors to one point; it overrides anchorMin and anchorMax from the
    // same block.
    if (j.contains("anchor")) {
        if (auto err = ReadFloats(j["anchor"], &anchorMin.x, 2, "expected [x, y]")) return err;
        anchorMax = anchorMin;
    }
    if (j.contains("rotation") && j["rotation"].is_number())
        localRotation = j["rotation"].get<float>();
    if (j.contains("scale")) {
        Vec3 s = localScale;
        // ReadFloats returns an error on failure, so three numbers are tried only when two don't
        // fit. With two, z keeps its value.
        if (ReadFloats(j["scale"], &s.x, 2, "") && ReadFloats(j["scale"], &s.x, 3, ""))
            return "scale: expected [x, y]";
        localScale = s;
    }
    // Has to come last, as the reference point depends on the final anchors and pivot.
    SetAnchoredPosition(anchored);
    return std::nullopt;
}

static const bool registered = RegisterType<RectTransform, Transform>("RectTransform");

}  // namespace pr
