/*
 * Draws pictures, meshes, lines, rectangles and text through an SDL renderer in canvas units,
 * which one uniform scale and a centred viewport map to output pixels. UpdateOutputSize sets up
 * that mapping at the start of a frame and again after pixels are read. Textured quads end in
 * Geometry or CopyRect, while text is laid out in output pixels and divided by the scale before
 * drawing. Blend mode is state held by SDL, so code that changes the renderer's blend mode puts
 * alpha blending back. BeginFrame comes first in a frame, as it resets clipping and statistics.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"

#include "platform/render/LineGeometry.h"
#include "platform/render/ShineGeometry.h"
#include "platform/render/TextFit.h"
#include "platform/render/TextLayout.h"

namespace pr {

namespace {

SDL_Color Sdl(Color32 c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

// Takes ownership of both pointers; the surface is null for a window. Rectangles and untextured
// geometry rely on the blend mode set here.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // A failed query counts as not software, which only switches off the CopyRect shortcut.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    UpdateOutputSize();
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, bool vsync,
                                                    std::string* error) {
    if (!window) {
        if (error) *error = "renderer: no window";
        return nullptr;
    }
    const Uint32 vs = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vs);
    // The fallback asks for no vsync, even when the caller wanted it.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        if (error) *error = std::string("renderer: cannot create (") + SDL_GetError() + ")";
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr));
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, std::string* error) {
    auto fail = [&](const char* what) {
        if (error)
            *error = std::string("offscreen renderer: ") + what + " (" + SDL_GetError() + ")";
        return nullptr;
    };
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return fail("bad size");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Texture::kPixelFormat);
    if (!s) return fail("cannot create surface");
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        // No Renderer object owns the surface yet, so it has to be freed by hand.
        SDL_FreeSurface(s);
        return fail("cannot create software renderer");
    }
    return std::unique_ptr<Renderer>(new Renderer(r, s));
}

Renderer::~Renderer() {
    text_.Clear();  // its GPU copies go while the renderer is alive
    // Bind hands this to textures together with renderer_, so it is dropped before the SDL
    // renderer it stands for is destroyed.
    alive_.reset();
    SDL_DestroyRenderer(renderer_);
    // Freed last, because the software renderer draws into it.
    if (surface_) SDL_FreeSurface(surface_);
}

std::string Renderer::backendName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    return std::string(info.name) + (offscreen() ? " (offscreen)" : "");
}

void Renderer::UpdateOutputSize() {
    int w = 0, h = 0;
    // A failed query or an empty output counts as 1 by 1, which keeps the scale above zero for the
    // many divisions by it.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) w = h = 1;
    const Vec2 canvas = Screen::fit().canvas;
    // Nothing to do while both output and canvas are unchanged. ReadOutputPixels zeroes outputW_
    // to get past this test.
    if (w == outputW_ && h == outputH_ && canvas.x == canvasW_ && canvas.y == canvasH_) return;
    outputW_ = w;
    outputH_ = h;
    canvasW_ = canvas.x;
    canvasH_ = canvas.y;
    // The screen's canvas fills an output of the screen's shape; an output of another shape
    // (a test's small renderer, a tool's sheet) shows it whole with bars on the longer side.
    scale_ = std::min(float(w) / canvasW_, float(h) / canvasH_);
    // A canvas of 1000 by 500 on an output of 800 by 600 has scale 0.8 and covers 800 by 400. The
    // small addition keeps a product just under a whole number from losing a pixel.
    const int vw = std::min(w, int(std::floor(canvasW_ * scale_ + 1e-3f)));
    const int vh = std::min(h, int(std::floor(canvasH_ * scale_ + 1e-3f)));
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, scale_, scale_);
    viewport_ = {0, 0, w, h};
    if (vw < w || vh < h) {
        // SDL takes the viewport in scaled units and truncates it to output pixels: aim at the
        // centred position and keep where it lands.
        const int sx = int(std::ceil((w - vw) / 2 / scale_ - 1e-4f));
        // In that example the bars are 100 pixels each, so sy is 100 / 0.8 = 125 units, which
        // lands on output pixel 100. The subtraction stops rounding noise from pushing the result
        // one unit up.
        const int sy = int(std::ceil((h - vh) / 2 / scale_ - 1e-4f));
        // One unit more each way, as the truncation may lose the last output pixel.
        const SDL_Rect v{sx, sy, int(std::ceil(canvasW_)) + 1, int(std::ceil(canvasH_)) + 1};
        SDL_RenderSetViewport(renderer_, &v);
        // Kept in output pixels, unlike v, which is in scaled units; OutputToReference and
        // ReadOutputPixels depend on this.
        viewport_ = {int(sx * scale_), int(sy * scale_), vw, vh};
    }
}

// Undoes the viewport offset, then the scale: with scale 0.8 and a top bar of 100, output point
// (400, 300) becomes (500, 250). Points on the bars fall outside the canvas.
SDL_FPoint Renderer::OutputToReference(SDL_FPoint p) const {
    return {(p.x - viewport_.x) / scale_, (p.y - viewport_.y) / scale_};
}

void Renderer::BeginFrame(Color32 clear) {
    UpdateOutputSize();
    stats_ = {};
    // Clips pushed and not popped in the last frame do not reach into this one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Only an output with bars needs this: SDL_RenderClear ignores the viewport and so paints the
    // bars black too.
    if (viewport_.w < outputW_ || viewport_.h < outputH_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Without blending the clear colour replaces what is there, alpha included, even when it is
    // translucent.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    // One pixel beyond the canvas each way: scaled edges round down, and the viewport clips.
    SDL_FRect all{-1, -1, canvasW_ + 2.0f, canvasH_ + 2.0f};
    SDL_RenderFillRectF(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// SDL queues drawing commands. A window shows them by presenting; an offscreen surface only needs
// the flush before its pixels are read.
void Renderer::Present() {
    if (offscreen())
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

SDL_Texture* Renderer::Bind(Texture& texture) {
    return texture.GpuTextureFor(renderer_, alive_);
}

void Renderer::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    // Indices come in threes, one triangle each; an empty list is not counted as a draw call.
    if (ni <= 0) return;
    SDL_RenderGeometry(renderer_, texture, v, nv, idx, ni);
    ++stats_.drawCalls;
    stats_.triangles += std::size_t(ni / 3);
}

void Renderer::DrawQuad(Texture* texture, const SDL_FRect& uv, const Quad& quad, Color32 tint,
                        const Material* material) {
    SDL_Texture* t = texture ? Bind(*texture) : nullptr;
    // A texture that cannot be bound draws nothing, whereas a null texture means a plain quad in
    // the tint colour.
    if (texture && !t) return;
    if (t) {
        // Blending is skipped only if neither the picture nor the tint lets anything through. The
        // mode is set on every call, as the texture may carry another one from its last use.
        const bool opaque = texture->opaque() && tint.a == 255;
        SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // CopyRect returns false when the quad does not qualify or the copy fails, and the
        // geometry below then draws it.
        if (software_ && CopyRect(t, *texture, uv, quad, tint)) {
            if (material && material->IsShine()) DrawShine(texture, uv, quad, tint, *material);
            return;
        }
    }
    const SDL_Color c = Sdl(tint);
    const auto& k = quad.corners;
    const SDL_Vertex v[4] = {{k[0], c, {uv.x, uv.y}},
                             {k[1], c, {uv.x + uv.w, uv.y}},
                             {k[2], c, {uv.x + uv.w, uv.y + uv.h}},
                             {k[3], c, {uv.x, uv.y + uv.h}}};
    // Two triangles share the diagonal from top-left to bottom-right.
    static constexpr int idx[6] = {0, 1, 2, 0, 2, 3};
    Geometry(t, v, 4, idx, 6);
    if (material && material->IsShine()) DrawShine(texture, uv, quad, tint, *material);
}

// SDL's software renderer fills rotated triangles pixel by pixel, several times slower than
// its rotate-and-blit with nearest sampling. On an unscaled output (where that blit needs no
// extra scaling pass) a quad that is a rotated or mirrored rectangle over whole source pixels
// takes that path; everything else stays geometry, which SDL turns into plain blits when
// axis-aligned.
bool Renderer::CopyRect(SDL_Texture* t, const Texture& tex, const SDL_FRect& uv, const Quad& q,
                        Color32 tint) {
    if (std::fabs(scale_ - 1.0f) > 1e-3f) return false;
    const auto& k = q.corners;
    const SDL_FPoint e1{k[1].x - k[0].x, k[1].y - k[0].y}, e2{k[3].x - k[0].x, k[3].y - k[0].y};
    const float w = std::hypot(e1.x, e1.y), h = std::hypot(e2.x, e2.y);
    // With y pointing down, the cross product is positive for an unmirrored quad: edges (10, 0)
    // and (0, 5) give 50, while the flipped (0, -5) gives -50.
    const float cross = e1.x * e2.y - e1.y * e2.x;
    // Only unmirrored quads count here, so an upright mirrored one still goes through the copy.
    const bool axisAligned = cross > 0 && std::fabs(e1.y) < 1e-4f && std::fabs(e2.x) < 1e-4f;
    if (axisAligned || w < 0.5f || h < 0.5f) return false;
    // The edges must meet at a right angle; the tolerance grows with the quad's area, so it is the
    // same angle at any size.
    if (std::fabs(e1.x * e2.x + e1.y * e2.y) > 1e-3f * w * h) return false;
    // The opposite side must equal e2, which rules out quads whose sides are not parallel.
    if (std::fabs(k[2].x - k[1].x - e2.x) > 0.01f || std::fabs(k[2].y - k[1].y - e2.y) > 0.01f)
        return false;
    // Texture coordinates become source pixels: on a 64 pixel wide texture a uv width of 0.5 is 32
    // and passes, while 0.51 is 32.64 and is refused.
    const float src[4] = {uv.x * tex.width(), uv.y * tex.height(), uv.w * tex.width(),
                          uv.h * tex.height()};
    for (float v : src)
        if (std::fabs(v - std::round(v)) > 1e-3f) return false;
    const SDL_Rect from{int(std::lround(src[0])), int(std::lround(src[1])),
                        int(std::lround(src[2])), int(std::lround(src[3]))};
    // A negative uv width or height, which would mirror the picture, stays with geometry.
    if (from.w <= 0 || from.h <= 0) return false;
    const double angle = std::atan2(e1.y, e1.x) * 180.0 / 3.14159265358979;
    // SDL turns the target about its centre, so the unturned rectangle is placed around the quad's
    // centre. With k[0] = (10, 0), e1 = (0, 10) and e2 = (-4, 0) the centre is (8, 5), the angle
    // 90 and the target (3, 3, 10, 4).
    const SDL_FRect to{k[0].x + (e1.x + e2.x) / 2 - w / 2, k[0].y + (e1.y + e2.y) / 2 - h / 2, w,
                       h};
    // Colour, alpha and blend are read when the copy is queued, the sampling when it runs, so
    // the copy is run at once and the texture's own sampling put back.
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);  // rotated copies have transparent corners
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    // The angle follows the top edge, so a mirrored quad differs only in the direction of its side
    // edge, which the vertical flip supplies.
    const int rc = SDL_RenderCopyExF(renderer_, t, &from, &to, angle, nullptr,
                                     cross < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(t, tex.scaleMode());
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    // A failed copy is not counted, because the caller then draws and counts the quad as geometry.
    if (rc == 0) {
        ++stats_.drawCalls;
        stats_.triangles += 2;
    }
    return rc == 0;
}

void Renderer::DrawSprite(const Sprite& sprite, const Quad& quad, Color32 tint,
                          const Material* material) {
    if (sprite) DrawQuad(sprite.texture().get(), sprite.UvRect(), quad, tint, material);
}

// Cuts the picture and the quad at the same fraction, so the picture is uncovered and not
// squeezed. An amount of 0.25 from the left keeps the first quarter of both; from the right, both
// start at 0.75.
void Renderer::FillProgress(Texture* texture, const SDL_FRect& uv, const Quad& quad, Color32 tint,
                            float amount, bool fromRight, const Material* material) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    if (a <= 0) return;
    auto k = quad.corners;  // TL, TR, BR, BL
    SDL_FRect part = uv;
    part.w = uv.w * a;
    if (fromRight) {
        part.x = uv.x + uv.w * (1 - a);
        // Top and bottom edges are cut separately, which also works for a turned quad.
        k[0] = Lerp(quad.corners[0], quad.corners[1], 1 - a);
        k[3] = Lerp(quad.corners[3], quad.corners[2], 1 - a);
    } else {
        k[1] = Lerp(quad.corners[0], quad.corners[1], a);
        k[2] = Lerp(quad.corners[3], quad.corners[2], a);
    }
    DrawQuad(texture, part, Quad{k}, tint, material);
}

void Renderer::DrawShine(Texture* texture, const SDL_FRect& uv, const Quad& quad, Color32 tint,
                         const Material& m) {
    // scratch_ is shared with DrawLine, so each use clears it and draws it before the other can
    // refill it.
    scratch_.Clear();
    // The tint's alpha dims the band too, so a picture fading out takes its shine along: 0.75 at
    // alpha 128 becomes about 0.38.
    const float intensity = m.GetFloat("_Intensity", 0.75f) * (tint.a / 255.0f);
    BuildShineBand(quad, uv, m.GetFloat("_Width"), m.GetFloat("_TimeController"), intensity,
                   scratch_);
    if (scratch_.empty()) return;
    // Masked by the picture's own alpha, so the band lights only its opaque parts.
    DrawMesh(texture ? &texture->ShineMask() : nullptr, scratch_, SDL_BLENDMODE_ADD);
}

void Renderer::DrawMesh(Texture* texture, const Mesh& mesh, SDL_BlendMode blend) {
    if (mesh.empty()) return;
    SDL_Texture* t = texture ? Bind(*texture) : nullptr;
    if (texture && !t) return;
    // SDL takes the blend mode from the texture if there is one, otherwise from the renderer's
    // draw state, so the matching one is set here and put back after the call.
    if (t)
        SDL_SetTextureBlendMode(t, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    Geometry(t, mesh.vertices.data(), int(mesh.vertices.size()), mesh.indices.data(),
             int(mesh.indices.size()));
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawLine(std::span<const SDL_FPoint> points, float width, Color32 color,
                        bool roundCaps) {
    scratch_.Clear();
    BuildLineMesh(points, width, color, roundCaps, scratch_);
    DrawMesh(nullptr, scratch_);
}

void Renderer::DrawRect(const SDL_FRect& rect, Color32 color, bool fill) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (fill) {
        SDL_RenderFillRectF(renderer_, &rect);
    } else {
        // Four bars inside the rectangle, at least one output pixel thick: SDL's own outline is
        // one reference pixel wide and drops out on smaller outputs.
        const float t = std::min({std::max(1.0f, 1.0f / scale_), rect.w / 2, rect.h / 2});
        // At scale 0.5 a bar is 2 units thick, one output pixel. The side bars stop short of the
        // top and bottom ones, so a translucent colour is not blended twice at the corners.
        const SDL_FRect bars[4] = {{rect.x, rect.y, rect.w, t},
                                   {rect.x, rect.y + rect.h - t, rect.w, t},
                                   {rect.x, rect.y + t, t, rect.h - 2 * t},
                                   {rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t}};
        SDL_RenderFillRectsF(renderer_, bars, 4);
    }
    ++stats_.drawCalls;
}

void Renderer::PushClipRect(const SDL_FRect& rect) {
    // Rounds outwards to whole units, so partly covered ones stay visible: x 0.5 with width 2
    // covers 0 to 3.
    SDL_Rect r{int(std::floor(rect.x)), int(std::floor(rect.y)),
               int(std::ceil(rect.x + rect.w)) - int(std::floor(rect.x)),
               int(std::ceil(rect.y + rect.h)) - int(std::floor(rect.y))};
    // The top of the stack already includes its parents, so intersecting with it alone is enough
    // and a nested clip can only shrink.
    if (!clips_.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        // Without an overlap an empty rectangle is still pushed, so each push keeps its matching
        // pop.
        if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = {0, 0, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    ApplyClip();
}

// Popping an empty stack is allowed and leaves clipping off.
void Renderer::PopClipRect() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = clips_.back();
    // SDL treats an empty clip rectangle as "no clipping"; clip to one offscreen pixel instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Fonts are fetched at their size in output pixels, so glyphs need no scaling when drawn: size 20
// at scale 0.8 uses 16 pixels.
Font* Renderer::FontFor(const TextStyle& style) {
    const int px = std::max(1, int(std::lround(style.size * scale_)));
    return fonts_.Get(style.fontPath, px, style.bold);
}

// The font and lines of a block in output pixels: at the style's size, or for a best-fit
// style at the size TextFit chooses for the box (remembered per text, style and box).
Renderer::Laid Renderer::Lay(const TextStyle& style, std::string_view utf8, float boxW,
                             float boxH) {
    // Zero stands for no wrapping.
    const int wrapAt = style.wrap && boxW > 0 ? int(boxW * scale_) : 0;
    // Best fit needs both box sides. MeasureText passes a height of 0, so it measures even a
    // best-fit style at its full size.
    if (!style.bestFit || boxW <= 0 || boxH <= 0) {
        Font* font = FontFor(style);
        if (!font) return {};
        return {font, TextLayout::Build(*font, utf8, wrapAt, style.lineSpacing)};
    }
    // TextFit calls this for sizes it tries; a font that cannot be had counts as an empty layout.
    auto measure = [&](int px, int wrap) {
        Font* f = fonts_.Get(style.fontPath, std::max(1, px), style.bold);
        return f ? TextLayout::Build(*f, utf8, wrap, style.lineSpacing) : TextLayout{};
    };
    // Box and scale are part of the key, so a resized output gets a new fit. The text comes last,
    // so separators inside it cannot be mistaken for later fields.
    std::string key = style.fontPath + (style.bold ? "|b|" : "|r|") + std::to_string(style.size) +
                      "|" + std::to_string(style.minSize) + "|" + std::to_string(style.maxLines) +
                      "|" + std::to_string(wrapAt) + "|" + std::to_string(int(boxH * scale_)) +
                      "|" + std::to_string(std::lround(scale_ * 1000)) + "|" + std::string(utf8);
    auto it = fits_.find(key);
    if (it == fits_.end()) {
        TextFit::Rule rule;
        rule.size = std::max(1, int(std::lround(style.size * scale_)));
        rule.minSize = int(std::lround(style.minSize * scale_));
        rule.maxLines = style.maxLines;
        rule.wrap = wrapAt > 0;
        rule.boxWidth = int(boxW * scale_);
        rule.boxHeight = int(boxH * scale_);
        const TextFit fit = TextFit::Choose(rule, measure);
        // A full cache is emptied as a whole, before the insertion, so the iterator used below
        // stays valid.
        if (fits_.size() > kMaxFits) fits_.clear();
        // Only the chosen size and wrap width are kept; the layout is built again on each call.
        it = fits_.emplace(std::move(key), std::make_pair(fit.size, fit.wrapWidth)).first;
    }
    Font* font = fonts_.Get(style.fontPath, std::max(1, it->second.first), style.bold);
    if (!font) return {};
    return {font, TextLayout::Build(*font, utf8, it->second.second, style.lineSpacing)};
}

SDL_FPoint Renderer::MeasureText(const TextStyle& style, std::string_view utf8, float maxWidth) {
    const Laid laid = Lay(style, utf8, maxWidth, 0);
    if (!laid.font) return {0, 0};
    // The layout is in output pixels; dividing by the scale returns canvas units.
    return {laid.layout.width / scale_, laid.layout.height / scale_};
}

Renderer::TextBlock Renderer::LayOutText(const TextStyle& style, std::string_view utf8,
                                         const SDL_FRect& box) {
    const Laid laid = Lay(style, utf8, box.w, box.h);
    if (!laid.font || utf8.empty()) return {};
    const SDL_FRect outBox{box.x * scale_, box.y * scale_, box.w * scale_, box.h * scale_};
    const TextLayout& l = laid.layout;
    // The block's left edge is that of its widest line.
    float left = 1e30f;
    // Centred or right-anchored lines start at different places, so every line is checked.
    for (std::size_t i = 0; i < l.lines.size(); ++i)
        left = std::min(left, l.LineOrigin(i, outBox, style.anchor).x);
    const SDL_FPoint top = l.LineOrigin(0, outBox, style.anchor);
    return {{left / scale_, top.y / scale_, l.width / scale_, l.height / scale_},
            int(l.lines.size()),
            laid.font->size() / scale_};
}

SDL_FPoint Renderer::DrawText(const TextStyle& style, std::string_view utf8, const SDL_FRect& box) {
    if (utf8.empty()) return {0, 0};
    const Laid laid = Lay(style, utf8, box.w, box.h);
    if (!laid.font) return {0, 0};
    Font* font = laid.font;
    const TextLayout& layout = laid.layout;
    // Laid out and placed in output pixels so glyphs land on whole pixels, unscaled.
    const SDL_FRect outBox{box.x * scale_, box.y * scale_, box.w * scale_, box.h * scale_};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // The line's picture already carries the style's colour, which is why it is drawn with a
        // white tint.
        auto tex = text_.Get(*font, layout.lines[i].text, style.color);
        // A line without a picture is skipped, but its height still counts in the returned size.
        if (!tex) continue;
        const SDL_FPoint o = layout.LineOrigin(i, outBox, style.anchor);
        // Rounded in output pixels and then divided, as SDL multiplies by the scale again: at 0.8
        // an origin of 33.4 becomes 33, is passed as 41.25 and lands on 33.
        const SDL_FRect r{std::round(o.x) / scale_, std::round(o.y) / scale_, tex->width() / scale_,
                          tex->height() / scale_};
        DrawQuad(tex.get(), kFullUv, Quad::FromRect(r), Color32::White());
    }
    return {layout.width / scale_, layout.height / scale_};
}

// Returns the canvas area in output pixels, without the bars around it.
RgbaImage Renderer::ReadOutputPixels() {
    RgbaImage img(viewport_.w, viewport_.h);
    // Read with the whole output as the viewport: SDL reads relative to the current one.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    const int rc = SDL_RenderReadPixels(renderer_, &viewport_, SDL_PIXELFORMAT_RGBA32,
                                        img.rgba.data(), viewport_.w * 4);
    // A real width is at least 1, so 0 forces UpdateOutputSize to set up scale and viewport again,
    // both of which were reset above for the read.
    outputW_ = 0;  // the next frame sets the scale and viewport again
    UpdateOutputSize();
    // After a failed read a new image is returned, so partly written pixels do not get out.
    if (rc != 0) return RgbaImage(viewport_.w, viewport_.h);
    return img;
}

// Gives the picture in canvas size whatever the output: 800 by 400 pixels read for a canvas of
// 1000 by 500 are enlarged. Equal sizes are returned without resampling.
RgbaImage Renderer::ReadPixels() {
    const int w = int(std::lround(canvasW_)), h = int(std::lround(canvasH_));
    RgbaImage img = ReadOutputPixels();
    if (img.width == w && img.height == h) return img;
    return img.Resized(w, h);
}

RgbaImage Renderer::ReadScreenPixels() {
    RgbaImage img = ReadOutputPixels();
    if (img.width == Screen::width() && img.height == Screen::height()) return img;
    return img.Resized(Screen::width(), Screen::height());
}

// Saves at the screen's size, which can differ from both the canvas and the output.
bool Renderer::SavePNG(const std::filesystem::path& file, std::string* error) {
    return ReadScreenPixels().SavePNG(file, error);
}

}  // namespace pr
