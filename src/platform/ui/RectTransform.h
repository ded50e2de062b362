#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/object/Math.h"
#include "platform/object/Transform.h"

namespace pr {

// A transform for UI: a rectangle placed by anchors (fractions of the parent's rectangle),
// a pivot, an anchored position and a size delta. localPosition stays the one truth; the
// anchored position is read and written through it. UI world units are canvas units (origin
// bottom-left, y up); a root rect transform is placed in the screen's UI column
// (Screen::fit().layout), and follows it when the screen changes (ScreenLayout).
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

    // The rectangle a root rect transform was last placed in: the screen's UI column then.
    const Rect& rootFrame() const { return rootFrame_; }
    // Keeps this rect transform's anchoring when its parent's rectangle changes from `before`
    // to `after` (both in the parent's space; a root's are screen columns), and its children's
    // in turn. A ScreenFill object covers the whole screen instead.
    void Reanchor(const Rect& before, const Rect& after);
    // Reanchor within the current parent rectangle: applies a ScreenFill below it now.
    void Refit();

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
    Vec2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
    Vec2 AnchorReferenceIn(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    Rect ParentRect() const;
    void CoverScreen();

    static Rect CurrentScreenFrame();

    Rect rootFrame_ = CurrentScreenFrame();
};

}  // namespace pr
