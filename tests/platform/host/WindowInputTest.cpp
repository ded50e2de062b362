/*
 * Feeds hand-made SDL events to the window's input translator and checks the input events that
 * come out. Positions go in with y down, as mouse coordinates or as finger fractions, and come out
 * on a 1080 x 1920 canvas with y up. An event the game should not see yields an empty result. The
 * translator remembers which fingers are down, so the order of the finger events matters, and it
 * works one to one with canvas pixels until a mapping is set.
 */
#include <gtest/gtest.h>

#include "platform/host/WindowInput.h"

namespace pr::test {
namespace {

using K = InputEvent::Kind;

// SDL_Event is a union, so only the member that belongs to the type is filled. For motion the
// button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

// Only y changes: 200 from the top becomes 1920 - 200 = 1720 from the bottom, and the bottom edge,
// 1920, becomes 0.
TEST(WindowInputTest, MouseCanvasPixelsBecomeReferencePixelsWithYUp) {
    WindowInput in;
    struct Case {
        SDL_Event e;
        K kind;
        Vec2 at;
    } cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), K::PointerDown, {100, 1720}},
        {Mouse(SDL_MOUSEMOTION, 540, 960), K::PointerMove, {540, 960}},
        {Mouse(SDL_MOUSEBUTTONUP, 0, 1920), K::PointerUp, {0, 0}},
    };
    for (const Case& c : cases) {
        auto ev = in.Translate(c.e);
        ASSERT_TRUE(ev);
        EXPECT_EQ(ev->kind, c.kind);
        EXPECT_EQ(ev->position, c.at);
    }
}

// SDL can also report a touch as a mouse event, marked with SDL_TOUCH_MOUSEID. Letting those
// through would deliver one touch twice.
TEST(WindowInputTest, OtherButtonsAndMouseEventsMadeFromTouchesAreDropped) {
    WindowInput in;
    EXPECT_FALSE(in.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(
        in.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(in.Translate(Mouse(SDL_MOUSEMOTION, 1, 1, 0, SDL_TOUCH_MOUSEID)));
}

TEST(WindowInputTest, FingersGetTheLowestFreeIdAndCanvasFractionsBecomePixels) {
    WindowInput in;
    // SDL's id 901 takes slot 0. Its position is 0.5 * 1080 = 540 across and (1 - 0.25) * 1920 =
    // 1440 up.
    auto a = in.Translate(Finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f));
    auto b = in.Translate(Finger(SDL_FINGERDOWN, 77, 0.0f, 1.0f));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->kind, K::TouchDown);
    EXPECT_EQ(a->finger, 0);
    EXPECT_EQ(a->position, (Vec2{540, 1440}));
    EXPECT_EQ(b->finger, 1);
    EXPECT_EQ(b->position, (Vec2{0, 0}));
    EXPECT_EQ(in.fingersDown(), 2);

    auto up = in.Translate(Finger(SDL_FINGERUP, 901, 0.5f, 0.5f));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, K::TouchUp);
    EXPECT_EQ(up->finger, 0);
    // Finger 77 keeps slot 1 although slot 0 is now free; ids do not shift while a finger is down.
    auto moved = in.Translate(Finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->finger, 1);
    EXPECT_EQ(moved->position, (Vec2{1080, 1920}));
    // The freed slot is reused, so a new first finger drives the pointer again.
    EXPECT_EQ(in.Translate(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f))->finger, 0);
    // A finger the window never saw go down does not move.
    EXPECT_FALSE(in.Translate(Finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f)));
}

TEST(WindowInputTest, KnownKeysBecomeKeyEventsAndRepeatsOnlyForBackspace) {
    WindowInput in;
    auto key = [&](SDL_Keycode k, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        auto ev = in.Translate(e);
        // A dropped event and an unknown key both read as None here.
        return ev ? ev->key : KeyCode::None;
    };
    EXPECT_EQ(key(SDLK_ESCAPE, false), KeyCode::Escape);
    EXPECT_EQ(key(SDLK_AC_BACK, false), KeyCode::Escape);
    EXPECT_EQ(key(SDLK_RETURN, false), KeyCode::Return);
    EXPECT_EQ(key(SDLK_KP_ENTER, false), KeyCode::Return);
    EXPECT_EQ(key(SDLK_F12, false), KeyCode::F12);
    EXPECT_EQ(key(SDLK_a, false), KeyCode::None);
    EXPECT_EQ(key(SDLK_ESCAPE, true), KeyCode::None);
    EXPECT_EQ(key(SDLK_BACKSPACE, true), KeyCode::Backspace);
}

// A 720 x 1280-point window on a 2x display showing a 1440 x 2560 drawable: points become
// output pixels, then canvas units through the screen's scale (4/3 pixels a unit).
TEST(WindowInputTest, PointsAndFingerFractionsMapThroughTheDrawableToTheCanvas) {
    WindowInput in;
    WindowToCanvas map;
    map.windowW = 720, map.windowH = 1280;
    map.outputW = 1440, map.outputH = 2560;
    map.viewport = {0, 0, 1440, 2560};
    map.scale = 1440.0f / 1080.0f;
    in.SetMapping(map);
    // 360, 320 in points is 720, 640 in output pixels; divided by 4/3 that is 540, 480 from the
    // top, so y becomes 1440.
    auto click = in.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 360, 320));
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->position.x, 540, 0.01f);
    EXPECT_NEAR(click->position.y, 1920 - 480, 0.01f);
    auto finger = in.Translate(Finger(SDL_FINGERDOWN, 3, 1.0f, 0.0f));
    ASSERT_TRUE(finger);
    EXPECT_NEAR(finger->position.x, 1080, 0.01f);
    EXPECT_NEAR(finger->position.y, 1920, 0.01f);
}

}  // namespace
}  // namespace pr::test
