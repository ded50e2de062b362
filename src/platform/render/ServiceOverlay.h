#pragma once
// What the simulated outside SDKs show on screen, drawn over the game: a full-screen
// "TEST AD" with its countdown and a close button, a "TEST BANNER" strip, and the current
// toast as a dark pill near the bottom, kept inside the screen's safe area. Positions are UI
// canvas units (origin bottom-left), so hosts can hit-test them against the pointer.
#include <string>

#include "platform/object/Math.h"

namespace pr {

class Renderer;
class Services;
struct InputEvent;
struct BannerState;
struct ShownAd;

class ServiceOverlay {
  public:
    static constexpr float kBannerHeight = 150;

    // Everything the services show now.
    static void Draw(Renderer& r, Services& services);

    static void DrawTestAd(Renderer& r, const ShownAd& ad);
    static void DrawBanner(Renderer& r, const BannerState& banner);
    static void DrawToast(Renderer& r, const std::string& text);

    // While a full-screen test ad is up it takes the pointer: a press on its close button
    // closes it, and nothing but releases reaches the game (so a held press is never left
    // stuck). A press on the visible test banner is the banner's. True when the event is taken.
    static bool TakesPointer(Services& services, const InputEvent& event);
    // A full-screen ad on screen has the device's focus: it takes every key (the phone's back
    // key included), and nothing behind it reacts. True when the key is taken.
    static bool TakesKey(Services& services);

    static Rect CloseButton();
    static Rect BannerRect(const BannerState& banner);
};

}  // namespace pr
