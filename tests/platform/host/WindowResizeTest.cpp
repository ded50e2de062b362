#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/GameSetup.h"
#include "platform/host/App.h"
#include "platform/host/ObjectPath.h"
#include "platform/host/WindowHost.h"
#include "platform/object/GameObject.h"
#include "platform/object/Module.h"
#include "platform/object/World.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace pr::test {
namespace {

// Lines in from one edge in which every pixel is black.
int BlackLines(const RgbaImage& img, bool rows) {
    const int lines = rows ? img.height : img.width, length = rows ? img.width : img.height;
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < length; ++j) {
            const Color32 c = rows ? img.At(j, i) : img.At(i, j);
            if (c.r > 8 || c.g > 8 || c.b > 8) return i;
        }
    return lines;
}

// One drawn frame as it is about to be shown.
struct Shown {
    int width = 0, height = 0;  // the output
    int screenWidth = 0, screenHeight = 0;
    int barRows = 0, barColumns = 0;
    float topBarTop = 0, canvasTop = 0;  // the top bar's upper edge, the canvas's
};

// Once the level is up, the window is made taller between two frames, as a player drags its
// edge. Every drawn frame is read back as it is shown; `atResize` is the last one drawn by the
// time the resize call returns, `next` the next frame's.
class Resizer : public Module {
  public:
    void EndFrame() override {
        ++frame_;
        GameObject* level = FindByPath("//parentLevel");
        if (!resized_ && level && level->activeInHierarchy() && ++settle_ > 20) {
            resized_ = true;
            for (Uint32 id = 1; id < 64; ++id)
                if (SDL_Window* w = SDL_GetWindowFromID(id)) SDL_SetWindowSize(w, 540, 1200);
            atResize = last_;
            resizeFrame_ = frame_;
        } else if (resized_ && frame_ > resizeFrame_) {
            next = last_;
            Quit();
        } else if (frame_ > 1500) {
            Quit();
        }
    }
    void Watch(Renderer& r) {
        const RgbaImage img = r.ReadOutputPixels();
        Shown s{img.width,
                img.height,
                Screen::width(),
                Screen::height(),
                BlackLines(img, true),
                BlackLines(img, false)};
        if (GameObject* bar = FindByPath("//TopBar"))
            if (auto* rt = dynamic_cast<RectTransform*>(bar->transform()))
                s.topBarTop = rt->WorldRect().y + rt->WorldRect().height;
        s.canvasTop = Screen::fit().canvas.y;
        last_ = s;
    }

    std::optional<Shown> atResize, next;

  private:
    static void Quit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
    std::optional<Shown> last_;
    bool resized_ = false;
    long frame_ = 0, resizeFrame_ = 0;
    int settle_ = 0;
};

void ExpectFilledAt(const Shown& s, int width, int height) {
    EXPECT_EQ(s.width, width);
    EXPECT_EQ(s.height, height);
    EXPECT_EQ(s.screenWidth, width);
    EXPECT_EQ(s.screenHeight, height);
    EXPECT_EQ(s.barRows, 0) << "black bars above the picture";
    EXPECT_EQ(s.barColumns, 0) << "black bars beside the picture";
    EXPECT_NEAR(s.topBarTop, s.canvasTop, 0.5f) << "the UI is laid out for another screen";
}

// The resize event itself lays the screen out again and draws it at the new size: the frame
// shown after a resize is never the old layout in a letterbox.
TEST(WindowHost, AResizedWindowIsDrawnAtItsNewSizeAsTheResizeArrives) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("pr-window-resize-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    CommandLine cmd;
    cmd.dataDir = dir.string();
    cmd.width = 540, cmd.height = 960;
    GameConfig game = MakeGameConfig();
    Resizer* resizer = nullptr;
    auto install = game.install;
    game.install = [&](World& world, const CommandLine& c) {
        if (install) install(world, c);
        resizer = world.AddModule(std::make_unique<Resizer>());
        if (auto* render = world.GetModule<RenderModule>())
            render->AddOverlay([&resizer](Renderer& r) { resizer->Watch(r); });
    };
    App app(cmd, game);
    ASSERT_FALSE(app.Init());
    ASSERT_NE(resizer, nullptr);
    EXPECT_EQ(RunWindow(app), 0);
    ASSERT_TRUE(resizer->atResize && resizer->next) << "the level never came up";
    ExpectFilledAt(*resizer->atResize, 540, 1200);
    ExpectFilledAt(*resizer->next, 540, 1200);
    std::filesystem::remove_all(dir);
    Screen::ResetResolution();
}

}  // namespace
}  // namespace pr::test
