#pragma once
// A picture kept on the CPU in the renderer's own pixel format, uploaded to the GPU on demand.
//
// Pixels are ARGB8888 words (SDL_PIXELFORMAT_ARGB8888, the native format of SDL's software and
// OpenGL renderers), rows top to bottom, each row padded to a 64-byte boundary, so a GPU update
// is a straight copy of rows. Writes through SetPixel/SetPixels grow the dirty rectangle;
// writes through Row()/Pixels() must call MarkDirty themselves. Apply() uploads the dirty
// rectangle only. A texture needs no renderer: pixel access works headless, and the GPU copy
// is created the first time a Renderer draws it.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/ColorF.h"

namespace pr {

class Renderer;

class Texture {
  public:
    static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
    static constexpr int kRowAlignBytes = 64;

    // Order of whole-picture pixel arrays: TopDown is memory order; BottomUp starts with the
    // bottom row (pixel (x, y) at x + y * width with y growing upwards).
    enum class RowOrder { TopDown, BottomUp };

    // A width × height texture of transparent black; sizes below 1 become 1.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Copies a surface of any format; nullptr when the surface cannot be converted.
    static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A private copy of the pixels (not of the GPU copy, which the clone creates lazily).
    std::unique_ptr<Texture> Clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    // Row stride in pixels (≥ width).
    int stride() const { return stride_; }
    int pitchBytes() const { return stride_ * 4; }

    // Coordinates count from the top-left pixel. Reads outside give Clear; writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    ColorF GetPixelF(int x, int y) const { return ColorF::From32(GetPixel(x, y)); }
    void SetPixelF(int x, int y, ColorF c) { SetPixel(x, y, c.To32()); }

    // Whole picture as width × height colours; SetPixels ignores a span of the wrong size.
    std::vector<ColorF> GetPixels(RowOrder order = RowOrder::TopDown) const;
    bool SetPixels(std::span<const ColorF> colors, RowOrder order = RowOrder::TopDown);
    void Fill(Color32 c);

    std::uint32_t* Row(int y) { return pixels_.get() + std::size_t(y) * stride_; }
    const std::uint32_t* Row(int y) const { return pixels_.get() + std::size_t(y) * stride_; }
    const std::uint32_t* Pixels() const { return pixels_.get(); }

    // Adds a rectangle (clipped to the texture) to the area the next Apply() uploads.
    void MarkDirty(const SDL_Rect& rect);
    void MarkAllDirty() { MarkDirty({0, 0, width_, height_}); }
    // Empty (w == 0) when nothing changed since the last Apply().
    const SDL_Rect& dirtyRect() const { return dirty_; }

    // Uploads the dirty rectangle (or everything) to the GPU copy, if one exists; without one
    // the first draw uploads the whole picture. Clears the dirty rectangle either way.
    void Apply(bool wholeTexture = false);
    // Bytes handed to the GPU since creation (creation uploads count too).
    std::uint64_t bytesUploaded() const { return bytesUploaded_; }
    // Bumped by every Apply(), so derived data (the shine mask) knows when to rebuild.
    std::uint64_t version() const { return version_; }

    // Every pixel of the GPU copy is fully opaque, as last seen by an upload (false before
    // the first). Opaque pictures are drawn without blending.
    bool opaque() const { return opaque_; }

    void SetScaleMode(SDL_ScaleMode mode);
    SDL_ScaleMode scaleMode() const { return scaleMode_; }
    bool hasGpuTexture() const;

  private:
    friend class Renderer;
    struct AlignedFree {
        void operator()(std::uint32_t* p) const;
    };
    struct GpuCopy {
        SDL_Texture* texture = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::weak_ptr<const void> rendererAlive;  // expires when that renderer is destroyed
    };

    // The GPU copy for `renderer`, created and filled on first use; nullptr on failure.
    SDL_Texture* GpuTextureFor(SDL_Renderer* renderer, const std::shared_ptr<const void>& alive);
    void ReleaseGpu();
    void Upload(const SDL_Rect& rect);
    bool RectOpaque(const SDL_Rect& rect) const;
    // White pixels carrying this texture's alpha: what the shine band is masked with.
    Texture& ShineMask();

    int width_;
    int height_;
    int stride_;
    std::unique_ptr<std::uint32_t[], AlignedFree> pixels_;
    SDL_Rect dirty_{0, 0, 0, 0};
    std::uint64_t bytesUploaded_ = 0;
    std::uint64_t version_ = 0;
    bool opaque_ = false;
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
    GpuCopy gpu_;
    std::unique_ptr<Texture> mask_;
    std::uint64_t maskVersion_ = 0;
};

}  // namespace pr
