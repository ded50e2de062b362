/*
 * Feeds pointer and text input to a world with an event system and checks which widget reacts. The
 * fixture puts a stretched canvas in place, tests add buttons or a field to it, and Tap queues a
 * gesture that takes effect when frames run. Clicks are seen through counters that the buttons'
 * listeners increase. The last test needs no input: it builds its own world and checks the
 * rectangle arithmetic that the hit areas rest on.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace pr::test {
namespace {

struct UiFixture : ::testing::Test {
    TestWorld w;
    // Initialised from w, so it must stay declared after it. The world owns the module.
    EventSystem* events = w.world.AddModule(std::make_unique<EventSystem>());
    GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        // The cast is unchecked and relies on the true passed to Create, which gives the object a
        // RectTransform.
        auto* rt = static_cast<RectTransform*>(canvas->transform());
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        rt->SetAnchoredPosition({0, 0});
    }
    // A button of the given size centred at a reference-screen point (y up).
    Button* MakeButton(const char* name, Vec2 centre, Vec2 size, int* clicks) {
        GameObject* go = GameObject::Create(name, canvas, true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        // With both anchors on the canvas's lower left corner, the anchored position is the screen
        // point itself: centre {500, 500} and size {200, 200} cover 400 to 600 on both axes.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(centre);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        // Keeps the pointer, not the count, so the caller's counter must live as long as clicks
        // can arrive.
        b->AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Tap(Vec2 p, Vec2 release) {
        // The whole gesture is queued before a frame runs, so press, move and release are handled
        // in this order by the one Frame call.
        w.world.input().Inject({InputEvent::Kind::PointerDown, p});
        w.world.input().Inject({InputEvent::Kind::PointerMove, release});
        w.world.input().Inject({InputEvent::Kind::PointerUp, release});
        w.Frame(2);
    }
};

TEST_F(UiFixture, TheTopmostOfOverlappingButtonsGetsTheClick) {
    int back = 0, front = 0;
    MakeButton("Back", {500, 500}, {400, 400}, &back);
    // Front covers 500 to 700 and lies wholly inside Back, which covers 300 to 700. It is made
    // later and so lies on top; {400, 400} hits Back alone.
    MakeButton("Front", {600, 600}, {200, 200}, &front);
    Tap({600, 600}, {600, 600});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Tap({400, 400}, {400, 400});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
}

TEST_F(UiFixture, ReleaseOutsideThePressedButtonDoesNotClick) {
    int clicks = 0;
    MakeButton("B", {500, 500}, {200, 200}, &clicks);
    Tap({500, 500}, {900, 900});
    EXPECT_EQ(clicks, 0);
    // The canvas spans this point too, yet a bare canvas does not count as UI under the pointer.
    EXPECT_FALSE(EventSystem::IsPointerOverUI({900, 900}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI({599, 599}));
}

TEST_F(UiFixture, SwitchedOffOrNonInteractableButtonsDoNotClick) {
    int clicks = 0;
    Button* b = MakeButton("B", {500, 500}, {200, 200}, &clicks);
    b->interactable = false;
    Tap({500, 500}, {500, 500});
    // Made interactable again so that the second tap tests the inactive object alone.
    b->interactable = true;
    b->gameObject()->SetActive(false);
    Tap({500, 500}, {500, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverUI({500, 500}));
}

TEST_F(UiFixture, IntegerFieldTakesDigitsOnly) {
    GameObject* go = GameObject::Create("Field", canvas, true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {300, 100};
    rt->SetAnchoredPosition({300, 300});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    field->contentType = ContentType::IntegerNumber;
    // Selects the field; the text typed next goes to it.
    Tap({300, 300}, {300, 300});
    events->TypeText("-1a2.5");
    w.Frame();
    // The letter and the point are dropped, while the leading minus is kept as part of an integer.
    EXPECT_EQ(field->text, "-125");
    events->PressBackspace();
    w.Frame();
    EXPECT_EQ(field->text, "-12");
}

TEST(RectTransformLayout, AnchoredPositionIsMeasuredFromTheAnchors) {
    TestWorld w;
    GameObject* root = GameObject::Create("Root", nullptr, true);
    auto* rrt = static_cast<RectTransform*>(root->transform());
    rrt->anchorMin = {0, 0};
    rrt->anchorMax = {1, 1};
    rrt->sizeDelta = {0, 0};
    rrt->SetAnchoredPosition({0, 0});
    EXPECT_EQ(rrt->position().xy(), (Vec2{540, 960}));
    GameObject* child = GameObject::Create("TopRight", root, true);
    auto* rt = static_cast<RectTransform*>(child->transform());
    ASSERT_FALSE(rt->ApplyLayout({{"anchor", {1, 1}},
                                  {"pivot", {1, 1}},
                                  {"sizeDelta", {200, 100}},
                                  {"anchoredPosition", {-10, -20}}}));
    Rect r = rt->WorldRect();
    // The parent's top right corner is {1080, 1920}. With the pivot in the child's own top right
    // corner, the offset {-10, -20} puts its right edge at 1070 and its top at 1900.
    EXPECT_FLOAT_EQ(r.x + r.width, 1070);
    EXPECT_FLOAT_EQ(r.y + r.height, 1900);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{-10, -20}));
    // The result is true when a key is unknown, which is why the valid layout above is expected to
    // give false.
    EXPECT_TRUE(rt->ApplyLayout({{"anchr", {1, 1}}}));
}

}  // namespace
}  // namespace pr::test
