#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/object/Math.h"
#include "platform/object/Transform.h"

namespace pr {

// A transform for UI: a rectangle placed by anchors (fractions of the parent's rectangle),
// a pivot, an anchored position and a size delta. localPosition stays the one truth; the
// anchored position is read and written through it. UI world units are reference-screen
// pixels (1080×1920, origin bottom-left, y up).
class RectTransform : public Transform {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    bool isRect() const override { return true; }

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The rectangle's size: the parent's size across the anchors plus sizeDelta.
    Vec2 size() const;
    void SetSize(Vec2 s);  // keeps the anchors, adjusts sizeDelta
    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    // The rectangle's four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    // Axis-aligned world box of the corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 p) const;

    // Reads a "rect" block of a scene file: anchorMin, anchorMax, pivot, anchoredPosition,
    // sizeDelta. Call after the parent is laid out.
    std::optional<std::string> ApplyLayout(const nlohmann::json& rect);

    template <class B>
    static void Reflect(B& t) {
        t.Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    }

  private:
    Vec2 AnchorReference() const;
    Rect ParentRect() const;
};

}  // namespace pr
