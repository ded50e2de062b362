/*
 * Picks the renderer for a frame and runs the drawing passes over it in a fixed order. Render and
 * RenderNow both go through Draw, so a window and a captured picture are composed the same way.
 * The offscreen renderer is made on first need and reused until its size no longer fits.
 */
#include "platform/render/RenderModule.h"

#include <system_error>

#include "platform/render/Screen.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ServiceOverlay.h"
#include "platform/render/UiPass.h"
#include "platform/services/ServicesModule.h"

namespace pr {

RenderModule::RenderModule(World& world) : world_(world) {}

// Defined here, where Renderer is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
RenderModule::~RenderModule() = default;

RenderModule* RenderModule::current() {
    World* w = World::Current();
    return w ? w->GetModule<RenderModule>() : nullptr;
}

void RenderModule::SetOffscreenSize(int width, int height) {
    offscreenW_ = width;
    offscreenH_ = height;
    // Renderer pointers handed out by an earlier offscreen RenderNow become invalid here.
    offscreen_.reset();
}

void RenderModule::AddOverlay(std::function<void(Renderer&)> overlay) {
    // An empty function is dropped, as calling it in Draw would throw.
    if (overlay) overlays_.push_back(std::move(overlay));
}

void RenderModule::Render() {
    if (!attached_) return;
    Draw(*attached_);
    attached_->Present();
}

Renderer* RenderModule::RenderNow(std::string* error) {
    // An attached renderer wins, and the offscreen size is then ignored.
    Renderer* r = attached_;
    if (!r) {
        const int w = offscreenW_ > 0 ? offscreenW_ : Screen::width();
        const int h = offscreenH_ > 0 ? offscreenH_ : Screen::height();
        if (offscreen_ && (offscreen_->outputWidth() != w || offscreen_->outputHeight() != h))
            offscreen_.reset();
        // A failed attempt leaves the pointer null, so the next call tries again.
        if (!offscreen_) offscreen_ = Renderer::CreateOffscreen(w, h, error);
        r = offscreen_.get();
    }
    if (!r) return nullptr;
    Draw(*r);
    // Only the offscreen renderer is presented, which flushes its queued drawing into the surface;
    // an attached window does not show this extra frame.
    if (r == offscreen_.get()) r->Present();
    return r;
}

std::optional<std::string> RenderModule::Capture(const std::filesystem::path& file) {
    std::string error;
    // The frame is drawn before the path is checked, so lastStats() changes even when the path is
    // refused.
    Renderer* r = RenderNow(&error);
    if (!r) return "screenshot: " + error;
    // The file goes into a folder that exists: a mistyped folder is an error, not a new folder.
    std::error_code ec;
    // A bare name such as "shot.png" has no parent and means the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, ec))
        return "screenshot " + file.string() + ": the folder " + folder.string() +
               " does not exist";
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
        return "screenshot " + file.string() + ": not a regular file";
    if (!r->SavePNG(file, &error)) return "screenshot " + file.string() + ": " + error;
    return std::nullopt;
}

void RenderModule::Draw(Renderer& r) {
    const Camera* cam = Camera::main();
    Color32 clear = cam ? WorldView::ToColor32(cam->backgroundColor) : Color32::Black();
    clear.a = 255;  // the screen is opaque whatever the camera's alpha
    r.BeginFrame(clear);
    // Reset first, so a frame without a camera reports no world items.
    stats_ = {};
    // Without a camera nothing sees the world; the UI still draws.
    if (cam) {
        worldPass_.Collect(world_);
        worldPass_.Draw(r, WorldView::Of(*cam));
        stats_.worldItems = int(worldPass_.items().size());
    }
    stats_.uiGraphics = UiPass::Draw(r);
    if (auto* m = world_.GetModule<ServicesModule>()) ServiceOverlay::Draw(r, m->services());
    for (auto& overlay : overlays_) overlay(r);
}

}  // namespace pr
