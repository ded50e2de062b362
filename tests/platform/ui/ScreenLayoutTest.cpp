/*
 * Changes the screen's size and insets and checks where a small UI tree ends up in world units.
 * The tests set the values on Screen, run a frame so that the layout module can react, and compare
 * world rectangles with ones worked out by hand. Screen is shared by the whole process, not owned
 * by a world, so the helper struct resets it on destruction. Expected numbers start from a
 * reference screen of 1080 by 1920 units.
 */
#include "platform/ui/ScreenLayout.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFill.h"

namespace pr {

namespace {

// The cast is unchecked: pass only objects created with true as the third argument.
RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

RectTransform* AddUi(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 pivot, Vec2 sizeDelta, Vec2 anchored) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = Rt(go);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = sizeDelta;
    // Comes last because the position is measured from the anchors and pivot set above.
    rt->SetAnchoredPosition(anchored);
    return rt;
}

// A canvas over the screen's column with a top bar, a corner button inside it, a centred panel
// and a dimmer that covers the screen.
struct LayoutWorld {
    // Must stay the first member: layout is initialised from t.world, and the constructor body
    // needs a living world to create objects in.
    test::TestWorld t;
    ScreenLayout* layout = t.world.AddModule(std::make_unique<ScreenLayout>(t.world));
    RectTransform* canvas;
    RectTransform* bar;
    RectTransform* button;
    RectTransform* panel;
    RectTransform* dimmer;
    RectTransform* dialog;

    LayoutWorld() {
        GameObject* c = GameObject::Create("Canvas", nullptr, true);
        c->AddComponent<Canvas>();
        canvas = Rt(c);
        canvas->anchorMin = {0, 0};
        canvas->anchorMax = {1, 1};
        canvas->sizeDelta = {0, 0};
        canvas->SetAnchoredPosition({0, 0});
        bar = AddUi("bar", c, {0, 1}, {1, 1}, {0.5f, 1}, {0, 240}, {0, 0});
        // Anchored to the middle of the bar's right edge. Its centre lies 110 left of that edge
        // and 120 below the screen top; taking off half its size gives a lower left corner of
        // {1080 - 190, 1920 - 200}.
        button = AddUi("button", bar->gameObject(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {160, 160},
                       {-110, 0});
        panel = AddUi("panel", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 500}, {0, 0});
        GameObject* d = GameObject::Create("dimmer", c, true);
        dimmer = Rt(d);
        dimmer->anchorMin = {0, 0};
        dimmer->anchorMax = {1, 1};
        dimmer->sizeDelta = {0, 0};
        dimmer->SetAnchoredPosition({0, 0});
        // Lets the dimmer reach past the canvas when that is narrower than the screen. The dialog
        // is its child and so is centred on the screen, not on the canvas.
        d->AddComponent<ScreenFill>();
        dialog = AddUi("dialog", d, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1100}, {0, 0});
    }
    // Without this the next test in the process would start with the size this one left behind.
    ~LayoutWorld() { Screen::ResetResolution(); }
};

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

}  // namespace

TEST(ScreenLayout, AnchorsFollowTheScreenWhenItChanges) {
    LayoutWorld w;
    ExpectRect(w.button->WorldRect(), {1080 - 190, 1920 - 200, 160, 160});
    Screen::SetResolution(1080, 2340);
    // The new size reaches the tree in the next frame, not inside SetResolution.
    w.t.Frame();
    ExpectRect(w.canvas->WorldRect(), {0, 0, 1080, 2340});
    ExpectRect(w.button->WorldRect(), {1080 - 190, 2340 - 200, 160, 160});
    ExpectRect(w.panel->WorldRect(), {90, 1170 - 250, 900, 500});
    // A notch moves the bar below it; the dimmer still covers the whole screen.
    Screen::SetSafeArea({0, 0, 132, 102});
    w.t.Frame();
    ExpectRect(w.button->WorldRect(), {1080 - 190, 2340 - 132 - 200, 160, 160});
    ExpectRect(w.dimmer->WorldRect(), {0, 0, 1080, 2340});
    // Still centred on 2340 / 2 = 1170, because the dimmer it hangs from ignores the insets.
    ExpectRect(w.dialog->WorldRect(), {90, 1170 - 550, 900, 1100});
    // Landscape: the UI is a centred 3:4 column, the dimmer covers the sides too.
    Screen::SetSafeArea({});
    Screen::SetResolution(1920, 1080);
    w.t.Frame();
    // 1080 pixels of height stand for 1920 units, or 0.5625 pixels a unit, so the screen is about
    // 3413.3 units wide. The column is 1920 * 3 / 4 = 1440 and starts at about 986.7.
    const float canvasW = 1920 / 0.5625f, left = (canvasW - 1440) / 2;
    ExpectRect(w.canvas->WorldRect(), {left, 0, 1440, 1920});
    ExpectRect(w.button->WorldRect(), {left + 1440 - 190, 1920 - 200, 160, 160});
    ExpectRect(w.dimmer->WorldRect(), {0, 0, canvasW, 1920});
    // And back: nothing drifts.
    Screen::ResetResolution();
    // The tree has been through a taller screen, an inset and landscape by now, so an error left
    // by one of those steps would show here.
    w.t.Frame();
    ExpectRect(w.button->WorldRect(), {1080 - 190, 1920 - 200, 160, 160});
    ExpectRect(w.dimmer->WorldRect(), {0, 0, 1080, 1920});
    ExpectRect(w.panel->WorldRect(), {90, 960 - 250, 900, 500});
}

TEST(ScreenLayout, ATreeMadeAfterTheChangeIsNotMovedAgain) {
    LayoutWorld w;
    // No frame follows at once: the module has not yet reacted when the next tree is built.
    Screen::SetResolution(1080, 2400);
    // Loaded between the change and the next frame: laid out for the new screen already.
    GameObject* late = GameObject::Create("Late", nullptr, true);
    RectTransform* lateRoot = Rt(late);
    lateRoot->anchorMin = {0, 0};
    lateRoot->anchorMax = {1, 1};
    lateRoot->sizeDelta = {0, 0};
    lateRoot->SetAnchoredPosition({0, 0});
    RectTransform* top = AddUi("top", late, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {100, 100}, {0, -10});
    w.t.Frame();
    // The top edge is at 2400 - 10, so the lower one is at 2290. Shifting this tree by the height
    // change of 480 as well would put it at 2770, while the older button does need that shift in
    // the same frame.
    ExpectRect(top->WorldRect(), {490, 2400 - 110, 100, 100});
    ExpectRect(w.button->WorldRect(), {1080 - 190, 2400 - 200, 160, 160});
}

}  // namespace pr
