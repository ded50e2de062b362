#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/render/Color32.h"
#include "puzzles/erase/CapsuleResult.h"
#include "puzzles/erase/ErasePixels.h"
#include "puzzles/erase/Vector2Int.h"

namespace pr {

class BoxCollider2D;
class Eraser;
class HintObject;
class SpriteRenderer;
class Texture;
class Transform;

// An erasable sprite of an erase level: a target (`_isAccept`) that must lose at least
// `_ratio` of its opaque pixels in one stroke, or a protected part that must lose less. It
// erases a private copy of its picture and restores it at every release.
class ObjectEraser : public Behaviour {
  public:
    // False until the first contact frame has recorded lastPos; while true, each frame erases.
    bool isFirstLastPos = false;
    Ref<HintObject> hintObject;

    // The private copy of the picture. m_Colors is its current pixels: a view of the copy's
    // own memory, which each erase step changes in place and uploads box by box.
    std::shared_ptr<Texture> m_Texture;
    ErasePixels m_Colors;
    // The untouched pixels, in the copy's memory layout, kept for restoring.
    std::vector<std::uint32_t> m_ColorDefault;
    Ref<SpriteRenderer> spriteRend;
    Ref<BoxCollider2D> m_Collider;
    Color32 zeroAlpha = Color32::Clear();
    std::int32_t w = 0;
    std::int32_t h = 0;
    Vector2Int lastPos;
    bool isErased = false;

    bool _isAccept = false;
    float _ratio = 0;
    float _countPixel = 0;
    float _countPixelFail = 0;
    float _totalPixel = 0;
    Ref<Transform> _transform;

    // Scratch of the last erase step: hit pixel, collider size, current pixel, clipped box
    // corners and segment.
    Vector2Int mousePos;
    Vec2 sizeHit;
    Vector2Int p;
    Vector2Int start;
    Vector2Int end;
    Vec2 dir;
    // The hit rectangle in world units, fixed at Start.
    Rect worldRect;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // This sprite when its hit rectangle holds the point (lower edges in, upper edges out).
    ObjectEraser* CheckCollision(Vec3 point);
    void UpdateLastPos(Vec2 point);
    void UpdateTexture(Vec2 hitPoint, int erSize);
    // Whether this sprite's goal is met by the counts since the last check; clears them.
    bool Checkdone();
    void BackDefault();

    // The picture's pixel for a world point, through the collider's world bounds.
    Vector2Int PixelOf(Vec2 point) const;
    // The fraction of the opaque pixels that the counts since the last check stand for.
    float ErasedFraction() const;

    template <class B>
    static void Reflect(B& t);

  private:
    void TakeComponents();
    bool CopyPicture();
    void GrowErasedBox(const CapsuleResult& step);

    Ref<Eraser> brush_;
    // Pixels changed since the last restore (bottom-up, half-open); empty when x0 >= x1.
    CapsuleResult erasedBox_;
};

}  // namespace pr
