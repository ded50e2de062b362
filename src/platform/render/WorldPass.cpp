#include "platform/render/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/render/FrameClip.h"
#include "platform/render/LineGeometry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace pr {

namespace {

int SpriteOrder(const SpriteRenderer& s) {
    return s.sortingOrder;
}

// Strips from the sprite's canvas box `b` out to the canvas edges, each showing a column, row
// or pixel near the picture's edge stretched across it. They are taken a few texels inside,
// past the outline that a picture's border shapes usually carry.
constexpr float kExtendInset = 12;  // texels

void DrawExtension(const Sprite& sprite, const SDL_FRect& b, Renderer& r, const WorldView& view,
                   Color32 tint) {
    const SDL_FRect uv = sprite.UvRect();
    const auto* tex = sprite.texture().get();
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
    // One whole texel: SDL blits upright quads, and a band thinner than a texel draws nothing.
    const float du = 1.0f / float(tex->width()), dv = 1.0f / float(tex->height());
    const float iu = std::min(kExtendInset * du, uv.w / 4),
                iv = std::min(kExtendInset * dv, uv.h / 4);
    const float xs[4] = {0, b.x, b.x + b.w, view.canvas.x};
    const float ys[4] = {0, b.y, b.y + b.h, view.canvas.y};
    // Source texel band per column and row of the 3 x 3 grid: edge, whole, edge.
    const float us[3][2] = {{uv.x + iu, du}, {uv.x, uv.w}, {uv.x + uv.w - iu - du, du}};
    const float vs[3][2] = {{uv.y + iv, dv}, {uv.y, uv.h}, {uv.y + uv.h - iv - dv, dv}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) continue;
            const SDL_FRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            const SDL_FRect part{us[col][0], vs[row][0], us[col][1], vs[row][1]};
            r.DrawQuad(sprite.texture().get(), part, Quad::FromRect(cell), tint);
        }
}

void DrawSpriteRenderer(SpriteRenderer& s, Renderer& r, const WorldView& view) {
    if (!s.sprite || !*s.sprite || s.color.a <= 0) return;
    // The transform is affine: map the origin and the unit axes once, then every corner.
    const Transform* t = s.transform();
    const Vec2 o = t->TransformPoint({0, 0});
    const Vec2 ax = t->TransformPoint({1, 0}) - o, ay = t->TransformPoint({0, 1}) - o;
    Quad q;
    const auto local = s.sprite->LocalCorners();
    for (int i = 0; i < 4; ++i) {
        const float x = s.flipX ? -local[i].x : local[i].x;
        const float y = s.flipY ? -local[i].y : local[i].y;
        q.corners[i] = view.ToCanvas(o + ax * x + ay * y);
    }
    const FrameClip* clip = s.gameObject()->GetComponent<FrameClip>();
    const bool clipped = clip && clip->enabled();
    if (clipped) {
        const SDL_FPoint a = view.ToCanvas(clip->min);
        const SDL_FPoint b = view.ToCanvas(clip->max);
        r.PushClipRect(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    r.DrawSprite(*s.sprite, q, WorldView::ToColor32(s.color), s.sharedMaterial.get());
    if (clipped) r.PopClipRect();
    if (s.extendToFill && !s.flipX && !s.flipY && std::fabs(ax.y) < 1e-5f &&
        std::fabs(ay.x) < 1e-5f && ax.x > 0 && ay.y > 0)
        DrawExtension(*s.sprite,
                      {q.corners[0].x, q.corners[0].y, q.corners[1].x - q.corners[0].x,
                       q.corners[3].y - q.corners[0].y},
                      r, view, WorldView::ToColor32(s.color));
}

int LineOrder(const LineRenderer& l) {
    return l.sortingOrder;
}

// Width and colour go from start to end along the line's length; a uniform line is one
// polyline, a graded one a segment at a time (joined by the round fans of each segment).
void DrawLineRenderer(LineRenderer& l, Renderer& r, const WorldView& view) {
    const std::vector<Vec2> world = l.WorldPoints();
    if (world.empty()) return;
    std::vector<SDL_FPoint> pts;
    pts.reserve(world.size());
    for (Vec2 p : world) pts.push_back(view.ToCanvas(p));
    const float w0 = l.startWidth * view.pixelsPerUnit, w1 = l.endWidth * view.pixelsPerUnit;
    if (w0 == w1 && l.startColor == l.endColor) {
        if (w0 > 0 && l.startColor.a > 0) r.DrawLine(pts, w0, WorldView::ToColor32(l.startColor));
        return;
    }
    float total = 0;
    for (size_t i = 1; i < world.size(); ++i) total += Vec2::Distance(world[i - 1], world[i]);
    Mesh mesh;
    float along = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        const float len = Vec2::Distance(world[i - 1], world[i]);
        const float f = total > 0 ? (along + len / 2) / total : 0.0f;
        along += len;
        const float w = Mathf::Lerp(w0, w1, f);
        const Color c = Color::Lerp(l.startColor, l.endColor, f);
        if (w > 0 && c.a > 0)
            BuildLineMesh(std::span(pts).subspan(i - 1, 2), w, WorldView::ToColor32(c), true, mesh);
    }
    r.DrawMesh(nullptr, mesh);
}

int ParticleOrder(const ParticleSystem& p) {
    return p.sortingOrder;
}

// Each particle is its picture (or a flat square without one), `size` world units wide,
// turned by its rotation and tinted by its colour.
void DrawParticles(ParticleSystem& ps, Renderer& r, const WorldView& view) {
    if (ps.particles().empty()) return;
    const auto sprite = ps.texture.empty() ? nullptr : Assets::Load<Sprite>(ps.texture);
    const auto material = ps.material.empty() ? nullptr : Assets::Load<Material>(ps.material);
    Texture* tex = sprite ? sprite->texture().get() : nullptr;
    const SDL_FRect uv = sprite ? sprite->UvRect() : Renderer::kFullUv;
    const float aspect =
        sprite ? float(sprite->rect().h) / float(std::max(1, sprite->rect().w)) : 1;
    for (const ParticleSystem::Particle& p : ps.particles()) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        const float w = p.size * view.pixelsPerUnit;
        // World rotation is anticlockwise; on the y-down canvas that is a negative turn.
        const Quad q =
            Quad::Rotated(view.ToCanvas(ps.WorldPosition(p)), w, w * aspect, -p.rotation);
        r.DrawQuad(tex, uv, q, WorldView::ToColor32(p.color), material.get());
    }
}

const bool frameClip = RegisterType<FrameClip, Behaviour>("FrameClip");
const bool builtIn = WorldPass::Register<SpriteRenderer>(&SpriteOrder, &DrawSpriteRenderer) &&
                     WorldPass::Register<LineRenderer>(&LineOrder, &DrawLineRenderer) &&
                     WorldPass::Register<ParticleSystem>(&ParticleOrder, &DrawParticles);

}  // namespace

std::vector<WorldPass::Kind>& WorldPass::Kinds() {
    static std::vector<Kind> kinds;
    return kinds;
}

const std::vector<WorldPass::Item>& WorldPass::Collect(World& world) {
    items_.clear();
    for (Scene* scene : world.scenes().loaded())
        for (const auto& root : scene->roots()) Walk(root.get());
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });
    return items_;
}

void WorldPass::Walk(GameObject* go) {
    if (!go->activeInHierarchy() || !go->live() || go->pendingDestroy()) return;
    if (go->GetComponent<Canvas>()) return;
    const auto& kinds = Kinds();
    for (const auto& c : go->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->enabled() || b->pendingDestroy()) continue;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k].matches(*b)) {
                items_.push_back({kinds[k].sortingOrder(*b), b, k});
                break;
            }
    }
    for (const auto& child : go->children()) Walk(child.get());
}

void WorldPass::Draw(Renderer& renderer, const WorldView& view) {
    const auto& kinds = Kinds();
    for (const Item& item : items_) kinds[item.kind].draw(*item.component, renderer, view);
}

}  // namespace pr
