/*
 * Checks AnimationPopup by stepping a headless game frame by frame and comparing the panel's
 * position, scale and active flags at the borders between motion phases. Each test gets a new
 * world with a root, a panel under it and a separate popup object; SetUp runs one frame before any
 * motion starts. A check one frame before a border and another on it pin the length of a phase,
 * not just its result.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/AnimationPopup.h"
#include "platform/object/GameObject.h"

namespace pr::test {
namespace {

// Whole frames of 0.02 s: a 0.2 s motion ends in its 10th frame, the 0.1 s phase in its 5th.
constexpr float kTime = 0.2f;
constexpr int kMain = 10;
constexpr int kExtra = 5;

class PopupMotion : public ::testing::Test {
  protected:
    GameWorld g;
    GameObject* root = GameObject::Create("popupRate");
    GameObject* panel = GameObject::Create("contentPopRate", root, true);
    AnimationPopup* popup = GameObject::Create("AnimationPopup")->AddComponent<AnimationPopup>();

    void SetUp() override { g.Frame(); }
    Vec3 pos() const { return panel->transform()->localPosition; }
    float scale() const { return panel->transform()->localScale.x; }
};

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// from is where the panel must stand right after the call, afterMain where it must be when the
// main phase ends.
struct ShowCase {
    TypePopup type;
    Vec3 from;
    Vec3 afterMain;
    bool settles;
};

TEST_F(PopupMotion, SlidingEntrancesPassTheirPhaseBoundaries) {
    // The first four types overshoot the centre by 100 and come back: LeftToRight goes from -2200
    // through 100 to 0. The Default types stop at 0 straight away.
    const ShowCase cases[] = {
        {TypePopup::LeftToRight, {-2200, 0, 0}, {100, 0, 0}, true},
        {TypePopup::RightToLeft, {2200, 0, 0}, {-100, 0, 0}, true},
        {TypePopup::UpToDown, {0, 1200, 0}, {0, -100, 0}, true},
        {TypePopup::DownToUp, {0, -1200, 0}, {0, 100, 0}, true},
        {TypePopup::LeftToRightDefault, {-2200, 0, 0}, {0, 0, 0}, false},
        {TypePopup::RightToLeftDefault, {2200, 0, 0}, {0, 0, 0}, false},
        {TypePopup::UpToDownDefault, {0, 1200, 0}, {0, 0, 0}, false},
        {TypePopup::DownToUpDefault, {0, -1200, 0}, {0, 0, 0}, false},
    };
    for (const ShowCase& c : cases) {
        std::string label = "type " + std::to_string(static_cast<int>(c.type));
        // Each case starts hidden, off centre and at half scale, so the checks show that ShowPopup
        // activates the panel, replaces the position and leaves the scale alone.
        panel->SetActive(false);
        panel->transform()->localPosition = {30, 40, 0};
        panel->transform()->localScale = {0.5f, 0.5f, 0.5f};
        popup->ShowPopup(panel->transform(), c.type, kTime);
        EXPECT_TRUE(panel->activeSelf()) << label;
        ExpectNear(pos(), c.from, label + " at once");
        // After 9 frames, 0.18 s, the panel must still be over 1 unit from its goal; the 10th
        // frame brings it there.
        g.Frame(kMain - 1);
        EXPECT_GT(std::abs(pos().x - c.afterMain.x) + std::abs(pos().y - c.afterMain.y), 1.0f)
            << label << " before the end of the main phase";
        g.Frame();
        ExpectNear(pos(), c.afterMain, label + " after the main phase");
        g.Frame(kExtra);
        ExpectNear(pos(), {0, 0, 0}, label + " at rest");
        EXPECT_FLOAT_EQ(scale(), 0.5f) << label << ": a slide leaves the scale";
    }
}

TEST_F(PopupMotion, ScaleEntranceGrowsFromNothingOvershootsAndSettles) {
    panel->SetActive(false);
    panel->transform()->localPosition = {30, 40, 0};
    popup->ShowPopup(panel->transform(), TypePopup::Scale, kTime);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    g.Frame(kMain - 1);
    EXPECT_LT(scale(), 1.1f);
    g.Frame();
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    g.Frame(kExtra - 1);
    EXPECT_GT(scale(), 1.0f);
    g.Frame();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    ExpectNear(pos(), {30, 40, 0}, "the scale entrance leaves the position");
}

TEST_F(PopupMotion, QuarterSecondScaleEntranceEndsInWholeFrames) {
    // 0.25 s ends in the 13th frame (0.26 s); the 0.1 s settle five frames later.
    popup->ShowPopup(panel->transform(), TypePopup::Scale, 0.25f);
    g.Frame(12);
    EXPECT_LT(scale(), 1.1f);
    g.Frame();
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    g.Frame(5);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

struct HideCase {
    TypePopup type;
    Vec3 at;
    // Empty for the types that leave at once, without a back-step.
    std::optional<Vec3> backStep;
    Vec3 out;
};

TEST_F(PopupMotion, SlidingExitsBackStepFromTheCallPositionThenSwitchOffAtTheEnd) {
    // The back-step is 100 units against the direction of travel, measured from the call position,
    // and the other axis goes to 0: LeftToRight from (30, 50) steps to (-70, 0).
    const HideCase cases[] = {
        {TypePopup::LeftToRight, {30, 50, 0}, Vec3{-70, 0, 0}, {2200, 0, 0}},
        {TypePopup::RightToLeft, {30, 50, 0}, Vec3{130, 0, 0}, {-2200, 0, 0}},
        {TypePopup::UpToDown, {30, 0, 0}, Vec3{0, 100, 0}, {0, -1200, 0}},
        {TypePopup::DownToUp, {30, 50, 0}, Vec3{0, -50, 0}, {0, 1200, 0}},
        {TypePopup::LeftToRightDefault, {30, 50, 0}, std::nullopt, {2200, 0, 0}},
        {TypePopup::RightToLeftDefault, {30, 50, 0}, std::nullopt, {-2200, 0, 0}},
        {TypePopup::UpToDownDefault, {30, 50, 0}, std::nullopt, {0, -1200, 0}},
        {TypePopup::DownToUpDefault, {30, 50, 0}, std::nullopt, {0, 1200, 0}},
    };
    for (const HideCase& c : cases) {
        std::string label = "type " + std::to_string(static_cast<int>(c.type));
        // The previous case's exit switched both objects off, so they are turned on again before
        // the next.
        root->SetActive(true);
        panel->SetActive(true);
        panel->transform()->localPosition = c.at;
        popup->HidePopup(panel->transform(), c.type, kTime);
        if (c.backStep) {
            g.Frame(kExtra);
            ExpectNear(pos(), *c.backStep, label + " after the back-step");
        }
        // The main phase starts after the back-step, so those exits last 15 frames and the Default
        // ones 10.
        g.Frame(kMain - 1);
        EXPECT_TRUE(panel->activeSelf()) << label;
        EXPECT_TRUE(root->activeSelf()) << label;
        g.Frame();
        ExpectNear(pos(), c.out, label + " at the end");
        EXPECT_FALSE(panel->activeSelf()) << label;
        EXPECT_FALSE(root->activeSelf()) << label;
    }
}

TEST_F(PopupMotion, ScaleExitGrowsThenShrinksAndSwitchesOffOnlyAtTheEnd) {
    panel->transform()->localScale = {1, 1, 1};
    popup->HidePopup(panel->transform(), TypePopup::Scale, 0.25f);
    // The grow to 1.1 takes 5 frames and the shrink 13, so both objects stay on through frame 17
    // and go off in frame 18.
    g.Frame(kExtra);
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    g.Frame(12);  // 0.25 s after the grow ends falls in the 13th frame
    EXPECT_GT(scale(), 0.0f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(root->activeSelf());
    g.Frame();
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(PopupMotion, TimeExtraChangesOnlyTheShortPhases) {
    // The extra time doubles from 0.1 s to 0.2 s: the settle now needs 10 frames, and after 5 the
    // panel is still short of rest.
    popup->SetTimeExtra(0.2f);
    popup->ShowPopup(panel->transform(), TypePopup::LeftToRight, kTime);
    g.Frame(kMain);
    ExpectNear(pos(), {100, 0, 0}, "main phase unchanged");
    g.Frame(kExtra);
    EXPECT_GT(pos().x, 1.0f);
    g.Frame(kExtra);
    ExpectNear(pos(), {0, 0, 0}, "settle took 0.2 s");
}

TEST_F(PopupMotion, EachCallKeepsItsOwnPanelAndTime) {
    GameObject* otherRoot = GameObject::Create("popupQuit");
    GameObject* other = GameObject::Create("contentPopQuit", otherRoot, true);
    popup->HidePopup(panel->transform(), TypePopup::Scale, 0.2f);
    popup->HidePopup(other->transform(), TypePopup::Scale, 0.4f);
    // The 0.2 s exit ends at frame 15 and the 0.4 s one at frame 25; stopping at 15 shows that the
    // second call did not replace the first call's values.
    g.Frame(kExtra + kMain);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(otherRoot->activeSelf());
    EXPECT_GT(other->transform()->localScale.x, 0.0f);
    g.Frame(kMain);
    EXPECT_FALSE(otherRoot->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(PopupMotion, AnUnknownTypeLeavesEverythingAsItWas) {
    panel->SetActive(false);
    panel->transform()->localPosition = {30, 40, 0};
    panel->transform()->localScale = {0.5f, 0.5f, 0.5f};
    // The show is tried on a hidden panel and the hides on a visible one, so either would be
    // caught changing the active flag.
    popup->ShowPopup(panel->transform(), static_cast<TypePopup>(9), kTime);
    EXPECT_FALSE(panel->activeSelf());
    panel->SetActive(true);
    popup->HidePopup(panel->transform(), static_cast<TypePopup>(9), kTime);
    popup->HidePopup(panel->transform(), static_cast<TypePopup>(-1), kTime);
    // 20 frames outlast the 15 a known exit needs at this time, so a late effect would show too.
    g.Frame(kExtra + kMain + 5);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(root->activeSelf());
    ExpectNear(pos(), {30, 40, 0}, "position");
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(PopupMotion, ShowAndHideAnimateTheAnimatorsOwnObject) {
    GameObject* popupRoot = GameObject::Create("popupSettings");
    GameObject* content = GameObject::Create("contentSettings", popupRoot, true);
    // Show and Hide take no panel: they move the object carrying the component, with the types
    // from its own fields, and the exit also switches off the parent.
    auto* own = content->AddComponent<AnimationPopup>();
    own->typeShowPopup = TypePopup::DownToUpDefault;
    own->typeHidePopup = TypePopup::Scale;
    own->Show();
    ExpectNear(content->transform()->localPosition, {0, -1200, 0}, "show starts below");
    g.Frame(13);
    ExpectNear(content->transform()->localPosition, {0, 0, 0}, "show ends at rest");
    own->Hide();
    g.Frame(kExtra + 13);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(popupRoot->activeSelf());
}

}  // namespace
}  // namespace pr::test
