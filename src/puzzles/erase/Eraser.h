#pragma once
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace pr {

class Camera;
class ObjectEraser;
class SpriteRenderer;
class Transform;

// The erase brush of the gameplay scene: follows the finger during a stroke, finds the
// erasable sprite under it and drives its erasing; at the release it restores every picture.
// A stroke begins only through EventOnMouseDown (the erase touch area's pointer-down binding).
//
// The release frame has two reactions: the level's erase check (LevelManager::Update) judges
// the stroke first, and the brush restores the pictures after it, in LateUpdate. A winning
// check empties the registry, so the winning stroke stays on screen; a failed one is undone in
// the same frame. The check reads only the counts, which the restore never changes.
class Eraser : public Singleton<Eraser> {
  public:
    Vec2 offset;
    float smoothMouse = 1;
    std::int32_t erSize = 30;
    Ref<SpriteRenderer> eraserRender;
    // The erasable sprites of the current level in registration order; a sprite leaves it
    // when it is destroyed.
    std::vector<Ref<ObjectEraser>> objectErasers;
    Ref<ObjectEraser> curObjectEraser;
    bool isMouseDown = false;
    Ref<Camera> cam;
    Ref<Transform> m_Transform;
    Vec2 cachePos;
    Vec2 mouse;
    Vec2 vector;
    bool checkCollisionTexture = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // A brush that goes mid-stroke (a scene change) takes its rub sound with it.
    void OnDisable() override;

    void EventOnMouseDown();
    void AddObjectEraser(ObjectEraser* sprite);
    void RemoveObjectEraser(ObjectEraser* sprite);
    void ResetEraser();
    bool CheckWin();
    void OnSpawnLevel();

    template <class B>
    static void Reflect(B& t);

  private:
    bool Stroking() const;
    // The pointer's world point; false without a camera.
    bool PointerWorld(Vec2& out);
    void EraseUnderBrush();
    void FindSpriteUnderBrush();
    void Release();

    // Seconds since the brush last rubbed; the rub sound runs while this is short.
    float rubQuiet_ = 1;
};

}  // namespace pr
