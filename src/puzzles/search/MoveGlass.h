#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace pr {

class Camera;

// The search magnifier or the X-ray glass: while the finger is held it glides toward a point
// up and to the left of it, inside the play area. A touch that begins over the UI is ignored
// until it ends.
class MoveGlass : public Behaviour {
  public:
    float smoothFollow = 0.25f;
    Vec2 Offset;
    Vec2 _cameraPos;
    Vec2 _objLastPost;
    Vec2 vector;
    Ref<Camera> _camera;
    bool clickUI = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The press of this frame began over the UI: the glass ignores it until it ends.
    static bool PressOverUI();

    template <class B>
    static void Reflect(B& t) {
        t.Field("smoothFollow", &MoveGlass::smoothFollow)
            .Field("Offset", &MoveGlass::Offset)
            .Field("_cameraPos", &MoveGlass::_cameraPos)
            .Field("_objLastPost", &MoveGlass::_objLastPost)
            .Field("vector", &MoveGlass::vector)
            .Field("clickUI", &MoveGlass::clickUI);
    }

  private:
    void Press();
    void Follow();
};

}  // namespace pr
