#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace pr {

class Camera;
class EdgeCollider2D;
class LineRenderer;
class Prefab;
class Transform;

// The draw-mode input: turns the finger's smoothed path into a line object (a drawn polyline
// with an edge collider tagged "line") and moves the pen image along it. A stroke begins at a
// press while the screen is Playing and ends at the release: the pen goes at once, the line
// (out of play: its collider off) at the next frame, or after a short red flash when the
// level says the stroke failed.
class DrawLine : public Singleton<DrawLine> {
  public:
    Ref<Camera> camMain;
    // Added to the smoothed finger point to place the pen.
    Vec2 offset;
    // Per-frame approach of the smoothed point toward the finger (clamped to 0..1).
    float smoothMouse = 1;
    Vec2 cachePos;
    Vec2 mouse;
    Vec2 vector;
    std::shared_ptr<Prefab> linePrefab;
    Ref<GameObject> currentLine;
    Ref<LineRenderer> lineRenderer;
    // The recorded points of the current stroke, in drawing order.
    std::vector<Vec2> fingerPositions;
    Ref<EdgeCollider2D> edgeCollider;
    Ref<Transform> Pen;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // A new line object from the template, switched off; earlier ones stay switched off.
    void ResetLine();
    void CreateLine();
    void UpdateLine(Vec2 newFingerPos);
    // The current (or just released) stroke is a drawn path, not a tap.
    bool StrokeDrawn() const;
    // The released stroke solved nothing: it flashes before it goes. A tap does not flash.
    void FailStroke();

    template <class B>
    static void Reflect(B& t);

  private:
    // The pointer's position as a world point; false without a camera.
    bool PointerWorld(Vec2& out) const;
    void Release(Vec2 w);
    // A released line's frames: its flash, then it is cleared.
    void Fade();
    void ClearLine();

    static constexpr float kFlashSeconds = 0.3f;
    static constexpr int kFlashBlinks = 2;
    static constexpr Color kFailColor{0.9f, 0.2f, 0.2f, 1};
    bool released_ = false;
    Vec2 releasedAt_;
    float flashLeft_ = 0;
    std::optional<std::pair<Color, Color>> baseColor_;  // the line's colours before a flash
};

}  // namespace pr
