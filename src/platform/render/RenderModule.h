#pragma once
// Draws the frame: the main camera's background, the world's renderers (WorldPass), the UI
// (UiPass), then the simulated services' overlays and any added overlays.
//
// The window host attaches its renderer and the frame is drawn and shown every frame.
// Without one (headless) nothing is drawn until a picture is asked for: RenderNow() draws the
// current state once into an offscreen renderer of the screen's size (Screen, made again when
// the screen changes) unless SetOffscreenSize fixes another, and Capture() saves that picture
// as PNG at that size.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Module.h"
#include "platform/render/WorldPass.h"

namespace pr {

class Renderer;
class World;

class RenderModule : public Module {
  public:
    struct Stats {
        int worldItems = 0;
        int uiGraphics = 0;
    };

    explicit RenderModule(World& world);
    ~RenderModule() override;

    // The current world's module; nullptr when it has none.
    static RenderModule* current();

    // Draws into this renderer every frame and presents it; nullptr detaches. Not owned.
    void AttachRenderer(Renderer* renderer) { attached_ = renderer; }
    Renderer* attachedRenderer() const { return attached_; }
    // Takes effect when the offscreen renderer is next made.
    void SetOffscreenSize(int width, int height);

    void Render() override;

    // Draws the current state once (into the attached renderer, else offscreen) without
    // presenting it; read it with ReadPixels(). nullptr, and why in `error`, when no renderer
    // can be made.
    Renderer* RenderNow(std::string* error = nullptr);
    // RenderNow, then writes the picture (the output's size) as PNG; nullopt on success.
    std::optional<std::string> Capture(const std::filesystem::path& file);

    // Drawn after the services' overlays, in the order added, in canvas pixels.
    void AddOverlay(std::function<void(Renderer&)> overlay);

    // One whole frame into `renderer`, from BeginFrame to the overlays (no Present).
    void Draw(Renderer& renderer);
    const Stats& lastStats() const { return stats_; }

  private:
    World& world_;
    Renderer* attached_ = nullptr;
    std::unique_ptr<Renderer> offscreen_;
    int offscreenW_ = 0, offscreenH_ = 0;  // 0: the screen's size
    std::vector<std::function<void(Renderer&)>> overlays_;
    WorldPass worldPass_;
    Stats stats_;
};

}  // namespace pr
