/*
 * Draws into offscreen renderers, reads the pixels back and compares them with a stored picture or
 * with positions worked out by hand. Each test makes its own renderer, and BeginFrame wipes the
 * canvas between the cases of a loop. ReadPixels returns a picture of the reference size whatever
 * the output measures, so most coordinates here are reference pixels. The last test reads the
 * output at its own size instead, and changes the shared screen resolution to do so.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/render/ImageCompare.h"
#include "platform/render/RenderTestScene.h"

namespace pr {
namespace {

// Mid-grey leaves room for the shine to brighten it visibly: the sweep test wants more than 128 +
// 60 = 188.
constexpr Color32 kGrey{128, 128, 128, 255};

std::unique_ptr<Renderer> Offscreen(int w = Renderer::kReferenceWidth,
                                    int h = Renderer::kReferenceHeight) {
    // A fatal assertion cannot be used in a function that returns a value, so a failure is only
    // recorded here and callers assert the pointer themselves.
    std::string error;
    auto r = Renderer::CreateOffscreen(w, h, &error);
    EXPECT_TRUE(r) << error;
    return r;
}

TEST(RenderRenderer, SceneMatchesTheReferencePicture) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    test::RenderTestScene scene;
    // Without the badge the scene would silently draw fewer items and the mismatch would be harder
    // to explain.
    ASSERT_TRUE(scene.badge);
    scene.Draw(*r);
    // Read before Present, because SDL does not promise that the drawn contents survive
    // presenting.
    RgbaImage shot = r->ReadPixels();
    r->Present();

    const auto referenceFile = test::kRenderFixtures / "scene_reference.png";
    std::string error;
    auto reference = RgbaImage::Load(referenceFile, &error);
    std::string why;
    // If the reference cannot be loaded the comparison is skipped, and the failure below reports
    // the loading error instead of a difference.
    const bool match = reference && ImageCompare::Match(shot, *reference, 8, 0.002, &why);
    if (!match) {
        const auto actual = std::filesystem::temp_directory_path() / "render-scene-actual.png";
        shot.SavePNG(actual);
        ADD_FAILURE() << (reference ? why : error) << "; this run's picture: " << actual;
    }
}

// The canvas keeps its 9:16 shape. For 1000 × 1000 the scale is 1000 / 1920, giving a width of
// 562.5, cut to 562, and a left bar of (1000 - 562) / 2 = 219. For 1080 × 2400 the scale is 1 and
// 480 spare rows split into 240 above and below.
TEST(RenderRenderer, OtherAspectsAreLetterboxedAndReadBackAtReferenceSize) {
    const struct {
        int w, h;
        SDL_Rect viewport;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1000, 1000, {219, 0, 562, 1000}},   // bars at the sides
        {1080, 2400, {0, 240, 1080, 1920}},  // bars above and below
    };
    for (const auto& c : cases) {
        auto r = Offscreen(c.w, c.h);
        ASSERT_TRUE(r);
        r->BeginFrame({0, 200, 0, 255});
        EXPECT_EQ(r->viewport().x, c.viewport.x) << c.w << "x" << c.h;
        EXPECT_EQ(r->viewport().y, c.viewport.y) << c.w << "x" << c.h;
        EXPECT_EQ(r->viewport().w, c.viewport.w) << c.w << "x" << c.h;
        EXPECT_EQ(r->viewport().h, c.viewport.h) << c.w << "x" << c.h;
        // The viewport's far corner must map to the far corner of the canvas. The tolerance covers
        // whole-pixel viewports: half an output pixel at 1000 × 1000 is about one reference pixel.
        SDL_FPoint far = r->OutputToReference(
            {float(c.viewport.x + c.viewport.w), float(c.viewport.y + c.viewport.h)});
        EXPECT_NEAR(far.x, 1080, 2);
        EXPECT_NEAR(far.y, 1920, 2);
        RgbaImage shot = r->ReadPixels();
        ASSERT_EQ(shot.width, Renderer::kReferenceWidth);
        ASSERT_EQ(shot.height, Renderer::kReferenceHeight);
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1079, 1919}, {540, 960}})
            EXPECT_EQ(shot.At(x, y), (Color32{0, 200, 0, 255}))
                << "the whole canvas is cleared: " << c.w << "x" << c.h << " at " << x << "," << y;
    }
}

// A quarter of the 400-pixel quad is 100 columns: 100 to 199 from the left, or 400 to 499 from the
// right. An amount above 1 counts as full.
TEST(RenderRenderer, FillProgressRevealsTheRightPart) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    auto white = std::make_shared<Texture>(4, 4);
    white->Fill(Color32::White());
    const struct {
        float amount;
        bool fromRight;
        int firstLit, lastLit;  // columns of the 400-wide quad at x 100..500, -1 for none
    } cases[] = {
        {0.0f, false, -1, -1},   {0.25f, false, 100, 199}, {0.25f, true, 400, 499},
        {1.0f, false, 100, 499}, {1.5f, true, 100, 499},
    };
    for (const auto& c : cases) {
        r->BeginFrame(Color32::Black());
        r->FillProgress(white.get(), Renderer::kFullUv, Quad::FromRect({100, 100, 400, 50}),
                        Color32::White(), c.amount, c.fromRight);
        RgbaImage shot = r->ReadPixels();
        for (int x = 90; x < 510; x += 3) {
            // Columns within 2 pixels of an edge are neither inside nor outside, so the exact
            // rounding there is not tested. For 100 to 199, columns 102 to 197 must be lit, and
            // those below 98 or above 201 dark.
            const bool inside = c.firstLit >= 0 && x >= c.firstLit + 2 && x <= c.lastLit - 2;
            const bool outside = c.firstLit < 0 || x < c.firstLit - 2 || x > c.lastLit + 2;
            if (inside) {
                EXPECT_EQ(shot.At(x, 125), Color32::White()) << c.amount << " x " << x;
            }
            if (outside) {
                EXPECT_EQ(shot.At(x, 125), Color32::Black()) << c.amount << " x " << x;
            }
        }
    }
}

TEST(RenderRenderer, ClipRectanglesNestAndPop) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    r->BeginFrame(Color32::Black());
    const SDL_FRect all{0, 0, 1080, 1920};
    r->PushClipRect({100, 100, 400, 400});
    r->PushClipRect({300, 300, 400, 400});  // leaves 300..500
    r->DrawRect(all, {255, 0, 0, 255});
    // An empty intersection must block drawing altogether. If the new rectangle replaced the old
    // ones, green would appear at (905, 905).
    r->PushClipRect({900, 900, 10, 10});  // no overlap: nothing drawn
    r->DrawRect(all, {0, 255, 0, 255});
    r->PopClipRect();
    r->PopClipRect();
    // Two pops leave the first rectangle in force, so blue lands only on rows 100 to 199 and
    // columns 100 to 499.
    r->DrawRect({0, 0, 1080, 200}, {0, 0, 255, 255});  // clipped to 100..500 again
    r->PopClipRect();
    r->DrawRect({0, 1800, 1080, 120}, Color32::White());  // unclipped
    RgbaImage s = r->ReadPixels();
    EXPECT_EQ(s.At(400, 400), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(s.At(250, 400), Color32::Black());
    EXPECT_EQ(s.At(905, 905), Color32::Black());
    EXPECT_EQ(s.At(150, 150), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(s.At(50, 150), Color32::Black());
    EXPECT_EQ(s.At(10, 1900), Color32::White());
}

// The column of the brightest pixel along row y within x0..x1.
int BrightestColumn(const RgbaImage& s, int y, int x0, int x1) {
    // Ties go to the leftmost column, and an empty range gives -1.
    int best = -1, bestValue = -1;
    for (int x = x0; x < x1; ++x)
        if (s.At(x, y).r > bestValue) bestValue = s.At(x, y).r, best = x;
    return best;
}

TEST(RenderRenderer, ShineBandSweepsAndLightsOnlyOpaquePixels) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    // Left half opaque grey, right half transparent.
    Texture tex(100, 100);
    // The quad below is 800 pixels wide, so each texel covers 8: the opaque half spans x 100 to
    // 499 on screen.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) tex.SetPixel(x, y, kGrey);
    Material shine(Material::kShineShader);
    shine.SetFloat("_Width", 0.1f);
    const Quad q = Quad::FromRect({100, 100, 800, 800});
    int previous = -1;
    // On row 200 these put the band centre at x ≈ 166, 301 and 435, inside the opaque half.
    for (float t : {0.17f, 0.24f, 0.31f}) {
        shine.SetFloat("_TimeController", t);
        r->BeginFrame(Color32::Black());
        r->DrawQuad(&tex, Renderer::kFullUv, q, Color32::White(), &shine);
        RgbaImage s = r->ReadPixels();
        const int col = BrightestColumn(s, 200, 100, 500);
        EXPECT_GT(s.At(col, 200).r, kGrey.r + 60) << "time " << t;
        // Later times must put the band strictly further right.
        EXPECT_GT(col, previous) << "time " << t;
        previous = col;
        // Starts 20 pixels past the opaque edge to keep clear of blending there. Light on
        // transparent pixels would show against the black canvas.
        for (int x = 520; x < 900; x += 10) ASSERT_EQ(s.At(x, 200), Color32::Black()) << x;
    }
    shine.SetFloat("_TimeController", 0.0f);
    r->BeginFrame(Color32::Black());
    r->DrawQuad(&tex, Renderer::kFullUv, q, Color32::White(), &shine);
    EXPECT_EQ(r->ReadPixels().At(300, 300), kGrey) << "no band before the sweep starts";
}

Quad Mirrored(const Quad& q, bool inX) {
    // Corners run round the quad, so swapping 0 with 1 and 2 with 3 mirrors it in x, and swapping
    // 0 with 3 and 1 with 2 mirrors it in y.
    const auto& k = q.corners;
    return inX ? Quad{{k[1], k[0], k[3], k[2]}} : Quad{{k[3], k[2], k[1], k[0]}};
}

TEST(RenderRenderer, TurnedAndMirroredQuadsKeepTheirOrientation) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    // Top fifth green; below it, left half red and right half blue.
    Texture tex(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            tex.SetPixel(x, y,
                         y < 8    ? Color32{0, 255, 0, 255}
                         : x < 20 ? Color32{255, 0, 0, 255}
                                  : Color32{0, 0, 255, 255});
    const Quad turned = Quad::Rotated({500, 500}, 200, 200, 33);
    const struct {
        const char* name;
        Quad quad;
    } cases[] = {
        {"plain", Quad::FromRect({400, 400, 200, 200})},
        {"turned 33", turned},
        {"turned 90", Quad::Rotated({500, 500}, 200, 200, 90)},
        {"turned 180", Quad::Rotated({500, 500}, 300, 200, 180)},
        {"mirrored x", Mirrored(Quad::FromRect({400, 400, 200, 200}), true)},
        {"mirrored y", Mirrored(Quad::FromRect({400, 400, 200, 200}), false)},
        {"turned and mirrored", Mirrored(turned, true)},
    };
    // Texture points away from colour edges, and where each must land on the screen.
    const struct {
        float u, v;
    } probes[] = {{0.25f, 0.6f}, {0.75f, 0.6f}, {0.5f, 0.08f}, {0.1f, 0.9f}, {0.9f, 0.9f}};
    for (const auto& c : cases) {
        r->BeginFrame(Color32::Black());
        r->DrawQuad(&tex, Renderer::kFullUv, c.quad, Color32::White());
        RgbaImage s = r->ReadPixels();
        for (const auto& p : probes) {
            // The quad itself says where a texture point should land. On the plain quad u 0.25, v
            // 0.6 is screen point (450, 520) and texel (10, 24), which is red.
            const SDL_FPoint at = c.quad.At(p.u, p.v);
            EXPECT_EQ(s.At(int(at.x), int(at.y)), tex.GetPixel(int(p.u * 40), int(p.v * 40)))
                << c.name << " u " << p.u << " v " << p.v;
        }
        // This point lies outside every quad in the table, so a corner sent astray would show
        // here.
        EXPECT_EQ(s.At(300, 300), Color32::Black()) << c.name;
    }
}

TEST(RenderRenderer, SharpLineJoinsLeaveNoGap) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    r->BeginFrame(Color32::Black());
    // The line is 60 wide, so 30 to each side. The point (618, 618) is about 25.5 from the joint:
    // within the round join, but past the end of both segments.
    const std::vector<SDL_FPoint> corner{{200, 600}, {600, 600}, {600, 200}};
    r->DrawLine(corner, 60, Color32::White(), false);
    RgbaImage s = r->ReadPixels();
    // Just outside the square corner both segments leave, inside the round join.
    EXPECT_EQ(s.At(618, 618), Color32::White());
    EXPECT_EQ(s.At(640, 640), Color32::Black()) << "round, not mitred";
    EXPECT_EQ(s.At(400, 600), Color32::White());
    // Ten pixels before the start, where a round cap of radius 30 would have drawn.
    EXPECT_EQ(s.At(190, 600), Color32::Black()) << "flat cap";
}

TEST(RenderRenderer, TextIsDrawnInItsBoxAndMeasuredTheSame) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    TextStyle style;
    style.size = 60;
    style.color = Color32::White();
    style.anchor = TextAnchor::MiddleRight;
    r->BeginFrame(Color32::Black());
    const SDL_FRect box{100, 500, 800, 200};
    SDL_FPoint size = r->DrawText(style, "Level 12", box);
    // Uses the box's width as the limit, so that measuring breaks lines just as drawing does.
    SDL_FPoint measured = r->MeasureText(style, "Level 12", box.w);
    EXPECT_FLOAT_EQ(size.x, measured.x);
    EXPECT_GT(size.x, 100);
    EXPECT_LT(size.x, 800);
    RgbaImage s = r->ReadPixels();
    // The starting values lie outside the picture, so the first ink pixel replaces both. Rows 400
    // to 799 take in 100 rows above and below the box to catch text that spills out.
    int inkLeft = 1080, inkRight = -1, inkOutsideBox = 0;
    for (int y = 400; y < 800; ++y)
        for (int x = 0; x < 1080; ++x)
            if (s.At(x, y).r > 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                if (y < 500 || y >= 700) ++inkOutsideBox;
            }
    EXPECT_EQ(inkOutsideBox, 0);
    EXPECT_NEAR(inkRight, 900, 12) << "right-aligned";
    // The text ends at the box's right edge, 900, so its ink should begin about one measured width
    // before that. The slack allows for the blank space around glyphs.
    EXPECT_NEAR(inkLeft, 900 - size.x, 12);
}

// On an output of the screen's shape the canvas is the screen's and reaches every edge.
TEST(RenderRenderer, AScreenOfAnyShapeIsFilledToItsEdges) {
    // One shape is taller than 9:16, one is wider, and one is landscape.
    const struct { int w, h; } shapes[] = {{1080, 2340}, {1536, 2048}, {1920, 1080}};
    for (const auto& s : shapes) {
        // Set before the renderer is made and the frame begins, so that the canvas takes the
        // screen's shape and no bars are left.
        Screen::SetResolution(s.w, s.h);
        auto r = Offscreen(s.w, s.h);
        ASSERT_TRUE(r);
        r->BeginFrame({0, 200, 0, 255});
        EXPECT_EQ(r->viewport().w, s.w);
        EXPECT_EQ(r->viewport().h, s.h);
        EXPECT_NEAR(r->canvasWidth(), Screen::fit().canvas.x, 0.01f);
        // Comes back at the output's own size, so the last pixel is (w - 1, h - 1) and not a
        // reference position.
        RgbaImage shot = r->ReadScreenPixels();
        ASSERT_EQ(shot.width, s.w);
        ASSERT_EQ(shot.height, s.h);
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {s.w - 1, s.h - 1}})
            EXPECT_EQ(shot.At(x, y), (Color32{0, 200, 0, 255})) << s.w << "x" << s.h;
    }
    // The resolution is shared by the whole process, and other tests count on the default.
    Screen::ResetResolution();
}

}  // namespace
}  // namespace pr
