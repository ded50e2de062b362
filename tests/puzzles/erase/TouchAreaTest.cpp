// The erase touch area: a pointer-down trigger on the screen's erase object starts the stroke.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDownTrigger.h"
#include "platform/ui/RectTransform.h"
#include "puzzles/erase/EraseLevel.h"

namespace pr::test {
namespace {

// A press travels from the area's trigger through a binding, which names its target's component
// and operation as strings, to the eraser's EventOnMouseDown. The tests press at world positions
// and read the brush to see whether the call arrived.
class TouchArea : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteEraseLevel(w, {{"Target", {0, 0}}});
        GameObject* area = w.Named("modeDelete_onMouseEvent");
        trigger = area->AddComponent<PointerDownTrigger>();
        Binding b;
        b.target = w.Named("modeDelete_Erase");
        b.component = "Eraser";
        b.operation = "EventOnMouseDown";
        trigger->onPointerDown.push_back(b);
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        button = GameObject::Create("Button", canvas, true);
        auto* rt = static_cast<RectTransform*>(button->transform());
        // With anchors and pivot at zero the 300 × 300 button sits in the canvas's lower left
        // corner, where the UI test presses.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {300, 300};
        button->AddComponent<Image>();
        w.Frame(2);
    }
    void Press(Vec2 at) {
        w.Down(at);
        w.Frame();
    }

    ModesWorld w;
    PointerDownTrigger* trigger = nullptr;
    GameObject* button = nullptr;
};

TEST_F(TouchArea, APressOnThePictureStartsTheStroke) {
    Press({0, 0});
    EXPECT_TRUE(w.brush->isMouseDown);
    EXPECT_TRUE(w.brushRender->enabled());
}

TEST_F(TouchArea, APressOnTheUiNeverReachesTheBrush) {
    Press({-5, -9});
    EXPECT_FALSE(w.brush->isMouseDown);
}

// Once the area has a collider, its 2 × 2 box limits the presses it takes: {3, 3} misses it and
// {0.5, -0.5} hits.
TEST_F(TouchArea, AnAreaWithAColliderTakesOnlyPressesOnIt) {
    auto* box = w.Named("modeDelete_onMouseEvent")->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    w.Frame();
    Press({3, 3});
    EXPECT_FALSE(w.brush->isMouseDown);
    // The release and its frame end the first press, so the next Down counts as a new one.
    w.Up();
    w.Frame();
    Press({0.5f, -0.5f});
    EXPECT_TRUE(w.brush->isMouseDown);
}

}  // namespace
}  // namespace pr::test
