#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "game/GameSetup.h"
#include "platform/host/App.h"
#include "platform/host/ObjectPath.h"
#include "platform/host/WindowHost.h"
#include "platform/object/GameObject.h"
#include "platform/object/Module.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RectTransform.h"

namespace pr::test {
namespace {

// Plays the player's part through SDL's event queue, as a window's input arrives: once the
// level is up, the back key; once the quit popup is up, a mouse click on its Quit button.
// If the game has not quit long after that, it closes the window itself.
class QuitPlayer : public Module {
  public:
    QuitPlayer(int width, int height) : width_(width), height_(height) {}

    void EndFrame() override {
        ++frame;
        GameObject* level = FindByPath("//parentLevel");
        GameObject* popup = FindByPath("//popupQuit");
        if (stage_ == 0 && level && level->activeInHierarchy() && ++settle_ > 25) {
            PushKey(SDL_KEYDOWN);
            PushKey(SDL_KEYUP);
            stage_ = 1, settle_ = 0;
        } else if (stage_ == 1 && popup && popup->activeInHierarchy() && ++settle_ > 25) {
            PushButton(SDL_MOUSEBUTTONDOWN);
            stage_ = 2, settle_ = 0;
        } else if (stage_ == 2 && ++settle_ > 2) {
            PushButton(SDL_MOUSEBUTTONUP);
            stage_ = 3;
            clickFrame = frame;
        } else if (frame == kGiveUp) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            closedByTest = true;
        }
    }

    static constexpr long kGiveUp = 1500;
    long frame = 0;
    long clickFrame = -1;
    bool closedByTest = false;

  private:
    void PushKey(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }

    // The button's centre in window pixels: reference pixels (1080 x 1920, y up) scaled to
    // the window; the renderer's logical size maps them back.
    void PushButton(Uint32 type) {
        GameObject* button = FindByPath("//btnQuit");
        ASSERT_NE(button, nullptr);
        auto* rect = dynamic_cast<RectTransform*>(button->transform());
        ASSERT_NE(rect, nullptr);
        const Vec2 c = rect->WorldRect().center();
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(c.x * width_ / 1080.0f);
        e.button.y = static_cast<int>((1920.0f - c.y) * height_ / 1920.0f);
        e.button.windowID = GameWindowId();
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = e.button.windowID;
        motion.motion.x = e.button.x, motion.motion.y = e.button.y;
        SDL_PushEvent(&motion);
        SDL_PushEvent(&e);
    }

    // The renderer maps only the events of its own window.
    static Uint32 GameWindowId() {
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_GetWindowFromID(id)) return id;
        return 0;
    }

    int width_, height_;
    int stage_ = 0;
    int settle_ = 0;
};

TEST(WindowHost, TheQuitButtonEndsTheWindowRunAtThatFrame) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("pr-window-quit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    CommandLine cmd;
    cmd.dataDir = dir.string();
    GameConfig game = MakeGameConfig();
    QuitPlayer* player = nullptr;
    auto install = game.install;
    game.install = [&](World& world, const CommandLine& c) {
        if (install) install(world, c);
        player = world.AddModule(std::make_unique<QuitPlayer>(c.width, c.height));
    };
    App app(cmd, game);
    ASSERT_FALSE(app.Init());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(RunWindow(app), 0);
    EXPECT_FALSE(player->closedByTest) << "the game ran on after its Quit button";
    ASSERT_GT(player->clickFrame, 0) << "the quit popup never came up";
    // The frame that took the button's release is the last one.
    EXPECT_LE(player->frame - player->clickFrame, 1);
    EXPECT_TRUE(app.world().prefs().HasKey("time_play"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pr::test
