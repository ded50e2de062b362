// The UI pass: images, fills, pressed buttons and text in their rects, above the world.
#include <gtest/gtest.h>

#include "DrawTestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pr::test {
namespace {

TEST(UiDrawTest, AnImageCoversItsRectWithYUp) {
    DrawTestWorld d;
    // UI y counts up from the bottom, so a centre at 1660 is canvas y 1920 - 1660 = 260.
    d.AddImage("Top", {540, 1660}, {400, 200}, kBlue);  // canvas y 160..360
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(540, 260), kBlue));
    EXPECT_TRUE(Near(img.At(360, 180), kBlue));
    // This is where the image would be if y were not turned over.
    EXPECT_TRUE(Near(img.At(540, 1660), kWhite));
    EXPECT_TRUE(Near(img.At(540, 400), kWhite));
}

TEST(UiDrawTest, TheUiDrawsAboveTheWorldWhateverItsSortingOrder) {
    DrawTestWorld d;
    d.AddSquare("World", kRed, {0, 0}, 32000);
    d.AddImage("Ui", {540, 960}, {60, 60}, kBlue);
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(540, 960), kBlue));
    // The panel covers x 510..570, so x 580 is just outside it and shows that the red square was
    // drawn too.
    EXPECT_TRUE(Near(img.At(580, 960), kRed));
}

TEST(UiDrawTest, AFilledImageCoversItsFilledPart) {
    // A 400 × 400 image centred on the screen: canvas x 340..740, y 760..1160.
    struct Case {
        FillMethod method;
        float amount;
        // The points are canvas pixels with y down. At a horizontal 0.5 the covered part is x
        // 340..540, so 520 is in and 560 is out; a vertical 0.5 fills from the bottom, y
        // 960..1160.
        std::vector<SDL_Point> covered, bare;
    } cases[] = {
        {FillMethod::Horizontal,
         0.5f,
         {{360, 960}, {520, 780}, {520, 1140}},
         {{560, 960}, {720, 960}}},
        {FillMethod::Horizontal, 1.0f, {{360, 960}, {720, 960}}, {{760, 960}}},
        {FillMethod::Horizontal, 0.0f, {}, {{360, 960}, {540, 960}}},
        {FillMethod::Vertical, 0.5f, {{540, 1140}, {540, 980}}, {{540, 940}, {540, 780}}},
        // From the bottom, clockwise: a quarter is the bottom-left quadrant.
        {FillMethod::Radial360, 0.25f, {{400, 1100}, {500, 1000}}, {{640, 1100}, {400, 820}}},
        {FillMethod::Radial360, 0.75f, {{400, 1100}, {400, 820}, {640, 820}}, {{640, 1100}}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the image of the last case out of the picture.
        DrawTestWorld d;
        Image* image = d.AddImage("Fill", {540, 960}, {400, 400}, kGreen);
        image->type = ImageType::Filled;
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        RgbaImage img = d.Draw();
        for (SDL_Point p : c.covered)
            EXPECT_TRUE(Near(img.At(p.x, p.y), kGreen))
                << int(c.method) << " " << c.amount << " at " << p.x << "," << p.y;
        for (SDL_Point p : c.bare)
            EXPECT_TRUE(Near(img.At(p.x, p.y), kWhite))
                << int(c.method) << " " << c.amount << " at " << p.x << "," << p.y;
    }
}

TEST(UiDrawTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    DrawTestWorld d;
    Image* image = d.AddImage("Wide", {540, 960}, {400, 400}, kWhite);
    // The 2:1 sprite is scaled by the smaller of 400 / 200 and 400 / 100, which is 2, so it covers
    // y 860..1060.
    image->sprite = std::make_shared<Sprite>(SolidTexture(200, 100, kRed));
    image->preserveAspect = true;  // 400 × 200 in the middle
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(360, 960), kRed));
    EXPECT_TRUE(Near(img.At(540, 1040), kRed));
    EXPECT_TRUE(Near(img.At(540, 1100), kWhite));
    EXPECT_TRUE(Near(img.At(540, 820), kWhite));
}

TEST(UiDrawTest, APressedButtonAndItsChildrenDrawSmaller) {
    // The unpressed run is the control: it shows that the probed edge pixels are covered at full
    // size.
    for (bool pressed : {false, true}) {
        DrawTestWorld d(1080, 1920);
        Image* image = d.AddImage("Button", {540, 960}, {400, 400}, kBlue);  // x 340..740
        image->gameObject()->AddComponent<Button>()->pressed = pressed;
        // Across the button's middle, from its bottom-left corner.
        auto* child =
            d.AddUi("Icon", {200, 200}, {400, 100}, image->gameObject())->AddComponent<Image>();
        // The child's position counts from the parent's bottom-left corner, so its centre is the
        // button's centre and it spans the full width, x 340..740.
        child->color = ToColor(kRed);
        RgbaImage img = d.Draw();
        // 0.95 of 400 is 380: the edges move in by 10 pixels.
        EXPECT_EQ(Near(img.At(345, 800), kBlue), !pressed);
        // The child has no button of its own, so its edge moves in only through the parent's
        // scale. At x 345 the pixel is between the old edge, 340, and the new one, 350.
        EXPECT_EQ(Near(img.At(345, 960), kRed), !pressed);
        EXPECT_TRUE(Near(img.At(360, 800), kBlue));
        EXPECT_TRUE(Near(img.At(360, 960), kRed));
    }
}

// The bounding box of the pixels darker than mid-grey.
SDL_Rect InkBox(const RgbaImage& img) {
    // The bounds start inside out, so the first dark pixel sets all four. Reading red alone is
    // enough for black text on a white ground.
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y).r < 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // A right edge still at -1 means no dark pixel was found, and the box is empty.
    if (x1 < 0) return {0, 0, 0, 0};
    // Both ends are included, hence the + 1: ink in columns 10 to 14 is 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST(UiDrawTest, TextSitsInItsRectByItsAlignment) {
    // A 600 × 400 rect centred at UI (540, 1200): canvas x 240..840, y 520..920.
    struct Case {
        TextAnchor anchor;
        bool left, top;
    } cases[] = {{TextAnchor::UpperLeft, true, true}, {TextAnchor::LowerRight, false, false}};
    for (const Case& c : cases) {
        DrawTestWorld d;
        auto* text = d.AddUi("Label", {540, 1200}, {600, 400})->AddComponent<Text>();
        text->text = "Riddle";
        text->fontSize = 80;
        text->color = Color::black();
        text->alignment = c.anchor;
        SDL_Rect ink = InkBox(d.Draw());
        // The position checks below mean nothing without ink, so the test stops here if the text
        // is missing.
        ASSERT_GT(ink.w, 100);
        // Four pixels of slack on each side let glyph edges reach slightly past the rect.
        EXPECT_GE(ink.x, 236);
        EXPECT_LE(ink.x + ink.w, 844);
        EXPECT_GE(ink.y, 516);
        EXPECT_LE(ink.y + ink.h, 924);
        // Centred ink would start at 540 - w / 2; starting before that means left, after it right.
        // The next line does the same around the rect's middle, y 720.
        EXPECT_EQ(ink.x < 540 - ink.w / 2, c.left);
        EXPECT_EQ(ink.y < 720 - ink.h / 2, c.top);
    }
}

TEST(UiDrawTest, TextScalesWithItsTransformAndAnOutlineWidensIt) {
    // Each call draws the word in a new world and returns the width of its ink. The outline is
    // black like the text, so it counts as ink.
    auto inkWidth = [](float scale, float outline) {
        DrawTestWorld d;
        auto* text = d.AddUi("Label", {540, 960}, {1000, 400})->AddComponent<Text>();
        text->text = "Riddle";
        text->fontSize = 60;
        text->color = Color::black();
        text->outlineColor = Color::black();
        text->outlineWidth = outline;
        text->transform()->localScale = {scale, scale, 1};
        return InkBox(d.Draw()).w;
    };
    const int plain = inkWidth(1, 0);
    // Doubling need not be exact, since glyph edges fall on whole pixels; a tenth of the plain
    // width is allowed.
    EXPECT_NEAR(inkWidth(2, 0), 2 * plain, plain * 0.1);
    EXPECT_GT(inkWidth(1, 6), plain + 8);
    // At scale 0 nothing is drawn, and InkBox reports a width of 0.
    EXPECT_EQ(inkWidth(0, 0), 0);
}

}  // namespace
}  // namespace pr::test
