#pragma once
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Math.h"

namespace pr {

class GameObject;

// Position, rotation (degrees about z) and scale of an object relative to its parent.
// World values are derived through the parent chain; 2D affine with z carried along.
class Transform : public Component {
  public:
    ~Transform() override = default;

    Vec3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vec3 localScale = Vec3::one();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;  // world rotation in degrees
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    // Maps a point from this transform's local space to world space and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Transform* parent() const;
    // Whether this is `ancestor` itself or lies anywhere below it.
    bool IsChildOf(const Transform* ancestor) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by '/'-separated names, switched on or off; nullptr when absent.
    Transform* Find(const std::string& path) const;

    // Whether this is a UI rect transform (the UI overrides it).
    virtual bool isRect() const { return false; }

    template <class B>
    static void Reflect(B& t) {
        t.Field("localPosition", &Transform::localPosition)
            .Field("localRotation", &Transform::localRotation)
            .Field("localScale", &Transform::localScale);
    }
};

// The UI installs the maker of its rect transforms; until then objects get plain ones.
using TransformFactory = std::unique_ptr<Transform> (*)();
void SetRectTransformFactory(TransformFactory factory);
std::unique_ptr<Transform> MakeRectTransform();

}  // namespace pr
