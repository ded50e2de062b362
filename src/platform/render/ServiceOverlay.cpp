/*
 * Paints the simulated services' banner, toast and full-screen ad over the game, and decides which
 * input they swallow. Nothing is stored here: each call reads the current state from Services.
 * Draw puts the ad last, so it covers the banner and toast. CloseButton and BannerRect serve both
 * drawing and hit-testing, which keeps the visible shape and the pressable one the same. Those two
 * are y up and go through ToCanvas to be drawn; the ad card and the toast are laid out y down
 * directly.
 */
#include "platform/render/ServiceOverlay.h"

#include <cmath>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldView.h"
#include "platform/services/Services.h"

namespace pr {

namespace {

// The canvas size in canvas units, and the safe area (UI space, y up).
Vec2 Canvas() {
    return Screen::fit().canvas;
}
Rect Safe() {
    return Screen::fit().safe;
}

// Flips to y down by measuring from the canvas top to the rectangle's upper edge: on a canvas 1920
// high, a strip at y 0 with height 150 lands at 1920 - 0 - 150 = 1770.
SDL_FRect ToCanvas(const Rect& r) {
    return {r.x, Canvas().y - r.y - r.height, r.width, r.height};
}

TextStyle Style(int size, Color32 color, bool bold = false) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    s.anchor = TextAnchor::MiddleCenter;
    return s;
}

// A capsule: a thick line with round ends.
void Pill(Renderer& r, const SDL_FRect& box, Color32 color) {
    // The end points are pulled in by the cap radius so the round ends stop at the box's sides: a
    // 400 by 96 box at x 0 has them at 48 and 352.
    const float rad = box.h / 2;
    const std::vector<SDL_FPoint> ends{{box.x + rad, box.y + rad},
                                       {box.x + box.w - rad, box.y + rad}};
    r.DrawLine(ends, box.h, color, true);
}

}  // namespace

Rect ServiceOverlay::CloseButton() {
    const Rect safe = Safe();
    // The offset of 150 less the size of 110 leaves a 40 unit gap to the safe area's top and right
    // edges.
    return {safe.x + safe.width - 150, safe.y + safe.height - 150, 110, 110};
}

// Placed along the safe area's edges: a bottom banner sits above a home bar.
Rect ServiceOverlay::BannerRect(const BannerState& b) {
    const Rect safe = Safe();
    // A width of zero or less means the full safe width, and a wider banner is cut to it: in a
    // safe width of 1080, 728 stays 728 and 1200 becomes 1080.
    const float w = b.widthPixels > 0 ? std::min(b.widthPixels, safe.width) : safe.width;
    // Centred is the fallback: a position matched by neither the left nor the right test keeps
    // this x.
    float x = safe.x + (safe.width - w) / 2;
    if (b.position == BannerPosition::TopLeft || b.position == BannerPosition::BottomLeft ||
        b.position == BannerPosition::CenterLeft)
        x = safe.x;
    if (b.position == BannerPosition::TopRight || b.position == BannerPosition::BottomRight ||
        b.position == BannerPosition::CenterRight)
        x = safe.x + safe.width - w;
    // Likewise the bottom edge is the fallback for y, replaced only for the top and middle rows.
    float y = safe.y;
    if (b.position == BannerPosition::TopLeft || b.position == BannerPosition::TopCenter ||
        b.position == BannerPosition::TopRight)
        y = safe.y + safe.height - kBannerHeight;
    if (b.position == BannerPosition::Centered || b.position == BannerPosition::CenterLeft ||
        b.position == BannerPosition::CenterRight)
        y = safe.y + (safe.height - kBannerHeight) / 2;
    return {x, y, w, kBannerHeight};
}

bool ServiceOverlay::TakesPointer(Services& services, const InputEvent& ev) {
    using K = InputEvent::Kind;
    const bool press = ev.kind == K::PointerDown || ev.kind == K::TouchDown;
    const bool release = ev.kind == K::PointerUp || ev.kind == K::TouchUp;
    SimAdMediation& ads = services.Ads();
    // Releases skip this branch and also fail the press test at the end, so they return false even
    // while an ad is up. Moves are swallowed along with presses.
    if (ads.CurrentShownAd() && !release) {
        if (press && CloseButton().Contains(ev.position)) ads.CloseShownAd();
        return true;
    }
    // The order matters: Banner() is dereferenced only once the banner is known to be visible.
    return press && ads.IsBannerVisible() && BannerRect(*ads.Banner()).Contains(ev.position);
}

bool ServiceOverlay::TakesKey(Services& services) {
    return services.Ads().CurrentShownAd().has_value();
}

void ServiceOverlay::Draw(Renderer& r, Services& services) {
    SimAdMediation& ads = services.Ads();
    if (ads.IsBannerVisible()) DrawBanner(r, *ads.Banner());
    if (auto toast = services.Device().CurrentToast()) DrawToast(r, toast->text);
    if (auto ad = ads.CurrentShownAd()) DrawTestAd(r, *ad);
}

void ServiceOverlay::DrawTestAd(Renderer& r, const ShownAd& ad) {
    const Vec2 canvas = Canvas();
    r.DrawRect({0, 0, canvas.x, canvas.y}, {24, 26, 38, 255});
    // The card is laid out on the reference screen, centred on the canvas.
    const float ox = (canvas.x - 1080) / 2, oy = (canvas.y - 1920) / 2;
    // Card coordinates are y down from the reference screen's top. On a 1200 by 1920 canvas ox is
    // 60, so the card spans x 150 to 1050. The close button ignores this offset and follows the
    // safe area.
    r.DrawRect({ox + 90, oy + 560, 900, 800}, {52, 58, 86, 255});
    r.DrawText(Style(140, {255, 214, 64, 255}, true), "TEST AD", {ox + 90, oy + 700, 900, 200});
    const std::string kind = ad.kind == AdKind::Rewarded ? "Rewarded video" : "Interstitial";
    // An unnamed placement shows the kind alone, with no dangling separator.
    const std::string where = ad.placement.empty() ? kind : kind + " \xC2\xB7 " + ad.placement;
    r.DrawText(Style(48, {220, 224, 240, 255}), where, {ox + 90, oy + 920, 900, 80});
    r.DrawText(Style(40, {160, 166, 190, 255}), ad.adUnitId, {ox + 90, oy + 1000, 900, 70});
    // Rounding up keeps the countdown at 1 until time is really out: 0.2 s left reads "1 s", and
    // only zero or less switches to the closing text.
    const int left = int(std::ceil(std::max(0.0, ad.secondsLeft)));
    const std::string count = left > 0 ? (ad.kind == AdKind::Rewarded ? "Reward in " : "Ends in ") +
                                             std::to_string(left) + " s"
                                       : (ad.rewardGranted ? "Reward granted" : "Ad finished");
    r.DrawText(Style(56, {255, 255, 255, 255}, true), count, {ox + 90, oy + 1160, 900, 100});
    const SDL_FRect close = ToCanvas(CloseButton());
    // Relies on DrawLine showing a single point with round ends as a disc of the line's width.
    const std::vector<SDL_FPoint> dot{{close.x + close.w / 2, close.y + close.h / 2}};
    r.DrawLine(dot, close.w, {235, 235, 240, 255}, true);
    r.DrawText(Style(64, {24, 26, 38, 255}, true), "\xE2\x9C\x95", close);
}

void ServiceOverlay::DrawBanner(Renderer& r, const BannerState& b) {
    const SDL_FRect box = ToCanvas(BannerRect(b));
    const AdColor& c = b.backgroundColor;
    // Zero alpha is replaced by full opacity while the colour is kept; partial alpha passes
    // through.
    const Color bg{c.r, c.g, c.b, c.a > 0 ? c.a : 1.0f};
    r.DrawRect(box, WorldView::ToColor32(bg));
    r.DrawRect({box.x, box.y, box.w, 4}, {255, 255, 255, 90});
    // Weighted brightness, green counting most, picks ink that contrasts: yellow (1, 1, 0) gives
    // 0.89 and dark ink, blue (0, 0, 1) gives 0.11 and light ink. Alpha plays no part.
    const float lum = 0.3f * bg.r + 0.59f * bg.g + 0.11f * bg.b;
    const Color32 ink = lum > 0.55f ? Color32{30, 30, 30, 255} : Color32{250, 250, 250, 255};
    r.DrawText(Style(52, ink, true), "TEST BANNER", box);
}

void ServiceOverlay::DrawToast(Renderer& r, const std::string& text) {
    if (text.empty()) return;
    TextStyle style = Style(40, {255, 255, 255, 255});
    const Rect safe = Safe();
    const float bottom = Canvas().y - safe.y;  // the safe area's bottom edge, y down
    const SDL_FPoint size = r.MeasureText(style, text, std::min(safe.width, 1080.0f) - 240);
    const float w = std::min(safe.width - 160, size.x + 100), h = std::max(96.0f, size.y + 48);
    // Subtracting the height pins the pill's lower edge 300 units above the safe area's bottom, so
    // longer text grows upwards.
    const SDL_FRect pill{safe.x + (safe.width - w) / 2, bottom - 300 - h, w, h};
    Pill(r, pill, {40, 40, 40, 225});
    // These insets take back the padding added to the measured size: 50 on each side makes the
    // 100, 24 above and below the 48.
    r.DrawText(style, text, {pill.x + 50, pill.y + 24, pill.w - 100, pill.h - 48});
}

}  // namespace pr
