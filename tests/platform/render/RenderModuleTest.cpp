// The render module as hosts use it: on-demand pictures, screenshots, overlays, the window
// renderer hook and the simulated services' overlays.
#include <gtest/gtest.h>

#include "DrawTestWorld.h"
#include "GameWorld.h"
#include "RenderTestDir.h"
#include "platform/render/ServiceOverlay.h"

namespace pr::test {
namespace {

// Three frames pass without the overlay running, then a single Draw runs it exactly once.
TEST(RenderModuleTest, HeadlessDrawsNothingUntilAPictureIsAsked) {
    DrawTestWorld d;
    int overlays = 0;
    d.render->AddOverlay([&](Renderer&) { ++overlays; });
    d.w.Frame(3);
    EXPECT_EQ(overlays, 0);
    d.Draw();
    EXPECT_EQ(overlays, 1);
}

TEST(RenderModuleTest, AnAttachedRendererDrawsEveryFrame) {
    DrawTestWorld d;
    std::string error;
    // A tenth of the 1080 by 1920 reference size. The pixel check below still uses reference
    // coordinates, where (540, 960) is the centre and shows world position (0, 0).
    auto target = Renderer::CreateOffscreen(108, 192, &error);
    ASSERT_TRUE(target) << error;
    int overlays = 0;
    d.render->AddOverlay([&](Renderer& r) {
        EXPECT_EQ(&r, target.get());
        ++overlays;
    });
    d.render->AttachRenderer(target.get());
    d.AddSquare("Red", kRed, {0, 0});
    d.w.Frame(2);
    EXPECT_EQ(overlays, 2);
    EXPECT_TRUE(Near(target->ReadPixels().At(540, 960), kRed));
    // The module was given a plain pointer, and the target is destroyed before the world declared
    // above it. Detaching also has to stop the drawing, so the count stays at 2.
    d.render->AttachRenderer(nullptr);
    d.w.Frame();
    EXPECT_EQ(overlays, 2);
}

// At (200, 200) blue, red and green all overlap, so green shows only if the second overlay comes
// last. At (800, 200) the green strip has ended, and row 1000 lies below both overlays.
TEST(RenderModuleTest, OverlaysDrawLastInTheOrderAdded) {
    DrawTestWorld d;
    d.AddImage("Panel", {540, 960}, {1080, 1920}, kBlue);
    d.render->AddOverlay([](Renderer& r) { r.DrawRect({0, 0, 1080, 400}, kRed); });
    d.render->AddOverlay([](Renderer& r) { r.DrawRect({0, 0, 540, 400}, kGreen); });
    RgbaImage img = d.Draw();
    EXPECT_TRUE(Near(img.At(200, 200), kGreen));
    EXPECT_TRUE(Near(img.At(800, 200), kRed));
    EXPECT_TRUE(Near(img.At(540, 1000), kBlue));
}

TEST(RenderModuleTest, CaptureWritesTheReferenceSizedPicture) {
    RenderTestDir dir;
    DrawTestWorld d;
    d.AddSquare("Red", kRed, {0, 0});
    // Capture returns an optional message: a value means failure and nullopt means the picture was
    // written. A refused capture must not create the folder either.
    auto missing = d.render->Capture(dir / "shots/one.png");
    ASSERT_TRUE(missing) << "a folder that does not exist is refused";
    EXPECT_NE(missing->find("does not exist"), std::string::npos) << *missing;
    EXPECT_FALSE(std::filesystem::exists(dir / "shots"));
    ASSERT_EQ(d.render->Capture(dir / "one.png"), std::nullopt);
    std::string error;
    auto img = RgbaImage::Load(dir / "one.png", &error);
    ASSERT_TRUE(img) << error;
    EXPECT_EQ(img->width, 1080);
    EXPECT_EQ(img->height, 1920);
    EXPECT_TRUE(Near(img->At(540, 960), kRed));
    EXPECT_TRUE(Near(img->At(100, 100), kWhite));

    // Here the parent of the picture is an ordinary file, so writing must fail with a message that
    // names the picture.
    dir.Write("file", "x");
    auto err = d.render->Capture(dir / "file/two.png");
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("two.png"), std::string::npos) << *err;
}

TEST(RenderModuleTest, TheAutomationScreenshotHookCapturesTheGame) {
    RenderTestDir dir;
    GameWorld g;
    ASSERT_TRUE(g.app().hooks().screenshot);
    // Unlike Capture, the hook reports success with an empty string.
    EXPECT_EQ(g.app().hooks().screenshot((dir / "s.png").string()), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "s.png"));
}

// Counts pixels of a region that are dark (the overlays' ink and toasts are dark grey).
int DarkPixels(const RgbaImage& img, SDL_Rect r) {
    int n = 0;
    // The red channel alone is enough to judge greys. Each comparison adds 0 or 1, and the right
    // and bottom edges of the region are excluded.
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += img.At(x, y).r < 90;
    return n;
}

TEST(RenderModuleTest, TheCurrentToastShowsNearTheBottomUntilItEnds) {
    GameWorld g;
    auto* render = g.world().GetModule<RenderModule>();
    ASSERT_NE(render, nullptr);
    // The output is a quarter of the reference size, but the picture read back is 1080 by 1920, so
    // the regions below are in reference pixels.
    render->SetOffscreenSize(270, 480);
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->backgroundColor = Color::white();
    const SDL_Rect band{0, 1400, 1080, 300}, top{0, 0, 1080, 1200};
    auto draw = [&] { return render->RenderNow()->ReadPixels(); };
    // The bare white background has to count as zero first, or the later counts would say nothing
    // about the toast.
    EXPECT_EQ(DarkPixels(draw(), band), 0);
    g.services().Device().ShowToast("Saved!");
    g.Frame();
    RgbaImage shown = draw();
    // The band holds 1080 × 300 = 324,000 pixels, so 5000 is under two percent of it: enough to
    // prove a toast without fixing its size.
    EXPECT_GT(DarkPixels(shown, band), 5000);
    EXPECT_EQ(DarkPixels(shown, top), 0);
    g.Run(std::chrono::seconds(10));
    EXPECT_EQ(DarkPixels(draw(), band), 0);
}

TEST(ServiceOverlayTest, TheBannerIsAStripAtItsPosition) {
    std::string error;
    auto r = Renderer::CreateOffscreen(270, 480, &error);
    ASSERT_TRUE(r) << error;
    BannerState banner;
    banner.backgroundColor = {0, 0, 0, 1};
    // The banner's rectangle measures y upwards from the bottom of the screen, while picture rows
    // run downwards. Row 1920 - 75 is therefore 75 units above the bottom edge, inside the strip,
    // and row 1920 - 170 is above it.
    const Rect bottom = ServiceOverlay::BannerRect(banner);
    EXPECT_EQ(bottom.y, 0);
    EXPECT_EQ(bottom.width, 1080);
    r->BeginFrame(kWhite);
    ServiceOverlay::DrawBanner(*r, banner);
    RgbaImage img = r->ReadPixels();
    EXPECT_TRUE(Near(img.At(40, 1920 - 75), Color32::Black()));
    EXPECT_TRUE(Near(img.At(40, 1920 - 170), kWhite));

    banner.position = BannerPosition::TopLeft;
    banner.widthPixels = 320;
    EXPECT_EQ(ServiceOverlay::BannerRect(banner).y, 1920 - ServiceOverlay::kBannerHeight);
    EXPECT_EQ(ServiceOverlay::BannerRect(banner).x, 0);
    EXPECT_EQ(ServiceOverlay::BannerRect(banner).width, 320);
}

TEST(ServiceOverlayTest, ATestAdCoversTheScreenAndShowsItsCloseButton) {
    std::string error;
    auto r = Renderer::CreateOffscreen(270, 480, &error);
    ASSERT_TRUE(r) << error;
    r->BeginFrame(kWhite);
    ShownAd ad;
    ad.kind = AdKind::Rewarded;
    ad.secondsLeft = 2.5;
    ServiceOverlay::DrawTestAd(*r, ad);
    RgbaImage img = r->ReadPixels();
    // Two opposite corners stand for the whole screen, which was white before the ad was drawn.
    EXPECT_LT(img.At(20, 20).r, 60);
    EXPECT_LT(img.At(1060, 1900).r, 60);
    const Rect close = ServiceOverlay::CloseButton();
    const Vec2 c = close.center();
    // The button's rim is light; the screen around it is dark.
    EXPECT_GT(img.At(int(c.x + close.width * 0.4f), int(1920 - c.y)).r, 200);
    EXPECT_LT(img.At(int(close.x - 20), int(1920 - c.y)).r, 60);
}

TEST(ServiceOverlayTest, AShownTestAdTakesThePointerUntilItsCloseButtonIsPressed) {
    GameWorld g;
    SimAdMediation& ads = g.services().Ads();
    // Without this the ad could end by itself, and the test could not tell that the button closed
    // it.
    ads.SetAutoClose(false);
    ads.SetSdkKey(g.services().Config().sdkKey);
    ads.InitializeSdk();
    // Starting up and loading both take simulated time, so each is followed by a run before the
    // next step relies on it.
    g.Run(std::chrono::seconds(2));
    const std::string unit = g.services().Config().interstitialAdUnitId;
    ads.LoadInterstitial(unit);
    g.Run(std::chrono::seconds(2));
    ASSERT_TRUE(ads.IsInterstitialReady(unit));
    ads.ShowInterstitial(unit, "test");
    ASSERT_TRUE(ads.CurrentShownAd());

    using K = InputEvent::Kind;
    const Vec2 close = ServiceOverlay::CloseButton().center();
    auto takes = [&](K kind, Vec2 at) {
        return ServiceOverlay::TakesPointer(g.services(), {kind, at});
    };
    EXPECT_TRUE(takes(K::PointerDown, {540, 960}));
    EXPECT_TRUE(takes(K::PointerMove, {540, 900}));
    // A release is let through even while the ad is up; presses and moves are not.
    EXPECT_FALSE(takes(K::PointerUp, {540, 900}));
    EXPECT_TRUE(ads.CurrentShownAd());
    // A touch on the button is taken as well as closing the ad, so it does not reach the game. The
    // same press as at the start then passes through.
    EXPECT_TRUE(takes(K::TouchDown, close));
    EXPECT_FALSE(ads.CurrentShownAd());
    EXPECT_FALSE(takes(K::PointerDown, {540, 960}));
}

}  // namespace
}  // namespace pr::test
