/*
 * Gives a sprite its own copy of its picture, clears brush strokes out of it and puts it back.
 * Start makes the copy, measures it and registers with the brush, which drives the rest:
 * UpdateLastPos opens a run, UpdateTexture clears a segment and adds to the count, Checkdone
 * judges and zeroes that count, and BackDefault restores the pixels. m_Colors is a view into
 * m_Texture, m_ColorDefault keeps the untouched pixels, and erasedBox_ bounds where the two may
 * differ.
 */
#include "puzzles/erase/ObjectEraser.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "puzzles/erase/EraseCapsule.h"
#include "puzzles/erase/Eraser.h"
#include "puzzles/erase/HintObject.h"

namespace pr {

template <class B>
void ObjectEraser::Reflect(B& t) {
    using O = ObjectEraser;
    t.Field("isFirstLastPos", &O::isFirstLastPos)
        .Field("hintObject", &O::hintObject)
        .Field("spriteRend", &O::spriteRend)
        .Field("m_Collider", &O::m_Collider)
        .Field("w", &O::w)
        .Field("h", &O::h)
        .Field("isErased", &O::isErased)
        .Field("_isAccept", &O::_isAccept)
        .Field("_ratio", &O::_ratio)
        .Field("_countPixel", &O::_countPixel)
        .Field("_countPixelFail", &O::_countPixelFail)
        .Field("_totalPixel", &O::_totalPixel)
        .Field("_transform", &O::_transform)
        .Field("sizeHit", &O::sizeHit)
        .Field("dir", &O::dir);
    t.Operation("BackDefault", &O::BackDefault);
}

namespace {
const bool registered = RegisterType<ObjectEraser, Behaviour>("ObjectEraser");
}

void ObjectEraser::Awake() {
    TakeComponents();
}

void ObjectEraser::TakeComponents() {
    if (!hintObject) hintObject = GetComponent<HintObject>();
    if (!m_Collider) m_Collider = GetComponent<BoxCollider2D>();
    if (!spriteRend) spriteRend = GetComponent<SpriteRenderer>();
}

void ObjectEraser::Start() {
    TakeComponents();
    // A sprite without a picture never registers, so the win check does not wait for it.
    if (!CopyPicture()) return;
    const Transform* centre = _transform ? _transform.get() : transform();
    worldRect = EraseHitRect(centre->position().xy(), w, h);
    // Counted before the sprite registers and any stroke can reach it, because this total is the
    // divisor for every later judgement.
    _totalPixel = static_cast<float>(CountOpaque(m_Colors));
    brush_ = Eraser::Instance();
    if (brush_) brush_->AddObjectEraser(this);
}

bool ObjectEraser::CopyPicture() {
    const std::shared_ptr<Sprite> source = spriteRend ? spriteRend->sprite : nullptr;
    if (!source || !source->texture()) {
        Debug::LogError("ObjectEraser: " + gameObject()->name +
                        " has no picture to erase; it is left out of the level");
        return false;
    }
    // Erasing writes straight into the pixels, so it works on a clone; other sprites may draw from
    // the source texture.
    m_Texture = std::shared_ptr<Texture>(source->texture()->Clone());
    m_Texture->SetScaleMode(SDL_ScaleModeLinear);
    w = m_Texture->width();
    h = m_Texture->height();
    // This view holds a raw pointer into m_Texture, so it has to be rebuilt if that texture is
    // ever replaced.
    m_Colors = ErasePixels{m_Texture->Row(0), w, h, m_Texture->stride()};
    const std::uint32_t* pixels = m_Texture->Pixels();
    // Whole rows are kept, stride padding included, so one row and column offset fits both this
    // buffer and the texture.
    m_ColorDefault.assign(pixels, pixels + std::size_t(m_Texture->stride()) * h);
    m_Texture->Apply(true);
    // The renderer has to draw the clone, or the erasing would not show.
    spriteRend->sprite = std::make_shared<Sprite>(m_Texture, source->rect(), SDL_FPoint{0.5f, 0.5f},
                                                  Sprite::kDefaultPixelsPerUnit);
    return true;
}

void ObjectEraser::OnDestroy() {
    // A destroyed sprite leaves the registry, so no later step reaches it.
    if (brush_) brush_->RemoveObjectEraser(this);
}

ObjectEraser* ObjectEraser::CheckCollision(Vec3 point) {
    return HitRectHolds(worldRect, point.xy()) ? this : nullptr;
}

Vector2Int ObjectEraser::PixelOf(Vec2 point) const {
    Rect box;
    // The collider's box, when there is one, is what the full picture is stretched over; the
    // renderer's bounds are the fallback.
    if (m_Collider) {
        const Bounds b = m_Collider->bounds();
        box = {b.min.x, b.min.y, b.size().x, b.size().y};
    } else if (spriteRend) {
        box = spriteRend->bounds();
    }
    // WorldToPixel divides by the box size, so a box without area is answered here.
    if (box.width <= 0 || box.height <= 0) return {-1, -1};
    return WorldToPixel(point, {box.x, box.y}, {box.width, box.height}, w, h);
}

// Marks where a run begins and clears nothing; the first segment needs a second point.
void ObjectEraser::UpdateLastPos(Vec2 point) {
    isFirstLastPos = true;
    isErased = true;
    lastPos = PixelOf(point);
}

void ObjectEraser::UpdateTexture(Vec2 hitPoint, int erSize) {
    isErased = true;
    mousePos = PixelOf(hitPoint);
    if (m_Collider) sizeHit = m_Collider->bounds().size();
    p = mousePos;
    dir = Vec2{static_cast<float>(p.x - lastPos.x), static_cast<float>(p.y - lastPos.y)};
    CapsuleResult step{};
    if (m_Texture) step = EraseCapsule(m_Colors, lastPos, p, erSize);
    start = {step.x0, step.y0};
    end = {step.x1, step.y1};
    (_isAccept ? _countPixel : _countPixelFail) += static_cast<float>(step.erased);
    // Moves on even when nothing was cleared, so consecutive segments join without gaps however
    // fast the brush travels.
    lastPos = p;
    // Also covers a missing texture: step then stays zeroed, so the calls below have a texture to
    // work on.
    if (step.erased == 0) return;
    // Only the scanned box changed: that is all the upload carries.
    m_Texture->MarkDirty({step.x0, h - step.y1, step.x1 - step.x0, step.y1 - step.y0});
    // The box counts rows from the bottom and the texture from the top: with h 100, y0 10 and y1
    // 30, the marked area starts at row 70 and is 20 high.
    m_Texture->Apply();
    GrowErasedBox(step);
}

void ObjectEraser::GrowErasedBox(const CapsuleResult& step) {
    // An empty box is replaced, not merged, since its zero corner would stretch the union to the
    // picture's origin.
    if (erasedBox_.empty()) {
        erasedBox_ = step;
        return;
    }
    erasedBox_.x0 = std::min(erasedBox_.x0, step.x0);
    erasedBox_.y0 = std::min(erasedBox_.y0, step.y0);
    erasedBox_.x1 = std::max(erasedBox_.x1, step.x1);
    erasedBox_.y1 = std::max(erasedBox_.y1, step.y1);
}

bool ObjectEraser::Checkdone() {
    if (_isAccept) {
        const bool met = ErasureGoalMet(true, _countPixel, _totalPixel, _ratio);
        // Each stroke is judged alone: the count restarts at zero just as a failed stroke's pixels
        // are restored. With total 200 and ratio 0.5, 100 erased pixels pass a target and fail a
        // protected part.
        _countPixel = 0;
        return met;
    }
    const bool met = ErasureGoalMet(false, _countPixelFail, _totalPixel, _ratio);
    _countPixelFail = 0;
    return met;
}

float ObjectEraser::ErasedFraction() const {
    return ErasedPart(_isAccept ? _countPixel : _countPixelFail, _totalPixel);
}

void ObjectEraser::BackDefault() {
    // The brush calls this on every registered sprite at release; those it never touched skip the
    // copy and the upload.
    if (!isErased) return;
    isErased = false;
    if (!m_Texture) return;
    // Only what the strokes changed differs from the untouched picture.
    if (!erasedBox_.empty()) {
        const int stride = m_Texture->stride();
        // Four bytes a pixel, for the changed columns only.
        const std::size_t bytes = std::size_t(erasedBox_.x1 - erasedBox_.x0) * 4;
        // Bottom-up y0 to y1 becomes top-down rows h - y1 to h - y0, the order in which both
        // buffers are stored.
        for (int row = h - erasedBox_.y1; row < h - erasedBox_.y0; ++row)
            std::memcpy(m_Texture->Row(row) + erasedBox_.x0,
                        m_ColorDefault.data() + std::size_t(row) * stride + erasedBox_.x0, bytes);
        m_Texture->MarkDirty({erasedBox_.x0, h - erasedBox_.y1, erasedBox_.x1 - erasedBox_.x0,
                              erasedBox_.y1 - erasedBox_.y0});
        // Texture and saved pixels agree again, so the next stroke has to grow its box from empty.
        erasedBox_ = CapsuleResult{};
    }
    m_Texture->Apply();
    if (spriteRend && spriteRend->sprite)
        spriteRend->sprite =
            std::make_shared<Sprite>(m_Texture, spriteRend->sprite->rect(), SDL_FPoint{0.5f, 0.5f});
}

}  // namespace pr
