// The world pass: where sprites land, how transforms, pivots and flips turn them, and the
// order they are drawn in.
#include <gtest/gtest.h>

#include "DrawTestWorld.h"
#include "platform/object/World.h"
#include "platform/render/FrameClip.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldView.h"

namespace pr::test {
namespace {

TEST(WorldViewTest, MapsWorldUnitsToCanvasPixelsWithYDown) {
    struct Case {
        Vec2 camera;
        float ppu;
        Vec2 world;
        SDL_FPoint canvas;
    } cases[] = {
        {{0, 0}, 100, {0, 0}, {540, 960}},        {{0, 0}, 100, {1, 2}, {640, 760}},
        {{0, 0}, 100, {-5.4f, -9.6f}, {0, 1920}}, {{2, -1}, 100, {2, -1}, {540, 960}},
        {{0, 0}, 50, {2, 2}, {640, 860}},
    };
    for (const Case& c : cases) {
        // Canvas x is 540 + (world x - camera x) * ppu, and y is 960 - (world y - camera y) * ppu.
        // At 50 pixels a unit, world (2, 2) gives (640, 860).
        SDL_FPoint p = WorldView{c.camera, c.ppu}.ToCanvas(c.world);
        EXPECT_NEAR(p.x, c.canvas.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(p.y, c.canvas.y, 1e-3) << c.world.x << "," << c.world.y;
    }
    // UI and canvas differ in the direction of y: 1920 - 1820 = 100, and the same subtraction
    // leads back.
    EXPECT_NEAR(WorldView::UiToCanvas({100, 1820}).y, 100, 1e-3);
    EXPECT_NEAR(WorldView::CanvasToUi({100, 100}).y, 1820, 1e-3);
}

TEST(WorldDrawTest, ASpriteLandsWhereTheCameraSeesItsPosition) {
    DrawTestWorld d;
    d.camera->transform()->SetPosition({1, -2, 0});
    d.AddSquare("Red", kRed, {3, 1});
    RgbaImage img = d.Draw();
    // 2 units right of the camera and 3 above it: (540 + 200, 960 - 300).
    EXPECT_TRUE(Near(img.At(740, 660), kRed));
    // The two offsets bracket the square's edge: 30 pixels from its centre is inside, 70 is
    // outside.
    EXPECT_TRUE(Near(img.At(740 - 30, 660 + 30), kRed));
    EXPECT_TRUE(Near(img.At(740 + 70, 660), kWhite));
    EXPECT_TRUE(Near(img.At(740, 660 + 70), kWhite));
    // The middle of the screen now shows world (1, -2), the camera's own position, where there is
    // no sprite.
    EXPECT_TRUE(Near(img.At(540, 960), kWhite));
}

// A frame clip keeps the sprite inside its world box: the half of the square below the box's
// bottom edge is not drawn, the half inside is; switched off, it clips nothing; other sprites
// are never clipped by it.
TEST(WorldDrawTest, AFrameClipDrawsOnlyInsideItsBox) {
    DrawTestWorld d;
    SpriteRenderer* square = d.AddSquare("Piece", kRed, {0, 0});
    d.AddSquare("Other", kBlue, {3, 0});
    // The clip works on the renderer of the object it is added to, so it goes on the square's own
    // object.
    auto* clip = square->gameObject()->AddComponent<FrameClip>();
    // The box is in world units: its bottom edge at y 0 is canvas y 960, and its sides at -1 and 1
    // are wider than the square, so just the lower half is cut.
    clip->min = {-1, 0};
    clip->max = {1, 1};
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(540, 930), kRed));
    EXPECT_TRUE(Near(img.At(540, 990), kWhite));
    // This pixel is as far down as the cut one, but belongs to the other square.
    EXPECT_TRUE(Near(img.At(840, 990), kBlue));
    // Disabling the component is enough; it need not be removed for the lower half to return.
    clip->SetEnabled(false);
    img = d.Draw();
    EXPECT_TRUE(Near(img.At(540, 990), kRed));
}

TEST(WorldDrawTest, TheCameraBackgroundFillsTheScreen) {
    DrawTestWorld d;
    d.camera->backgroundColor = ToColor(kBlue);
    // Two opposite corners are probed, as no sprite is in the scene.
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(10, 10), kBlue));
    EXPECT_TRUE(Near(img.At(1070, 1910), kBlue));
}

// 200 × 200: red top-left, blue top-right, green bottom-left, yellow bottom-right.
std::shared_ptr<Texture> Quadrants() {
    auto t = std::make_shared<Texture>(200, 200);
    // Row 0 is the top of the picture. At 100 pixels a unit and centred, the texture covers canvas
    // x 440..640 and y 860..1060, so 490 and 590, 910 and 1010 are the middles of the quadrants.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            t->SetPixel(x, y, y < 100 ? (x < 100 ? kRed : kBlue) : (x < 100 ? kGreen : kYellow));
    return t;
}

TEST(WorldDrawTest, RotationScaleFlipAndParentsTurnThePicture) {
    struct Case {
        const char* name;
        // Angles are in degrees and positive ones turn anticlockwise: at 90 the blue top-right
        // quadrant moves to the top-left.
        float rotation = 0;
        Vec3 scale = Vec3::one();
        bool flipX = false, flipY = false;
        float parentRotation = 0;
        Color32 tl, tr, bl, br;  // at (490, 910), (590, 910), (490, 1010), (590, 1010)
    } cases[] = {
        {"as is", 0, Vec3::one(), false, false, 0, kRed, kBlue, kGreen, kYellow},
        {"flipX", 0, Vec3::one(), true, false, 0, kBlue, kRed, kYellow, kGreen},
        {"flipY", 0, Vec3::one(), false, true, 0, kGreen, kYellow, kRed, kBlue},
        {"turned 90 anticlockwise", 90, Vec3::one(), false, false, 0, kBlue, kYellow, kRed, kGreen},
        {"turned by the parent", 0, Vec3::one(), false, false, 90, kBlue, kYellow, kRed, kGreen},
        {"mirrored by scale", 0, {-1, 1, 1}, false, false, 0, kBlue, kRed, kYellow, kGreen},
    };
    for (const Case& c : cases) {
        DrawTestWorld d;
        // Each case has a parent, turned or not, at the origin with the sprite, so its rotation
        // turns the picture without moving it.
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->localRotation = c.parentRotation;
        SpriteRenderer* sr =
            d.AddSprite("Q", std::make_shared<Sprite>(Quadrants()), {0, 0}, 0, parent);
        sr->transform()->localRotation = c.rotation;
        // A negative x scale must give the same picture as flipX, which the first and last
        // mirrored cases compare.
        sr->transform()->localScale = c.scale;
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        RgbaImage img = d.Draw();
        EXPECT_TRUE(Near(img.At(490, 910), c.tl)) << c.name;
        EXPECT_TRUE(Near(img.At(590, 910), c.tr)) << c.name;
        EXPECT_TRUE(Near(img.At(490, 1010), c.bl)) << c.name;
        EXPECT_TRUE(Near(img.At(590, 1010), c.br)) << c.name;
    }
}

TEST(WorldDrawTest, PivotScaleAndTintPlaceAndColourTheSprite) {
    DrawTestWorld d;
    // Pivot bottom-left at the origin: covers x 540..740, y 860..960 at 2 × 1 scale.
    auto sprite = std::make_shared<Sprite>(SolidTexture(100, 100, kWhite), SDL_Rect{0, 0, 100, 100},
                                           SDL_FPoint{0, 0});
    SpriteRenderer* sr = d.AddSprite("P", sprite, {0, 0});
    // Scaling works from the pivot, so the 100 pixel sprite grows to 200 to the right and its left
    // edge stays at x 540.
    sr->transform()->localScale = {2, 1, 1};
    // The texture is white so that the tint comes out unchanged.
    sr->color = ToColor(kGreen);
    // A blue ground tells a bare pixel apart from a sprite drawn without its tint.
    d.camera->backgroundColor = ToColor(kBlue);
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(560, 940), kGreen));
    EXPECT_TRUE(Near(img.At(720, 880), kGreen));
    EXPECT_TRUE(Near(img.At(520, 940), kBlue));
    EXPECT_TRUE(Near(img.At(760, 940), kBlue));
    // This point is 20 pixels below the pivot, where a sprite hanging down from it would show.
    EXPECT_TRUE(Near(img.At(600, 980), kBlue));
}

TEST(WorldDrawTest, SortingOrderFirstThenSceneOrder) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // world as an argument.
        void (*build)(DrawTestWorld&);
        Color32 top;
    } cases[] = {
        {"higher sortingOrder above, though made first",
         [](DrawTestWorld& d) {
             // The squares in every case share the same centre, so the middle pixel shows the one
             // drawn last.
             d.AddSquare("Red", kRed, {0, 0}, 1);
             d.AddSquare("Blue", kBlue, {0, 0}, 0);
         },
         kRed},
        {"negative order below the default",
         [](DrawTestWorld& d) {
             d.AddSquare("Blue", kBlue, {0, 0}, 0);
             // A negative order puts red underneath although it is added last.
             d.AddSquare("Red", kRed, {0, 0}, -3);
         },
         kBlue},
        {"equal order: the later sibling above",
         [](DrawTestWorld& d) {
             d.AddSquare("Red", kRed, {0, 0});
             d.AddSquare("Blue", kBlue, {0, 0});
         },
         kBlue},
        {"equal order: tree order, not creation order",
         [](DrawTestWorld& d) {
             // A is made before B, so everything under A is drawn before anything under B,
             // whichever child came first.
             GameObject* a = GameObject::Create("A");
             GameObject* b = GameObject::Create("B");
             d.AddSquare("InB", kBlue, {0, 0}, 0, b);
             d.AddSquare("InA", kRed, {0, 0}, 0, a);  // made last, but A's tree comes first
         },
         kBlue},
        {"equal order: the surviving objects' scene last",
         [](DrawTestWorld& d) {
             // The kept object moves to a scene of its own that is drawn after the ordinary one,
             // so green wins even though it was made first.
             DontDestroyOnLoad(d.AddSquare("Kept", kGreen, {0, 0})->gameObject());
             d.AddSquare("Scene", kRed, {0, 0});
         },
         kGreen},
    };
    for (const Case& c : cases) {
        DrawTestWorld d;
        c.build(d);
        EXPECT_TRUE(Near(d.Draw().At(540, 960), c.top)) << c.name;
    }
}

TEST(WorldDrawTest, OnlyLiveActiveEnabledRenderersDraw) {
    struct Case {
        const char* name;
        // Each function takes one visible square and hides it in one way; the white background
        // must then show through.
        void (*hide)(SpriteRenderer&);
    } cases[] = {
        {"object switched off", [](SpriteRenderer& s) { s.gameObject()->SetActive(false); }},
        {"parent switched off",
         [](SpriteRenderer& s) {
             // The square itself stays switched on, so what hides it is the state of its parent.
             GameObject* p = GameObject::Create("P");
             s.gameObject()->SetParent(p);
             p->SetActive(false);
         }},
        {"renderer disabled", [](SpriteRenderer& s) { s.SetEnabled(false); }},
        {"being destroyed", [](SpriteRenderer& s) { Destroy(s.gameObject()); }},
        {"transparent", [](SpriteRenderer& s) { s.color.a = 0; }},
        {"no sprite", [](SpriteRenderer& s) { s.sprite.reset(); }},
    };
    for (const Case& c : cases) {
        DrawTestWorld d;
        // Drawing follows directly, so a destroyed object has to be skipped from the moment
        // Destroy is called.
        c.hide(*d.AddSquare("Red", kRed, {0, 0}));
        EXPECT_TRUE(Near(d.Draw().At(540, 960), kWhite)) << c.name;
    }
}

TEST(WorldDrawTest, WithoutACameraOnlyTheUiDraws) {
    DrawTestWorld d;
    d.AddSquare("Red", kRed, {0, 0});
    d.AddImage("Panel", {540, 300}, {200, 200}, kBlue);
    d.camera->SetEnabled(false);
    RgbaImage img = d.Draw();
    // The background colour belongs to the camera, so without one the screen is black and not
    // white.
    EXPECT_TRUE(Near(img.At(540, 960), Color32::Black()));
    // The panel's UI y of 300 is canvas y 1920 - 300 = 1620.
    EXPECT_TRUE(Near(img.At(540, 1620), kBlue));
}

TEST(WorldDrawTest, LinesFollowTheirPointsWithWidthInWorldUnits) {
    DrawTestWorld d;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{-2, 0, 0}, {2, 0, 0}};
    // The width is centred on the points: the line covers y 940..980, so 970 is on it and 1000 is
    // off.
    line->startWidth = line->endWidth = 0.4f;  // 40 canvas pixels
    line->startColor = line->endColor = ToColor(kRed);
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(540, 960), kRed));
    EXPECT_TRUE(Near(img.At(400, 970), kRed));
    EXPECT_TRUE(Near(img.At(400, 1000), kWhite));
    // The line ends at world x 2, canvas x 740, so it must not reach 800.
    EXPECT_TRUE(Near(img.At(800, 960), kWhite));
}

TEST(WorldDrawTest, AGradedLineNarrowsAndChangesColourAlongItsLength) {
    DrawTestWorld d;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // The points between the ends lie on the same straight line, so width and colour have to
    // change over several segments.
    line->positions = {{-4, 0, 0}, {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    line->startWidth = 1.0f;
    line->endWidth = 0.1f;
    line->startColor = ToColor(kRed);
    line->endColor = ToColor(kBlue);
    RgbaImage img = d.Draw();
    EXPECT_GT(img.At(200, 970).r, 150);                     // red end
    EXPECT_GT(img.At(880, 965).b, 150);                     // blue end
    // Canvas x 200 is 7.5% of the way along. On an even taper the line is about 93 pixels wide
    // there, so 35 below its middle is still inside.
    EXPECT_TRUE(Near(img.At(200, 995), img.At(200, 970)));  // wide at the start
    // At 92.5% of the way the line is about 17 pixels wide, so 35 below its middle is outside.
    EXPECT_TRUE(Near(img.At(880, 995), kWhite));            // thin at the end
}

TEST(WorldDrawTest, ParticlesDrawAsTintedSquaresOfTheirSizeInTheirOrder) {
    DrawTestWorld d;
    // The blue square has the same centre as the particles, canvas (740, 960), and order 0, so a
    // particle order of 1 or -1 decides which one shows.
    d.AddSquare("Below", kBlue, {2, 0}, 0);
    GameObject* go = GameObject::Create("Sparks");
    go->transform()->SetPosition({2, 0, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    // With no automatic start the particles come from Emit alone, which makes the count exact.
    ps->playOnAwake = false;
    // Without speed the particles stay on the emitter, and equal start and end values make their
    // age irrelevant to the picture.
    ps->startSpeed = 0;
    ps->startSize = ps->endSize = 0.5f;  // 50 canvas pixels
    ps->startColor = ps->endColor = ToColor(kRed);
    ps->sortingOrder = 1;
    ps->Emit(3);
    ASSERT_EQ(ps->particleCount(), 3u);
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(740, 960), kRed));
    // A particle reaches 25 pixels from its centre: 15 is inside, while 40 is past it and shows
    // the blue square.
    EXPECT_TRUE(Near(img.At(740 + 15, 960 - 15), kRed));
    EXPECT_TRUE(Near(img.At(740 + 40, 960), kBlue));
    // The order is read at draw time, so changing it after Emit moves the living particles below
    // the square.
    ps->sortingOrder = -1;
    EXPECT_TRUE(Near(d.Draw().At(740, 960), kBlue));
}

}  // namespace
}  // namespace pr::test
