/*
 * Walks the UI graphics in draw order, works out their corners, shrinks those under a pressed
 * button and hands them to DrawImage() or DrawText(). Corners stay in UI space, with y up, until
 * ToQuad(), DrawRadial() or TextLook() converts them to the canvas, where y runs down. Images are
 * drawn as quads on their real corners and so follow rotation; texts get an upright box and a
 * scaled font size. TextLook() serves both drawing and TextBlockOf(), so a measured block matches
 * the unpressed one drawn.
 */
#include "platform/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldView.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pr {

namespace {

// The nearest pressed button on the object or above it.
const Button* PressedButton(const GameObject* go) {
    // A pressed button that is disabled or inactive is passed over, and the search goes on
    // upwards.
    for (; go; go = go->parent())
        if (auto* b = go->GetComponent<Button>(); b && b->pressed && b->isActiveAndEnabled())
            return b;
    return nullptr;
}

// A point at (u, v) across corners bottom-left, top-left, top-right, bottom-right (v up).
Vec2 At(const Vec2 c[4], float u, float v) {
    // Built from three corners, so c[2] is assumed to complete a parallelogram, as it does for a
    // rotated or scaled rect.
    return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
}

// Keeps the corner order of `c`. The arrays must not overlap: out[0] is written while c[0] is
// still needed.
void SubCorners(const Vec2 c[4], float u0, float v0, float u1, float v1, Vec2 out[4]) {
    out[0] = At(c, u0, v0), out[1] = At(c, u0, v1), out[2] = At(c, u1, v1), out[3] = At(c, u1, v0);
}

Quad ToQuad(const Vec2 c[4]) {
    // Reorders to top-left, top-right, bottom-right, bottom-left, the order a Quad takes its
    // corners in here.
    return {{WorldView::UiToCanvas(c[1]), WorldView::UiToCanvas(c[2]), WorldView::UiToCanvas(c[3]),
             WorldView::UiToCanvas(c[0])}};
}

// The sprite's shape centred in the rect, as large as fits.
void FitAspect(const Vec2 c[4], const Sprite& sprite, Vec2 out[4]) {
    // Edge lengths rather than x and y differences, so a rotated rect measures right.
    const float w = (c[3] - c[0]).Length(), h = (c[1] - c[0]).Length();
    const float aspect = float(sprite.rect().w) / float(std::max(1, sprite.rect().h));
    float fw = 1, fh = 1;
    // A 200 x 100 rect with a square sprite has aspect 1, so fw = 100 / 200 = 0.5 and the picture
    // spans u from 0.25 to 0.75 at full height.
    if (w > h * aspect)
        fw = h * aspect / w;
    else
        fh = w / aspect / h;
    SubCorners(c, (1 - fw) / 2, (1 - fh) / 2, (1 + fw) / 2, (1 + fh) / 2, out);
}

// A pie from the bottom, clockwise. Breaks at every 45° so that each fan triangle ends on one
// straight stretch of the rect's border.
void DrawRadial(Renderer& r, Texture* tex, SDL_FRect uv, const Vec2 c[4], Color32 tint,
                float amount) {
    const SDL_Color col{tint.r, tint.g, tint.b, tint.a};
    auto vertex = [&](Mesh& m, float u, float v) {
        const SDL_FPoint p = WorldView::UiToCanvas(At(c, u, v));
        // v grows upwards across the rect but downwards in the texture, hence 1 - v.
        return m.Add(p, col, {uv.x + uv.w * u, uv.y + uv.h * (1 - v)});
    };
    Mesh mesh;
    const int centre = vertex(mesh, 0.5f, 0.5f);
    const float end = amount * 360.0f;
    int prev = -1;
    // The min lands exactly on the end angle, which ends the loop: amount 0.3 gives end 108 and
    // stops at 0, 45, 90 and 108.
    for (float deg = 0;; deg = std::min(deg + 45.0f, end)) {
        const float a = deg * Mathf::Deg2Rad;
        // Angle 0 points down and 90 points left, which makes the sweep clockwise with v up.
        const float dx = -std::sin(a), dy = -std::cos(a);
        // Stretches the direction until its larger part is 0.5, which puts the point on the
        // border: at 45 degrees both parts are about -0.707, s is about 0.707 and the point is the
        // corner (0, 0).
        const float s = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        const int cur = vertex(mesh, 0.5f + dx * s, 0.5f + dy * s);
        // The first border point has no predecessor, so triangles start with the second.
        if (prev >= 0) mesh.Triangle(centre, prev, cur);
        prev = cur;
        if (deg >= end) break;
    }
    r.DrawMesh(tex, mesh);
}

// A bare face name ("DejaVuSans-Bold") is a system font; anything else is a TTF under the
// asset roots. A font that is not there is reported once and drawn in the default face.
std::string FontFile(const std::string& font) {
    if (font.find('/') == std::string::npos && font.find('.') == std::string::npos) return font;
    // Kept for the life of the process, misses included, so a font file added after its first
    // lookup is not picked up.
    static std::unordered_map<std::string, std::string> found;
    if (auto it = found.find(font); it != found.end()) return it->second;
    auto file = Assets::Find(font, {".ttf"});
    if (!file) Debug::LogError("Font \"" + font + "\" is not in the asset roots");
    return found.emplace(font, file ? file->string() : std::string()).first->second;
}

}  // namespace

bool UiPass::Corners(const Graphic& g, Vec2 out[4]) {
    const RectTransform* rt = g.rectTransform();
    if (!rt) return false;
    rt->GetWorldCorners(out);
    return true;
}

int UiPass::Draw(Renderer& r) {
    int drawn = 0;
    for (Graphic* g : EventSystem::DrawOrder()) {
        if (g->pendingDestroy()) continue;
        Vec2 c[4];
        if (!Corners(*g, c)) continue;
        float scale = 1;
        if (const Button* b = PressedButton(g->gameObject())) {
            Vec2 bc[4];
            // A button without a rect transform has no centre to shrink about; its graphics keep
            // their full size.
            if (auto* brt = dynamic_cast<const RectTransform*>(b->transform())) {
                brt->GetWorldCorners(bc);
                const Vec2 mid = (bc[0] + bc[2]) * 0.5f;
                // Shrinks about the button's centre, not the graphic's own, so children keep their
                // relative places: with the centre at x = 100, a corner at 140 moves to 138.
                for (Vec2& p : c) p = mid + (p - mid) * kPressedScale;
                // Text takes its size from the transform, which the moved corners do not change,
                // so the factor is passed on as well.
                scale = kPressedScale;
            }
        }
        if (auto* image = dynamic_cast<const Image*>(g))
            DrawImage(r, *image, c);
        else if (auto* text = dynamic_cast<const Text*>(g))
            DrawText(r, *text, c, scale);
        else
            continue;
        // Counts graphics handed to a draw method, even one that returns early, as for a
        // transparent colour.
        ++drawn;
    }
    return drawn;
}

void UiPass::DrawImage(Renderer& r, const Image& image, const Vec2 corners[4]) {
    if (image.color.a <= 0) return;
    const Color32 tint = WorldView::ToColor32(image.color);
    const Sprite* sprite = image.sprite && *image.sprite ? image.sprite.get() : nullptr;
    Texture* tex = sprite ? sprite->texture().get() : nullptr;
    const SDL_FRect uv = sprite ? sprite->UvRect() : Renderer::kFullUv;
    Vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
    if (sprite && image.preserveAspect) FitAspect(corners, *sprite, c);
    const Material* mat = image.material.get();
    if (image.type != ImageType::Filled) {
        r.DrawQuad(tex, uv, ToQuad(c), tint, mat);
        return;
    }
    const float amount = Mathf::Clamp01(image.fillAmount);
    if (amount <= 0) return;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            r.FillProgress(tex, uv, ToQuad(c), tint, amount, false, mat);
            break;
        case FillMethod::Vertical: {
            Vec2 part[4];
            // Cuts rect and texture alike, so the picture is revealed from the bottom and not
            // squashed: at amount 0.25 the lower quarter of the rect shows the texture from 0.75
            // of its height down.
            SubCorners(c, 0, 0, 1, amount, part);
            const SDL_FRect puv{uv.x, uv.y + uv.h * (1 - amount), uv.w, uv.h * amount};
            r.DrawQuad(tex, puv, ToQuad(part), tint, mat);
            break;
        }
        case FillMethod::Radial360:
            DrawRadial(r, tex, uv, c, tint, amount);
            break;
    }
}

bool UiPass::TextLook(const Text& text, const Vec2 c[4], float scale, TextStyle& style,
                      SDL_FRect& box, float& outline) {
    // On false the outputs may be unset or half filled, so callers must not use them.
    if (text.text.empty() || text.color.a <= 0) return false;
    // Smallest upright box around the four corners, since a rotated rect has no fixed leftmost or
    // topmost one.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    // The absolute value keeps the size positive under a mirrored scale. Font size 40 at scale 0.5
    // gives 20, or 19 while pressed.
    const float k = std::fabs(text.transform()->lossyScale().y) * scale;
    style.fontPath = FontFile(text.font);
    style.size = int(std::lround(text.fontSize * k));
    if (style.size < 1) return false;
    style.color = WorldView::ToColor32(text.color);
    style.anchor = text.alignment;
    style.wrap = text.wrap;
    style.bestFit = text.bestFit;
    style.minSize = int(std::lround(text.minFontSize * k));
    style.maxLines = text.maxLines;
    // The box starts at its top edge on the y-down canvas: with a canvas 1000 high and y1 = 900,
    // the top is at 100.
    box = {x0, WorldView::CanvasSize().y - y1, x1 - x0, y1 - y0};
    outline = text.outlineColor.a > 0 ? text.outlineWidth * k : 0;
    return true;
}

std::optional<Renderer::TextBlock> UiPass::TextBlockOf(Renderer& r, const Text& text) {
    Vec2 c[4];
    TextStyle style;
    SDL_FRect box;
    float outline = 0;
    if (!Corners(text, c) || !TextLook(text, c, 1, style, box, outline)) return std::nullopt;
    return r.LayOutText(style, text.text, box);
}

void UiPass::DrawText(Renderer& r, const Text& text, const Vec2 c[4], float scale) {
    TextStyle style;
    SDL_FRect box;
    float ow = 0;
    if (!TextLook(text, c, scale, style, box, ow)) return;
    if (ow > 0) {
        TextStyle outline = style;
        outline.color = WorldView::ToColor32(text.outlineColor);
        // Eight copies at 45-degree steps, `ow` away from the text, drawn first so that the text
        // covers their middle. The box moves but keeps its size, so the lines break as in the text
        // itself.
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) * Mathf::PI / 4;
            const SDL_FRect moved{box.x + std::cos(a) * ow, box.y + std::sin(a) * ow, box.w, box.h};
            r.DrawText(outline, text.text, moved);
        }
    }
    r.DrawText(style, text.text, box);
}

}  // namespace pr
