/*
 * Holds the points and the look of a polyline component. Points can be set by index once the count
 * is large enough, and are read back as stored or, through WorldPoints(), in world space.
 */
#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

// A polyline in world space (or local space when useWorldSpace is off).
class LineRenderer : public Behaviour {
  public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::black();
    Color endColor = Color::black();
    int sortingOrder = 0;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // A negative count empties the line. Growing keeps the existing points, and shrinking drops
    // those at the end.
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
    // An index out of range is ignored and does not grow the line, so SetPositionCount has to come
    // first.
    void SetPosition(int i, Vec3 p) {
        if (i >= 0 && i < positionCount()) positions[i] = p;
    }
    // An index out of range gives Vec3{}, which looks the same as a stored point of that value.
    Vec3 GetPosition(int i) const { return i >= 0 && i < positionCount() ? positions[i] : Vec3{}; }
    // Positions in world space whatever useWorldSpace says.
    std::vector<Vec2> WorldPoints() const;

    template <class B>
    static void Reflect(B& t) {
        t.Field("positions", &LineRenderer::positions)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("startColor", &LineRenderer::startColor)
            .Field("endColor", &LineRenderer::endColor)
            .Field("sortingOrder", &LineRenderer::sortingOrder)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    }
};

}  // namespace pr
