// The gameplay screen's top rows on every screen shape, through the real scenes: the top bar
// and the question stay inside the safe area and apart, and the settings card, slid away,
// shows nowhere on the screen, however deep the notch it hides behind; slid out, it is on the
// screen whole.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "gameplay/GamePlayManager.h"
#include "platform/host/ObjectPath.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace pr {

namespace {

using namespace std::chrono_literals;

// One screen to try: its size and the insets that its notch and home bar take away. Empty insets
// make the whole screen safe.
struct Shape {
    const char* name;
    int width, height;
    SafeInsets insets;
};

// GoogleTest finds this through the type's namespace and uses it to show the parameter in
// messages. It must stay beside Shape to be found.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

const Shape kShapes[] = {
    {"9:16", 1080, 1920, {}},
    {"9:19.5 with a notch and a home bar", 1080, 2340, {0, 0, 132, 102}},
    {"9:19.5 with a deep notch", 1179, 2556, {0, 0, 177, 102}},
    {"9:19.5 with a notch deeper still", 1080, 2340, {0, 0, 220, 102}},
    {"9:20", 1080, 2400, {}},
    {"3:4", 1536, 2048, {}},
    {"a landscape window", 1920, 1080, {}},
};

// A missing object is reported as a failure, yet the caller gets an empty rectangle and goes on,
// so one run can name several missing paths. An ASSERT would not compile here, as it needs a
// function returning void.
Rect RectOf(const char* path) {
    GameObject* go = FindByPath(path);
    auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    EXPECT_TRUE(rt) << "no UI object " << path;
    return rt ? rt->WorldRect() : Rect{};
}

// Allows half a unit on each side for rounding: an edge 0.4 outside passes, one 0.6 outside fails.
bool Inside(const Rect& in, const Rect& box) {
    const float e = 0.5f;
    return in.x >= box.x - e && in.y >= box.y - e && in.x + in.width <= box.x + box.width + e &&
           in.y + in.height <= box.y + box.height + e;
}

// The comparisons are strict, so rectangles that share only an edge don't overlap: 0 to 100 and
// 100 to 200 pass as apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Fractions are cut off, so two rectangles that differ by less than a unit may read the same in a
// message.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
}

class GameplayLayout : public testing::TestWithParam<Shape> {
  protected:
    // The resolution is set before the game is built, so the scenes load for this shape from the
    // start.
    void SetUp() override {
        Screen::SetResolution(GetParam().width, GetParam().height);
        const SafeInsets& in = GetParam().insets;
        // The simulated device reports the safe area, as a phone does.
        const std::string sim = "{\"safeArea\": {\"left\": " + std::to_string(in.left) +
                                ", \"right\": " + std::to_string(in.right) +
                                ", \"top\": " + std::to_string(in.top) +
                                ", \"bottom\": " + std::to_string(in.bottom) + "}}";
        game = std::make_unique<test::GameWorld>(sim, "Splash");
        // Confirms that the insets arrived through the simulated device; otherwise every shape
        // would be tested without its notch.
        ASSERT_EQ(Screen::safeArea(), in);
        SceneManager& scenes = game->world().scenes();
        // The game starts at the splash screen and finds its own way to the gameplay scene. The
        // limit of 500 frames turns a stuck start into a failure instead of an endless loop.
        for (int i = 0; i < 500 && scenes.activeScene()->name() != "GamePlay"; ++i) game->Frame();
        ASSERT_EQ(scenes.activeScene()->name(), "GamePlay") << "the gameplay screen never came";
        game->Run(1s);
    }
    void TearDown() override {
        // The game goes first, while its resolution still holds. The resolution is static and
        // would otherwise carry over into later tests.
        game.reset();
        Screen::ResetResolution();
    }

    std::unique_ptr<test::GameWorld> game;
};

TEST_P(GameplayLayout, TheTopRowsStayInTheSafeAreaAndTheSettingsCardOnlyShowsWhenOut) {
    const ScreenFit& fit = Screen::fit();
    // The full canvas, with the strip behind the notch included. The hidden card is held against
    // this and not the safe area, because a card peeking out beside the notch would still be seen.
    const Rect screen{0, 0, fit.canvas.x, fit.canvas.y};
    const Rect quest = RectOf("//questPanel");
    // Each of these is compared with the safe area and the question, but not with the others in
    // the list.
    for (const char* path : {"//btnMenu", "//btnSetting", "//textLevel", "//btnHint"}) {
        const Rect r = RectOf(path);
        EXPECT_TRUE(Inside(r, fit.safe))
            << path << " " << Describe(r) << " leaves the safe area " << Describe(fit.safe);
        EXPECT_FALSE(Overlap(r, quest))
            << path << " " << Describe(r) << " meets the question " << Describe(quest);
    }
    EXPECT_TRUE(Inside(quest, fit.safe))
        << "the question " << Describe(quest) << " leaves the safe area " << Describe(fit.safe);

    const Rect away = RectOf("//settingAnimator");
    EXPECT_FALSE(Overlap(away, screen)) << "the slid-away settings card " << Describe(away)
                                        << " shows on the screen " << Describe(screen);
    // The same button toggles the card: this click brings it out and the later one sends it back.
    // Each is followed by half a second so that the slide has ended before the card is measured.
    GamePlayManager::Instance()->ClickButtonSetting();
    game->Run(0.5s);
    const Rect out = RectOf("//settingAnimator");
    // Once out, the card must clear the notch as well, so the stricter safe area applies.
    EXPECT_TRUE(Inside(out, fit.safe))
        << "the settings card " << Describe(out) << " is cut at the edge of " << Describe(fit.safe);
    GamePlayManager::Instance()->ClickButtonSetting();
    game->Run(0.5s);
    EXPECT_FALSE(Overlap(RectOf("//settingAnimator"), screen)) << "the card slid back in sight";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameplayLayout, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                             // Test names may hold only letters, digits and underscores, so "9:16"
                             // becomes "9_16". Two shapes whose names differ only in punctuation
                             // would clash.
                             std::string name;
                             // The cast to unsigned char below is needed because isalnum is
                             // undefined for negative char values.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace

}  // namespace pr
