#pragma once
// The drawing back end over SDL_Renderer, on a window or offscreen (a software renderer on a
// surface, which needs no display and works with SDL_VIDEODRIVER=dummy).
//
// Callers draw in canvas units: the screen's canvas (Screen::fit(), at least 1080 × 1920 and
// of the screen's shape), origin top-left, y down, geometry already transformed to the screen.
// The canvas is scaled to the output keeping its aspect; an output of the screen's shape is
// filled edge to edge, another one gets black bars on its longer side. OutputToReference maps
// output pixels (a window's mouse, once scaled from window points) to canvas units.
// Textures get their GPU copy on first draw; text is rendered at the output's pixel size and
// cached.
#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/FontCache.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Quad.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"
#include "platform/render/Texture.h"

namespace pr {

class Renderer {
  public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    static constexpr SDL_FRect kFullUv{0, 0, 1, 1};

    struct FrameStats {
        std::size_t drawCalls = 0;
        std::size_t triangles = 0;
    };

    // nullptr and a reason in `error` on failure. The window must outlive the renderer.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, bool vsync,
                                                     std::string* error);
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* native() const { return renderer_; }
    bool offscreen() const { return surface_ != nullptr; }
    std::string backendName() const;
    int outputWidth() const { return outputW_; }
    int outputHeight() const { return outputH_; }
    // The canvas on the output, in output pixels (the rest is bars).
    const SDL_Rect& viewport() const { return viewport_; }
    float canvasWidth() const { return canvasW_; }
    float canvasHeight() const { return canvasH_; }
    // Output pixels per canvas unit.
    float outputScale() const { return scale_; }
    SDL_FPoint OutputToReference(SDL_FPoint outputPixel) const;

    // Clears bars to black and the canvas to `clear`; rereads the window's output size.
    void BeginFrame(Color32 clear = Color32::Black());
    // Shows the frame (window) or finishes it (offscreen).
    void Present();
    const FrameStats& frameStats() const { return stats_; }

    // `uv` is the source rectangle in normalised texture coordinates (v down); a null texture
    // draws the tint as a flat colour. A "Shine" material adds its light band on top.
    void DrawQuad(Texture* texture, const SDL_FRect& uv, const Quad& quad, Color32 tint,
                  const Material* material = nullptr);
    void DrawSprite(const Sprite& sprite, const Quad& quad, Color32 tint,
                    const Material* material = nullptr);
    // A picture revealed horizontally: `amount` (0..1) of it from the left, or from the right.
    void FillProgress(Texture* texture, const SDL_FRect& uv, const Quad& quad, Color32 tint,
                      float amount, bool fromRight = false, const Material* material = nullptr);
    void DrawLine(std::span<const SDL_FPoint> points, float width, Color32 color,
                  bool roundCaps = true);
    void DrawRect(const SDL_FRect& rect, Color32 color, bool fill = true);
    void DrawMesh(Texture* texture, const Mesh& mesh, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // Nested clip rectangles in reference pixels; each push intersects with the current one.
    void PushClipRect(const SDL_FRect& rect);
    void PopClipRect();

    // Draws text laid out in `box` by the style; returns the block's size in canvas units.
    SDL_FPoint DrawText(const TextStyle& style, std::string_view utf8, const SDL_FRect& box);
    // A best-fit style is measured at its largest size (no box height to fit).
    SDL_FPoint MeasureText(const TextStyle& style, std::string_view utf8, float maxWidth);
    // Where DrawText puts the block in `box`: its rectangle in canvas units (lines as wide as
    // they are, all lines tall), how many lines and at which size.
    struct TextBlock {
        SDL_FRect rect{0, 0, 0, 0};
        int lines = 0;
        float size = 0;
    };
    TextBlock LayOutText(const TextStyle& style, std::string_view utf8, const SDL_FRect& box);

    // The canvas of the frame being drawn (read it before Present() on a window), resampled to
    // the canvas size in canvas units if the output is another size.
    RgbaImage ReadPixels();
    // The canvas as the output shows it, one pixel per output pixel.
    RgbaImage ReadOutputPixels();
    // The canvas at the screen's size in pixels (Screen): the output's pixels when the output
    // is the screen, as in both hosts.
    RgbaImage ReadScreenPixels();
    // Writes ReadScreenPixels() as PNG.
    bool SavePNG(const std::filesystem::path& file, std::string* error = nullptr);

    FontCache& fonts() { return fonts_; }
    TextCache& textCache() { return text_; }

  private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* Bind(Texture& texture);
    bool CopyRect(SDL_Texture* t, const Texture& tex, const SDL_FRect& uv, const Quad& quad,
                  Color32 tint);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* v, int nv, const int* idx, int ni);
    void DrawShine(Texture* texture, const SDL_FRect& uv, const Quad& quad, Color32 tint,
                   const Material& material);
    void UpdateOutputSize();
    void ApplyClip();
    Font* FontFor(const TextStyle& style);
    struct Laid {
        Font* font = nullptr;
        TextLayout layout;
    };
    Laid Lay(const TextStyle& style, std::string_view utf8, float boxW, float boxH);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // offscreen target, owned
    bool software_ = false;
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    int outputW_ = 0;
    int outputH_ = 0;
    float canvasW_ = 0, canvasH_ = 0;
    SDL_Rect viewport_{0, 0, 0, 0};
    float scale_ = 1;
    std::vector<SDL_Rect> clips_;
    FontCache fonts_;
    TextCache text_;
    static constexpr std::size_t kMaxFits = 1024;
    std::unordered_map<std::string, std::pair<int, int>> fits_;  // best-fit size and wrap width
    Mesh scratch_;
    FrameStats stats_;
};

}  // namespace pr
