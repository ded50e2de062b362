#include "platform/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/base/Debug.h"
#include "platform/host/App.h"
#include "platform/host/AutomationDriver.h"
#include "platform/host/EventDelivery.h"
#include "platform/host/ObjectPath.h"
#include "platform/host/WindowInput.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ServiceOverlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldView.h"
#include "platform/services/ServicesModule.h"
#include "platform/services/SimAdMediation.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/FrameStats.h"
#include "platform/web/WebCalls.h"

namespace pr {

namespace {

constexpr double kMaxDt = 0.1;
// Animation frames come a little early or late; a frame that is this close to due runs now.
constexpr double kFrameSlack = 0.002;
// Logs and analytics reach IndexedDB at least this often; a preference save goes at once.
constexpr double kDataSyncPeriod = 2.0;

// The game in the page: the browser calls Tick on each animation frame, and the game runs one
// frame whenever a 50th of a second (its target rate) has passed.
class WebLoop {
  public:
    WebLoop(std::unique_ptr<App> app, SDL_Window* window, std::unique_ptr<Renderer> renderer)
        : app_(std::move(app)), window_(window), renderer_(std::move(renderer)) {}

    void Tick();
    std::string RunScript(const std::string& text);
    void PageHidden(bool hidden);
    std::string Stats() const { return stats_.ToJson(); }
    enum class Space { Ui, World, Script };
    std::string Probe(double x, double y, Space space) const;
    std::string ProbeObject(const std::string& path) const;

  private:
    void Handle(const SDL_Event& e);
    void BackPresses();
    void FollowPageSize();
    void AfterFrames(double dt);
    void Close();
    double Period() const;

    std::unique_ptr<App> app_;
    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
    WindowInput input_;
    FrameStats stats_;
    double last_ = -1;
    double due_ = 0;
    double sinceFrame_ = 0;
    double sinceSync_ = 0;
    int storedSaves_ = 0;
    SafeInsets pageInsets_{-1, -1, -1, -1};
    bool firstFrame_ = true;
    bool hidden_ = false;
    bool closed_ = false;
};

WebLoop* loop = nullptr;

double Seconds() {
    return emscripten_get_now() / 1000.0;
}

double WebLoop::Period() const {
    const int fps = app_->world().time().targetFrameRate;
    return 1.0 / (fps > 0 ? fps : 50);
}

void WebLoop::Handle(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) {
        DeliverText(*app_, e.text.text);
    } else if (auto ev = input_.Translate(e)) {
        if (ev->kind == InputEvent::Kind::Key)
            DeliverKey(*app_, *ev, e.key.repeat);
        else
            DeliverPointer(*app_, *ev);
    }
}

// The phone's back button is a key like Escape: a test ad on screen takes it too.
void WebLoop::BackPresses() {
    for (int n = pr_web_take_back_presses(); n > 0; --n) {
        InputEvent e{InputEvent::Kind::Key, {}};
        e.key = KeyCode::Escape;
        DeliverKey(*app_, e, false);
    }
}

// The screen is the canvas's drawable, in device pixels, which the page keeps at the size of
// the whole viewport; the safe area is the page's env(safe-area-inset-*), in the same pixels.
// The page's insets are taken when they change, so a simulated safe area set by a script
// stays until the phone's own one changes (a rotation).
void WebLoop::FollowPageSize() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    if (SDL_GetRendererOutputSize(renderer_->native(), &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    SDL_GetWindowSize(window_, &ww, &wh);
    Screen::SetResolution(ow, oh);
    const float density = ww > 0 ? float(ow) / float(ww) : 1.0f;
    const SafeInsets insets{
        float(pr_web_safe_area(0)) * density, float(pr_web_safe_area(1)) * density,
        float(pr_web_safe_area(2)) * density, float(pr_web_safe_area(3)) * density};
    if (!(insets == pageInsets_)) {
        pageInsets_ = insets;
        Screen::SetSafeArea(insets);
    }
    WindowToCanvas map;
    map.windowW = float(ww > 0 ? ww : ow);
    map.windowH = float(wh > 0 ? wh : oh);
    map.outputW = float(ow);
    map.outputH = float(oh);
    map.viewport = {0, 0, ow, oh};
    map.scale = Screen::fit().scale;
    input_.SetMapping(map);
}

// A finished preference save goes to IndexedDB at once; the other data files follow within
// kDataSyncPeriod.
void WebLoop::AfterFrames(double dt) {
    sinceSync_ += dt;
    const int saves = app_->world().prefs().saveCount();
    if (saves != storedSaves_ || sinceSync_ >= kDataSyncPeriod) {
        storedSaves_ = saves;
        sinceSync_ = 0;
        pr_web_request_sync();
    }
    if (app_->quitRequested()) Close();
}

void WebLoop::Close() {
    if (closed_) return;
    closed_ = true;
    app_->Quit();
    pr_web_request_sync();
    emscripten_cancel_main_loop();
    if (auto* render = app_->world().GetModule<RenderModule>()) render->AttachRenderer(nullptr);
    pr_web_closed();
}

void WebLoop::Tick() {
    if (closed_) return;
    const double now = Seconds();
    const double dt = last_ < 0 ? 0 : now - last_;
    last_ = now;
    due_ += dt;
    sinceFrame_ += dt;
    FollowPageSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    BackPresses();
    // Held for an automation script, which starts from the game's first frame.
    if (pr_web_held()) {
        last_ = -1;
        return;
    }
    const double period = Period();
    if (!firstFrame_ && due_ + kFrameSlack < period) return;
    // Behind by more than a frame (a busy or hidden tab): start counting again from now.
    due_ = due_ > 2 * period ? 0 : due_ - period;
    const double frameDt = std::min(kMaxDt, firstFrame_ ? period : sinceFrame_);
    sinceFrame_ = 0;
    const double start = Seconds();
    app_->Frame(frameDt);
    stats_.Add((Seconds() - start) * 1000.0);
    if (firstFrame_) {
        firstFrame_ = false;
        pr_web_first_frame();
    }
    AfterFrames(frameDt);
}

std::string WebLoop::RunScript(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out, err;
    int code = 2;
    if (closed_) {
        err << "script: the game has quit\n";
    } else {
        // Script frames run as a headless run's do: as fast as they can, undrawn (a screenshot
        // command draws its own frame), test ads closing themselves when their time is up.
        auto* render = app_->world().GetModule<RenderModule>();
        if (render) render->AttachRenderer(nullptr);
        Services* services = GameServices();
        if (services) services->Ads().SetAutoClose(true);
        AutomationDriver driver(*app_, out, err);
        code = driver.Run(in);
        if (services && GameServices() == services) services->Ads().SetAutoClose(false);
        if (render && !app_->quitRequested()) render->AttachRenderer(renderer_.get());
    }
    nlohmann::json lines = nlohmann::json::array();
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    // The script's frames ran on the simulated clock; real time starts again from now.
    last_ = -1;
    due_ = 0;
    sinceFrame_ = 0;
    if (!closed_) AfterFrames(0);
    return nlohmann::json{{"exit", code}, {"out", lines}, {"err", err.str()}}.dump();
}

void WebLoop::PageHidden(bool hidden) {
    if (closed_ || hidden == hidden_) return;
    hidden_ = hidden;
    app_->Pause(hidden);
    last_ = -1;
    AfterFrames(0);
    pr_web_request_sync();
}

// Where a point of the game (UI pixels, origin bottom-left; world units through the main
// camera; or a script's reference pixels, origin top-left) is on the canvas, in its output
// pixels; where the game's pointer was at the start of its latest frame; and whether a test ad
// is up, with its close button's centre. The page turns output pixels into its own (CSS) pixels.
std::string WebLoop::Probe(double x, double y, Space space) const {
    auto toOutput = [this](Vec2 ui) {
        const SDL_FPoint c = WorldView::UiToCanvas(ui);
        const float s = renderer_->outputScale();
        const SDL_Rect& v = renderer_->viewport();
        return nlohmann::json::array({v.x + c.x * s, v.y + c.y * s});
    };
    Vec2 ui{static_cast<float>(x), static_cast<float>(y)};
    if (space == Space::Script) ui.y = Screen::fit().canvas.y - ui.y;
    if (space == Space::World) {
        const Vec3 p{static_cast<float>(x), static_cast<float>(y), 0};
        if (Camera* cam = Camera::main()) ui = cam->WorldToScreenPoint(p);
    }
    nlohmann::json j{{"point", toOutput(ui)},
                     {"pointer", toOutput(app_->world().input().pointerPosition())},
                     {"output", {renderer_->outputWidth(), renderer_->outputHeight()}},
                     {"frames", stats_.frames()}};
    Services* s = GameServices();
    j["ad"] = s && s->Ads().CurrentShownAd().has_value();
    if (j["ad"]) j["adClose"] = toOutput(ServiceOverlay::CloseButton().center());
    return j.dump();
}

// The point the automation's click presses on an object (its UI rectangle's centre, its sprite's
// centre, or its position), probed as above; {"found": false} when the path finds nothing.
std::string WebLoop::ProbeObject(const std::string& path) const {
    GameObject* go = FindByPath(path);
    if (!go) return R"({"found":false})";
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        const Vec2 c = rt->WorldRect().center();
        return Probe(c.x, c.y, Space::Ui);
    }
    if (auto* sr = go->GetComponent<SpriteRenderer>()) {
        const Vec2 c = sr->bounds().center();
        return Probe(c.x, c.y, Space::World);
    }
    const Vec3 p = go->transform()->position();
    return Probe(p.x, p.y, Space::World);
}

void TickLoop() {
    if (loop) loop->Tick();
}

}  // namespace

int StartWeb(std::unique_ptr<App> app) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "pocket-riddles: no canvas (" << SDL_GetError() << ")\n";
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // A 1×1 request: the page's style sizes the canvas, and SDL follows it on every resize.
    SDL_Window* window = SDL_CreateWindow("Pocket Riddles", 0, 0, 1, 1,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::cerr << "pocket-riddles: no canvas (" << SDL_GetError() << ")\n";
        return 2;
    }
    std::string error;
    auto renderer = Renderer::CreateForWindow(window, true, &error);
    if (!renderer) {
        std::cerr << "pocket-riddles: " << error << "\n";
        return 2;
    }
    Debug::Log("page: renderer " + renderer->backendName() + ", output " +
               std::to_string(renderer->outputWidth()) + "x" +
               std::to_string(renderer->outputHeight()));
    if (auto* render = app->world().GetModule<RenderModule>())
        render->AttachRenderer(renderer.get());
    SDL_StartTextInput();
    loop = new WebLoop(std::move(app), window, std::move(renderer));
    emscripten_set_main_loop(TickLoop, 0, 0);
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    return 0;
}

}  // namespace pr

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pr_web_run_script(const char* text) {
    static std::string result;
    result = pr::loop ? pr::loop->RunScript(text)
                      : R"({"exit":2,"out":[],"err":"script: the game has not started\n"})";
    return result.c_str();
}

EMSCRIPTEN_KEEPALIVE void pr_web_page_hidden(int hidden) {
    if (pr::loop) pr::loop->PageHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE const char* pr_web_probe(double x, double y, int space) {
    using Space = pr::WebLoop::Space;
    static std::string result;
    const Space s = space == 1 ? Space::World : space == 2 ? Space::Script : Space::Ui;
    result = pr::loop ? pr::loop->Probe(x, y, s) : "{}";
    return result.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pr_web_probe_object(const char* path) {
    static std::string result;
    result = pr::loop ? pr::loop->ProbeObject(path) : R"({"found":false})";
    return result.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pr_web_frame_stats() {
    static std::string result;
    result = pr::loop ? pr::loop->Stats() : "{}";
    return result.c_str();
}
}
