/*
 * Checks how a screen size in pixels becomes a scale, a canvas, a safe area and a layout column,
 * and how the global screen state follows changes. ScreenFit::Of is tested as a plain calculation
 * from size and insets. Screen keeps the current size and insets for the whole process, offers the
 * same calculation through fit(), and counts changes in a revision. The Screen test therefore has
 * to end with a reset.
 */
#include "platform/render/ScreenFit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Screen.h"

namespace pr {

namespace {
// Half a unit of slack covers expected values written to one decimal, such as 3413.3.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.5f) << what;
    EXPECT_NEAR(got.y, want.y, 0.5f) << what;
    EXPECT_NEAR(got.width, want.width, 0.5f) << what;
    EXPECT_NEAR(got.height, want.height, 0.5f) << what;
}
}  // namespace

// Taller screens match the width, wider ones the height: the canvas always holds the whole
// 1080 x 1920 reference and grows on the long side; past 3:4 the UI keeps a centred column.
TEST(ScreenFit, TheCanvasHoldsTheReferenceOnEveryShape) {
    // The scale is the smaller of width / 1080 and height / 1920. For 1920 x 1080 that is 0.5625,
    // so the canvas is 1920 / 0.5625 = 3413.3 wide; the column is 1920 * 3 / 4 = 1440, starting at
    // (3413.3 - 1440) / 2 = 986.7.
    const struct {
        int w, h;
        float scale;
        Vec2 canvas;
        Rect layout;
    } cases[] = {
        {1080, 1920, 1, {1080, 1920}, {0, 0, 1080, 1920}},                // 9:16
        {540, 960, 0.5f, {1080, 1920}, {0, 0, 1080, 1920}},               // 9:16, half size
        {1080, 2340, 1, {1080, 2340}, {0, 0, 1080, 2340}},                // 9:19.5
        {540, 1200, 0.5f, {1080, 2400}, {0, 0, 1080, 2400}},              // 9:20
        {1536, 2048, 1.0667f, {1440, 1920}, {0, 0, 1440, 1920}},          // 3:4
        {1920, 1080, 0.5625f, {3413.3f, 1920}, {986.7f, 0, 1440, 1920}},  // landscape
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        const ScreenFit f = ScreenFit::Of(c.w, c.h);
        EXPECT_NEAR(f.scale, c.scale, 1e-3f) << what;
        EXPECT_NEAR(f.canvas.x, c.canvas.x, 0.5f) << what;
        EXPECT_NEAR(f.canvas.y, c.canvas.y, 0.5f) << what;
        // The small allowance is for rounding in the division by the scale.
        EXPECT_GE(f.canvas.x, ScreenFit::kReferenceWidth - 0.01f) << what;
        EXPECT_GE(f.canvas.y, ScreenFit::kReferenceHeight - 0.01f) << what;
        ExpectRect(f.safe, {0, 0, f.canvas.x, f.canvas.y}, what + " safe");
        ExpectRect(f.layout, c.layout, what + " layout");
    }
}

TEST(ScreenFit, InsetsAreScreenPixelsAndStayWithinTheScreen) {
    // A 540 x 1170 phone (scale 0.5) with a notch and a home bar.
    const ScreenFit f = ScreenFit::Of(540, 1170, {0, 0, 66, 51});
    // Dividing by the scale doubles the insets: 66 becomes 132 at the top and 51 becomes 102 at
    // the bottom. The rect starts at y 102, so y counts up from the bottom edge.
    ExpectRect(f.safe, {0, 102, 1080, 2340 - 132 - 102}, "notch and home bar");
    ExpectRect(f.layout, f.safe, "the column is the safe area");
    // Absurd insets leave a safe area; negative ones count as none.
    const ScreenFit huge = ScreenFit::Of(1080, 1920, {5000, 5000, -40, 0});
    EXPECT_GT(huge.safe.width, 0);
    EXPECT_EQ(huge.safe.y, 0);
    EXPECT_EQ(huge.safe.height, 1920);
    // Zero and negative sizes give the same canvas width as a 1 x 1 screen.
    EXPECT_EQ(ScreenFit::Of(0, -5).canvas.x, ScreenFit::Of(1, 1).canvas.x);
}

TEST(Screen, EveryChangeMovesTheRevisionAndResetRestoresTheReference) {
    const auto start = Screen::revision();
    Screen::SetResolution(1080, 2400);
    // This holds because the test starts from another size; setting the size already in use leaves
    // the revision alone.
    EXPECT_NE(Screen::revision(), start);
    const auto sized = Screen::revision();
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(Screen::revision(), sized) << "the same size is no change";
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::width(), 1080) << "a size of 0 is refused";
    Screen::SetSafeArea({0, 0, 120, -3});
    EXPECT_NE(Screen::revision(), sized);
    EXPECT_EQ(Screen::safeArea().bottom, 0);
    // At 1080 x 2400 the scale is 1, so the 120 pixel inset takes exactly 120 off the height.
    EXPECT_NEAR(Screen::fit().safe.height, 2400 - 120, 0.01f);
    // The reset clears the insets as well as the size, so tests that run later in this process
    // start from the reference.
    Screen::ResetResolution();
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), SafeInsets{});
    EXPECT_EQ(Screen::fit().canvas.y, 1920);
}

}  // namespace pr
