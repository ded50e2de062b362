#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace pr {

class Camera;
class LevelManager;
class Transform;

// A draggable item of a drag level: picked up by a press within `distance` of it, it follows
// the finger smoothly inside the play area and wins the level on its destination (or, with
// the level's moveOut, far enough away from it). It wobbles now and then to draw attention.
// A drop that does not win plays the wrong sound and eases the item back to where it started.
// A decoy is dragged the same way but never wins.
class ItemDrag : public Behaviour {
  public:
    float smoothFollow = 0.25f;
    Vec2 _cameraPos;
    Vec2 _objLastPost;
    Vec2 vector;
    Ref<Camera> _camera;
    bool move = false;
    Ref<Transform> m_Tranform;
    float distance = 1.5f;
    Vec2 vectorDistance;
    // Template option: this item is a decoy, not the answer.
    bool decoy = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void CallAnimShake();

    template <class B>
    static void Reflect(B& t);

  private:
    bool PointerWorld(Vec2& out);
    void Press();
    void Drag();
    void SuccessTest(LevelManager& level);
    void Dropped();

    // The success is decided: the item snaps or has won and never reacts again.
    bool succeeded_ = false;
    Tween shake_;
    Vec3 home_;  // the item's place at the start
    Tween back_;
};

}  // namespace pr
