#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/object/FieldCodec.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace pr {

namespace {
std::unique_ptr<Transform> MakeRect() {
    return std::make_unique<RectTransform>();
}
const bool factoryInstalled = (SetRectTransformFactory(&MakeRect), true);
}  // namespace

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    if (p) return p->rect();
    // A root UI object is laid out in the reference screen, origin bottom-left.
    return {0, 0, Camera::kReferenceWidth, Camera::kReferenceHeight};
}

Vec2 RectTransform::size() const {
    Rect pr = ParentRect();
    return {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSize(Vec2 s) {
    Rect pr = ParentRect();
    sizeDelta = {s.x - pr.width * (anchorMax.x - anchorMin.x),
                 s.y - pr.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vec2 a{Mathf::Lerp(anchorMin.x, anchorMax.x, pivot.x),
           Mathf::Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

Vec2 RectTransform::anchoredPosition() const {
    return localPosition.xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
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
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
    Vec2 local = InverseTransformPoint(p);
    Rect r = rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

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
            if (key == "rotation" || key == "scale" || key == "anchor") continue;
            return "unknown rect field \"" + key + "\"";
        }
        if (auto err = ReadFloats(value, &it->slot->x, 2, "expected [x, y]"))
            return key + ": " + *err;
    }
    if (j.contains("anchor")) {
        if (auto err = ReadFloats(j["anchor"], &anchorMin.x, 2, "expected [x, y]")) return err;
        anchorMax = anchorMin;
    }
    if (j.contains("rotation") && j["rotation"].is_number())
        localRotation = j["rotation"].get<float>();
    if (j.contains("scale")) {
        Vec3 s = localScale;
        if (ReadFloats(j["scale"], &s.x, 2, "") && ReadFloats(j["scale"], &s.x, 3, ""))
            return "scale: expected [x, y]";
        localScale = s;
    }
    SetAnchoredPosition(anchored);
    return std::nullopt;
}

static const bool registered = RegisterType<RectTransform, Transform>("RectTransform");

}  // namespace pr
