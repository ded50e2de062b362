#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "platform/base/Debug.h"
#include "platform/host/App.h"
#include "platform/host/EventDelivery.h"
#include "platform/host/WindowInput.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScreenLayout.h"

namespace pr {

namespace {

constexpr double kMaxDt = 0.1;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

std::filesystem::path NextScreenshot(const std::filesystem::path& dir) {
    for (int n = 1;; ++n) {
        auto file = dir / ("screenshot-" + std::to_string(n) + ".png");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return file;
    }
}

class WindowLoop {
  public:
    WindowLoop(App& app, Renderer& renderer) : app_(app), renderer_(renderer) {}
    int Run();

  private:
    bool Pump();  // false once the window is closed
    void Handle(const SDL_Event& e);
    void Key(const SDL_Event& e, const InputEvent& ev);
    void Screenshot();
    void Pace(Uint64 frameStart);
    void FollowWindowSize();
    void RedrawResized();
    static int SDLCALL WatchResize(void* loop, SDL_Event* e);

    App& app_;
    Renderer& renderer_;
    WindowInput input_;
    bool closed_ = false;
    bool minimised_ = false;
    bool screenshot_ = false;
    Uint64 frames_ = 0;
    double workSeconds_ = 0;
};

void WindowLoop::Key(const SDL_Event& e, const InputEvent& ev) {
    const bool delivered = DeliverKey(app_, ev, e.key.repeat);
    if (delivered && ev.key == KeyCode::F12 && !e.key.repeat) screenshot_ = true;
}

void WindowLoop::Handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        closed_ = true;
    } else if (e.type == SDL_TEXTINPUT) {
        DeliverText(app_, e.text.text);
    } else if (e.type == SDL_WINDOWEVENT) {
        const bool hide = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
        const bool show = e.window.event == SDL_WINDOWEVENT_RESTORED;
        if ((hide && !minimised_) || (show && minimised_)) {
            minimised_ = hide;
            app_.Pause(hide);
        }
    } else if (auto ev = input_.Translate(e)) {
        if (ev->kind == InputEvent::Kind::Key)
            Key(e, *ev);
        else
            DeliverPointer(app_, *ev);
    }
}

bool WindowLoop::Pump() {
    SDL_Event e;
    // A minimised window sleeps on its events instead of drawing.
    if (minimised_ && SDL_WaitEventTimeout(&e, 100)) Handle(e);
    while (!closed_ && SDL_PollEvent(&e)) Handle(e);
    return !closed_;
}

void WindowLoop::Screenshot() {
    screenshot_ = false;
    auto* render = app_.world().GetModule<RenderModule>();
    if (!render) return;
    if (!app_.writesDataDir()) {
        Debug::Log("screenshot not taken: another copy of the game holds the data folder");
        return;
    }
    const auto file = NextScreenshot(app_.dataDir());
    if (auto err = render->Capture(file))
        Debug::LogError(*err);
    else
        Debug::Log("screenshot saved: " + file.string());
}

// The screen is the window's drawable, in pixels; the pointer maps through the same fit the
// renderer draws with. Checked every frame, so a live resize lays out again at once.
void WindowLoop::FollowWindowSize() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    if (SDL_GetRendererOutputSize(renderer_.native(), &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    SDL_GetWindowSize(SDL_RenderGetWindow(renderer_.native()), &ww, &wh);
    Screen::SetResolution(ow, oh);
    const ScreenFit& fit = Screen::fit();
    WindowToCanvas map;
    map.windowW = float(ww > 0 ? ww : ow);
    map.windowH = float(wh > 0 ? wh : oh);
    map.outputW = float(ow);
    map.outputH = float(oh);
    map.viewport = {0, 0, ow, oh};
    map.scale = fit.scale;
    input_.SetMapping(map);
}

// The window changed size: the screen follows, the UI is laid out for it and the picture is
// drawn again at once, without a game step, so the new size never shows the last frame's
// layout (or nothing) until the next paced frame; while a platform runs its own resize loop
// (no frame runs until the drag ends) this is what keeps the window drawn.
void WindowLoop::RedrawResized() {
    if (minimised_) return;
    FollowWindowSize();
    if (auto* layout = app_.world().GetModule<ScreenLayout>()) layout->Follow();
    if (auto* render = app_.world().GetModule<RenderModule>()) render->Render();
}

// SDL calls this as it posts each event, wherever that happens (inside the event pump, inside
// a platform's resize loop, inside a call that resizes the window).
int SDLCALL WindowLoop::WatchResize(void* loop, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        static_cast<WindowLoop*>(loop)->RedrawResized();
    return 0;
}

void WindowLoop::Pace(Uint64 frameStart) {
    const int fps = app_.world().time().targetFrameRate;
    const double period = 1.0 / (fps > 0 ? fps : 50);
    const double freq = double(SDL_GetPerformanceFrequency());
    const double spent = double(SDL_GetPerformanceCounter() - frameStart) / freq;
    workSeconds_ += spent;
    if (spent < period) SDL_Delay(Uint32((period - spent) * 1000));
}

int WindowLoop::Run() {
    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    FollowWindowSize();
    SDL_AddEventWatch(WatchResize, this);
    while (Pump() && !app_.quitRequested()) {
        FollowWindowSize();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(kMaxDt, double(now - last) / freq);
        last = now;
        if (minimised_) continue;
        app_.Frame(dt);
        ++frames_;
        if (screenshot_) Screenshot();
        Pace(now);
    }
    SDL_DelEventWatch(WatchResize, this);
    if (frames_ > 0)
        Debug::Log("window: " + std::to_string(frames_) + " frames, " +
                   std::to_string(workSeconds_ * 1000 / double(frames_)) +
                   " ms of work a frame on " + renderer_.backendName());
    return 0;
}

}  // namespace

int RunWindow(App& app) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "pocket-riddles: no display: run with --headless, or under xvfb-run ("
                  << SDL_GetError() << ")\n";
        return 2;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        Debug::LogWarning(std::string("window: no audio device (") + SDL_GetError() + ")");
    const CommandLine& cmd = app.commandLine();
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Pocket Riddles", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         cmd.width, cmd.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::cerr << "pocket-riddles: no display: run with --headless, or under xvfb-run ("
                  << SDL_GetError() << ")\n";
        return 2;
    }
    std::string error;
    auto renderer = Renderer::CreateForWindow(window.get(), false, &error);
    if (!renderer) {
        std::cerr << "pocket-riddles: " << error << "\n";
        return 2;
    }
    Debug::Log("window: " + std::to_string(cmd.width) + "x" + std::to_string(cmd.height) +
               ", renderer " + renderer->backendName() + ", output " +
               std::to_string(renderer->outputWidth()) + "x" +
               std::to_string(renderer->outputHeight()));
    auto* render = app.world().GetModule<RenderModule>();
    if (render) render->AttachRenderer(renderer.get());
    SDL_StartTextInput();
    const int code = WindowLoop(app, *renderer).Run();
    app.Quit();
    if (render) render->AttachRenderer(nullptr);
    return code;
}

}  // namespace pr
