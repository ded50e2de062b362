/*
 * Cuts a drawn object along a world segment and replaces it with one new object per piece. Slice
 * checks the item through RendererOf, takes its outline from OutlineFrom, and passes that with the
 * picture's texture mapping to geom::Slice, all in the item's local units. MakePiece then builds a
 * dormant object for each piece that is large enough. The pieces are woken and the item removed
 * only after all of them are built, so each early return leaves the item as it was.
 */
#include "platform/physics/Slicer.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/PieceSprite.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpriteOutlineCache.h"
#include "platform/physics/geom/Slicer.h"
#include "platform/render/SpriteRenderer.h"

namespace pr {

namespace {

SpriteRenderer* RendererOf(const GameObject* item) {
    if (!item || !item->live() || item->pendingDestroy() || !item->activeInHierarchy())
        return nullptr;
    SpriteRenderer* sr = item->GetComponent<SpriteRenderer>();
    return sr && sr->sprite && *sr->sprite ? sr : nullptr;
}

geom::SpriteFrame FrameOf(const Sprite& s) {
    const SDL_Rect r = s.rect();
    return {s.texture()->width(),
            s.texture()->height(),
            Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                 static_cast<float>(r.h)},
            {s.pivot().x, s.pivot().y},
            s.pixelsPerUnit()};
}

// Local units of the drawn item (flips included) to texture coordinates.
geom::UvMap UvOf(const SpriteRenderer& sr) {
    // Negating an axis while keeping the origin mirrors the picture about the local origin.
    // OutlineFrom mirrors traced points the same way, and the two must agree or a piece would show
    // the wrong pixels.
    geom::UvMap uv = geom::UvMap::FromSprite(FrameOf(*sr.sprite));
    if (sr.flipX) uv.axisX = -uv.axisX;
    if (sr.flipY) uv.axisY = -uv.axisY;
    return uv;
}

geom::Polygon OutlineFrom(const GameObject& item, const SpriteRenderer& sr) {
    geom::Polygon outline;
    if (auto* poly = item.GetComponent<PolygonCollider2D>()) {
        // Only the path with the largest area is cut. When none exceeds 0 the outline stays empty,
        // and Slice gives up on it.
        float best = 0;
        for (auto& path : poly->Outlines())
            if (geom::Area(path) > best) {
                best = geom::Area(path);
                outline = path;
            }
        for (Vec2& p : outline) p += poly->offset;
    } else {
        outline = SpriteOutlineCache::Get(*sr.sprite);
        // The traced outline knows nothing of the renderer's flips, so they are applied here. A
        // single flip also reverses the winding, which the call below puts right.
        for (Vec2& p : outline) p = {sr.flipX ? -p.x : p.x, sr.flipY ? -p.y : p.y};
    }
    geom::MakeCounterClockwise(outline);
    return outline;
}

GameObject* MakePiece(GameObject& item, const SpriteRenderer& sr, const geom::SlicePiece& piece) {
    // Made before the object, so a piece without a picture returns early and leaves no half-built
    // object behind.
    std::shared_ptr<Sprite> sprite = MakePieceSprite(*sr.sprite, piece);
    if (!sprite) return nullptr;
    GameObject* go = GameObject::CreateDormant(item.name, item.parent());
    go->tag = item.tag;
    go->layer = item.layer;
    const Transform& from = *item.transform();
    Transform& t = *go->transform();
    t.localRotation = from.localRotation;
    t.localScale = from.localScale;
    // The piece's offset is in the item's local units, so it goes through the item's full
    // transform; depth is taken over unchanged.
    const Vec2 at = from.TransformPoint(piece.offset);
    t.SetPosition({at.x, at.y, from.position().z});

    auto renderer = std::make_unique<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = sr.color;
    renderer->sortingOrder = sr.sortingOrder;
    renderer->sharedMaterial = sr.sharedMaterial;
    renderer->SetEnabled(sr.enabled());
    go->Attach(std::move(renderer));

    auto body = std::make_unique<Rigidbody2D>();
    body->bodyType = BodyType::Dynamic;
    // The piece carries on with the item's motion; without an old body the Rigidbody2D defaults
    // stay.
    if (const Rigidbody2D* was = item.GetComponent<Rigidbody2D>()) {
        body->gravityScale = was->gravityScale;
        body->velocity = was->velocity;
        body->angularVelocity = was->angularVelocity;
    }
    go->Attach(std::move(body));

    auto collider = std::make_unique<PolygonCollider2D>();
    collider->points = piece.outline;
    if (const Collider2D* was = item.GetComponent<Collider2D>()) {
        collider->isTrigger = was->isTrigger;
        collider->density = was->density;
    }
    go->Attach(std::move(collider));
    return go;
}

}  // namespace

std::vector<Vec2> Slicer::OutlineOf(const GameObject* item) {
    const SpriteRenderer* sr = RendererOf(item);
    return sr ? OutlineFrom(*item, *sr) : std::vector<Vec2>{};
}

std::vector<GameObject*> Slicer::Slice(GameObject* item, Vec2 a, Vec2 b) {
    SpriteRenderer* sr = RendererOf(item);
    if (!sr) return {};
    const geom::Polygon outline = OutlineFrom(*item, *sr);
    if (outline.size() < 3) return {};
    const Transform& t = *item->transform();
    const auto cuts =
        geom::Slice(outline, UvOf(*sr), t.InverseTransformPoint(a), t.InverseTransformPoint(b));
    // Slivers thinner than a pixel (a swipe grazing a corner) are not worth a piece.
    const float pixelArea = 1 / (sr->sprite->pixelsPerUnit() * sr->sprite->pixelsPerUnit());
    // At 100 pixels per unit the threshold is 0.0001 square units. The pointers refer into `cuts`,
    // which is const and lives until the return, so they stay valid.
    std::vector<const geom::SlicePiece*> kept;
    for (const geom::SlicePiece& cut : cuts)
        if (cut.area >= pixelArea) kept.push_back(&cut);
    // Areas of 0.5 and 0.00005 at that scale leave one kept piece, which counts as no cut at all.
    if (kept.size() < 2) return {};
    std::vector<GameObject*> pieces;
    for (const geom::SlicePiece* cut : kept)
        if (GameObject* piece = MakePiece(*item, *sr, *cut)) pieces.push_back(piece);
    if (pieces.empty()) return {};
    World* world = World::Current();
    for (GameObject* piece : pieces) world->Wake(piece);
    // RendererOf rejects inactive items, so slicing this one again returns nothing even while the
    // object still exists.
    item->SetActive(false);
    world->Destroy(item);
    return pieces;
}

void Slicer::ClearCache() {
    SpriteOutlineCache::Clear();
}

}  // namespace pr
