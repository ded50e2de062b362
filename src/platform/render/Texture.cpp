/*
 * Holds a picture in CPU rows and mirrors it into one GPU texture at a time. Pixel writes change
 * the CPU rows and grow dirty_; Apply() sends that rectangle on if a live GPU copy exists, while
 * GpuTextureFor() creates the copy and fills it whole. Both go through Upload(), which also keeps
 * opaque_ up to date. Apply() advances version_, by which ShineMask() tells that its derived
 * picture is stale, so direct row writes need MarkDirty() and then Apply() to show up.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pr {

namespace {

// Rounds up to whole 64-byte groups of 16 four-byte pixels: width 17 gives (17 + 15) / 16 * 16 =
// 32.
int RowStride(int width) {
    constexpr int perAlign = Texture::kRowAlignBytes / 4;
    return (width + perAlign - 1) / perAlign * perAlign;
}

// Bounding box of both, so it may cover untouched pixels: {2,3,1,1} and {5,1,1,1} give {2,1,4,3}.
// An empty `a` is dropped, or a cleared dirty_ would drag the box to (0, 0); `b` is not checked
// and must be non-empty.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The pixels come from std::aligned_alloc, which pairs with free(), not delete[].
void Texture::AlignedFree::operator()(std::uint32_t* p) const {
    std::free(p);
}

Texture::Texture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), stride_(RowStride(width_)) {
    std::size_t bytes = std::size_t(stride_) * height_ * 4;
    // aligned_alloc wants a size that is a multiple of the alignment; the padded stride guarantees
    // it.
    pixels_.reset(static_cast<std::uint32_t*>(std::aligned_alloc(kRowAlignBytes, bytes)));
    std::memset(pixels_.get(), 0, bytes);
}

Texture::~Texture() {
    ReleaseGpu();
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
    SDL_Surface* argb = surface;
    if (surface->format->format != kPixelFormat) {
        argb = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
        if (!argb) return nullptr;
    }
    auto tex = std::make_unique<Texture>(argb->w, argb->h);
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Row by row, because the surface's pitch and this texture's padded stride can differ.
        std::memcpy(tex->Row(y), static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch,
                    std::size_t(argb->w) * 4);
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    // Frees just the converted copy; the surface passed in stays the caller's.
    if (argb != surface) SDL_FreeSurface(argb);
    return tex;
}

std::unique_ptr<Texture> Texture::Clone() const {
    auto copy = std::make_unique<Texture>(width_, height_);
    // Equal widths give equal strides, so one block copy, padding included, is enough.
    std::memcpy(copy->pixels_.get(), pixels_.get(), std::size_t(stride_) * height_ * 4);
    copy->scaleMode_ = scaleMode_;
    return copy;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32::Clear();
    return Color32::FromArgb(Row(y)[x]);
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = c.ToArgb();
    dirty_ = Union(dirty_, {x, y, 1, 1});
}

std::vector<ColorF> Texture::GetPixels(RowOrder order) const {
    std::vector<ColorF> out(std::size_t(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // The array index runs from 0 either way and only the row is mirrored: with height 4,
        // BottomUp fills the first output row from row 3.
        const std::uint32_t* row = Row(order == RowOrder::TopDown ? y : height_ - 1 - y);
        ColorF* dst = out.data() + std::size_t(y) * width_;
        for (int x = 0; x < width_; ++x) dst[x] = ColorF::From32(Color32::FromArgb(row[x]));
    }
    return out;
}

bool Texture::SetPixels(std::span<const ColorF> colors, RowOrder order) {
    if (colors.size() != std::size_t(width_) * height_) return false;
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* row = Row(order == RowOrder::TopDown ? y : height_ - 1 - y);
        const ColorF* src = colors.data() + std::size_t(y) * width_;
        for (int x = 0; x < width_; ++x) row[x] = src[x].To32().ToArgb();
    }
    MarkAllDirty();
    return true;
}

void Texture::Fill(Color32 c) {
    const std::uint32_t p = c.ToArgb();
    for (int y = 0; y < height_; ++y) std::fill_n(Row(y), width_, p);
    MarkAllDirty();
}

void Texture::MarkDirty(const SDL_Rect& rect) {
    SDL_Rect bounds{0, 0, width_, height_}, clipped;
    // A rectangle wholly outside, or an empty one, leaves dirty_ as it was.
    if (!SDL_IntersectRect(&rect, &bounds, &clipped)) return;
    dirty_ = Union(dirty_, clipped);
}

void Texture::Apply(bool wholeTexture) {
    if (wholeTexture) MarkAllDirty();
    if (dirty_.w > 0 && dirty_.h > 0 && hasGpuTexture()) Upload(dirty_);
    // Dropping the area without a GPU copy loses nothing, since creating one uploads the whole
    // picture. The version advances even when nothing was dirty.
    dirty_ = {0, 0, 0, 0};
    ++version_;
}

void Texture::SetScaleMode(SDL_ScaleMode mode) {
    scaleMode_ = mode;
    if (hasGpuTexture()) SDL_SetTextureScaleMode(gpu_.texture, mode);
}

bool Texture::hasGpuTexture() const {
    // Once the renderer is gone the texture pointer dangles though it is not null, so the weak
    // pointer decides.
    return gpu_.texture && !gpu_.rendererAlive.expired();
}

bool Texture::RectOpaque(const SDL_Rect& rect) const {
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const std::uint32_t* row = Row(y) + rect.x;
        // ANDing keeps a top-byte bit only if each pixel in the row has it, and the start value
        // masks out colour. One pixel with alpha 0x80 leaves 0x80000000, which is below
        // 0xFF000000.
        std::uint32_t all = 0xFF000000u;
        for (int x = 0; x < rect.w; ++x) all &= row[x];
        if (all < 0xFF000000u) return false;
    }
    return true;
}

void Texture::Upload(const SDL_Rect& rect) {
    // A partial upload can only take opacity away; a whole one decides afresh.
    const bool whole = rect.w == width_ && rect.h == height_;
    if (whole || opaque_) opaque_ = RectOpaque(rect);
    // Points at the rectangle's first pixel; the full row pitch lets SDL step over the rest of
    // each row.
    const void* first = Row(rect.y) + rect.x;
    if (SDL_UpdateTexture(gpu_.texture, &rect, first, pitchBytes()) == 0)
        bytesUploaded_ += std::uint64_t(rect.w) * rect.h * 4;
}

SDL_Texture* Texture::GpuTextureFor(SDL_Renderer* renderer,
                                    const std::shared_ptr<const void>& alive) {
    // An existing copy is returned without looking at dirty_. A different renderer replaces the
    // copy, so alternating between two recreates and uploads it each time.
    if (hasGpuTexture() && gpu_.renderer == renderer) return gpu_.texture;
    ReleaseGpu();
    SDL_Texture* t =
        SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, scaleMode_);
    // Must be set before Upload(), which writes to gpu_.texture.
    gpu_ = {t, renderer, alive};
    Upload({0, 0, width_, height_});
    dirty_ = {0, 0, 0, 0};
    return t;
}

void Texture::ReleaseGpu() {
    // A dead renderer has already destroyed its textures; only a live one's are freed here.
    if (hasGpuTexture()) SDL_DestroyTexture(gpu_.texture);
    gpu_ = {};
}

Texture& Texture::ShineMask() {
    if (!mask_ || maskVersion_ != version_ || mask_->width_ != width_) {
        if (!mask_) mask_ = std::make_unique<Texture>(width_, height_);
        for (int y = 0; y < height_; ++y) {
            const std::uint32_t* src = Row(y);
            std::uint32_t* dst = mask_->Row(y);
            // Keeps alpha and turns colour white: 0x80123456 becomes 0x80FFFFFF.
            for (int x = 0; x < width_; ++x) dst[x] = (src[x] & 0xFF000000u) | 0x00FFFFFFu;
        }
        mask_->scaleMode_ = scaleMode_;
        // Row() writes bypass dirty_, so the whole mask is marked and sent.
        mask_->Apply(true);
        maskVersion_ = version_;
    }
    return *mask_;
}

}  // namespace pr
