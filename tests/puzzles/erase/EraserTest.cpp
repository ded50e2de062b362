/*
 * Drives the eraser through whole strokes in a running world: a press, slides across the sprites,
 * and a release that checks for a win. Within a stroke the brush first finds a sprite, then
 * records its position, and from then on erases between successive positions while adding to that
 * sprite's count. The release runs the win check, clears the counts and, if the stroke failed,
 * restores the pictures. The tests therefore read counts before the release and pixels on either
 * side of it. The remaining ones cover the registry of erasable sprites, the modes and states that
 * block a press, and the hint that a press cancels.
 */
#include <gtest/gtest.h>

#include "EraseLevel.h"
#include "gameplay/GameState.h"
#include "platform/render/Animator.h"
#include "platform/render/Texture.h"
#include "puzzles/erase/HintObject.h"

namespace pr::test {
namespace {

// A 1 × 1 unit target at the origin; with the brush radius 15 px a horizontal pass erases a
// band of 31 of its 100 rows.
class EraseStrokes : public ::testing::Test {
  protected:
    void Build(const std::vector<ErasableSpec>& sprites) {
        WriteEraseLevel(w, sprites);
        w.brush->erSize = 15;
        w.Frame(2);
    }
    // The pass starts and ends at 0.7, past the picture's edge at 0.5 but inside its 0.26 padding,
    // so the band runs the full width.
    void Pass(float y) { w.Stroke({{-0.7f, y}, {0.7f, y}}, 14); }
    GameState state() { return w.screen->gameState; }

    ModesWorld w;
};

TEST_F(EraseStrokes, OneStrokeOverTheRatioWinsTwoSmallerOnesNever) {
    Build({{"Target", {0, 0}}});
    ObjectEraser* target = Erasable(w, "Target");
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(target->_totalPixel, 10000);

    // The passes are centred on rows 30 and 70 and do not overlap. Each clears under a third of
    // the picture, both together about 60 %, so a sum across strokes would pass the 0.5 ratio.
    Pass(-0.2f);
    EXPECT_EQ(state(), GameState::Playing);
    Pass(0.2f);
    EXPECT_EQ(state(), GameState::Playing) << "progress must not add up across strokes";
    EXPECT_FLOAT_EQ(target->_countPixel, 0) << "each check clears the count";

    // This visits both bands without a release in between. The joining leg at x = 0.7 reaches in
    // only to 0.55 with its 0.15 brush, so it adds nothing to the count.
    w.Stroke({{-0.7f, -0.2f}, {0.7f, -0.2f}, {0.7f, 0.2f}, {-0.7f, 0.2f}}, 14);
    EXPECT_EQ(state(), GameState::Success);
    EXPECT_TRUE(w.brush->objectErasers.empty()) << "a won check empties the registry";
}

TEST_F(EraseStrokes, ReleaseRestoresThePictureButKeepsTheWinningStroke) {
    Build({{"Target", {0, 0}}});
    ObjectEraser* target = Erasable(w, "Target");
    // Alpha of the pixel in column 50, `row` rows up from the bottom.
    auto alphaAt = [&](int row) { return target->m_Texture->GetPixel(50, 99 - row).a; };

    w.PressBrush({-0.7f, 0});
    w.Slide({-0.7f, 0}, {0.7f, 0}, 14);
    EXPECT_EQ(alphaAt(50), 0) << "erased during the stroke";
    EXPECT_TRUE(w.brushRender->enabled());
    w.Up();
    w.Frame();
    EXPECT_EQ(alphaAt(50), 255) << "a failed stroke is undone at its release";
    EXPECT_FALSE(w.brushRender->enabled());
    EXPECT_FALSE(target->isErased);

    w.Stroke({{-0.7f, -0.2f}, {0.7f, -0.2f}, {0.7f, 0.2f}, {-0.7f, 0.2f}}, 14);
    ASSERT_EQ(state(), GameState::Success);
    // Row 30 is the middle of the lower band: (-0.2 + 0.5) × 100.
    EXPECT_EQ(alphaAt(30), 0) << "the check runs before the restore: the win stays visible";
}

TEST_F(EraseStrokes, ProtectedPartDamagedAsMuchAsItsRatioFails) {
    // The protected part sits under the target's band: a pass erases 31 % of it.
    Build({{"Target", {0, 0}, 100, 100, true, 0.3f}, {"Keep", {0, -1.5f}, 100, 100, false, 0.3f}});
    // The target passes its 0.3 ratio here, but the protected part loses as much, and it has to
    // stay below 0.3. One failed sprite is enough to refuse the win.
    w.Stroke({{-0.7f, 0}, {0.7f, 0}, {0.7f, -1.5f}, {-0.7f, -1.5f}}, 14);
    EXPECT_EQ(state(), GameState::Playing);
    // The same level can now be won by sparing the protected part, which shows that the damage of
    // the failed stroke is not carried over.
    w.Stroke({{-0.7f, 0}, {0.7f, 0}}, 14);
    EXPECT_EQ(state(), GameState::Success);
}

TEST_F(EraseStrokes, TheFirstFrameOnASpriteOnlyRecordsWhereTheBrushIs) {
    Build({{"Target", {0, 0}}});
    ObjectEraser* target = Erasable(w, "Target");
    w.PressBrush({0, 0});
    w.Frame();  // searching: finds the sprite
    w.Frame();  // first contact: records lastPos
    EXPECT_TRUE(target->isFirstLastPos);
    EXPECT_FLOAT_EQ(target->_countPixel, 0);
    w.Frame();  // the brush has not moved: a zero segment erases nothing
    EXPECT_FLOAT_EQ(target->_countPixel, 0);
    // A move of 0.05 units is 5 px, which gives the capsule two different ends and so something to
    // erase.
    w.Move({0.05f, 0});
    w.Frame();
    EXPECT_GT(target->_countPixel, 0);
}

TEST_F(EraseStrokes, ErasesWhileInsideThePaddingAndLetsGoBeyondIt) {
    Build({{"Target", {0, 0}}});
    w.brush->erSize = 30;
    ObjectEraser* target = Erasable(w, "Target");
    // 0.75 is 0.25 beyond the picture's edge, inside the 0.26 padding; the brush reaches
    // 0.3 units.
    w.PressBrush({0.75f, 0.7f});
    // At x = 0.75 the brush centre is at pixel column 125; a radius of 30 reaches back to column
    // 95, inside the 100 columns.
    w.Slide({0.75f, 0.7f}, {0.75f, -0.7f}, 14);
    EXPECT_GT(target->_countPixel, 0) << "the capsule reaches into the picture";
    EXPECT_EQ(w.brush->curObjectEraser.get(), target);
    // The padded rectangle ends at 0.5 + 0.26 = 0.76, so 0.8 is outside it while y = -0.7 is still
    // within.
    w.Slide({0.75f, -0.7f}, {0.8f, -0.7f}, 1);
    EXPECT_EQ(w.brush->curObjectEraser.get(), nullptr) << "left the padded rectangle";
    EXPECT_FALSE(w.brush->checkCollisionTexture);
}

TEST_F(EraseStrokes, OverlappingRectanglesEraseOnlyTheEarliestSprite) {
    Build({{"Under", {0, 0}}, {"Over", {0.3f, 0}}});
    ObjectEraser* under = Erasable(w, "Under");
    ObjectEraser* over = Erasable(w, "Over");
    ASSERT_EQ(w.brush->objectErasers.size(), 2u);
    EXPECT_EQ(w.brush->objectErasers[0].get(), under);
    // x = 0.3 lies inside both pictures, which span -0.5 to 0.5 and -0.2 to 0.8, so the order in
    // the registry decides.
    w.PressBrush({0.3f, 0.2f});
    w.Slide({0.3f, 0.2f}, {0.3f, -0.2f}, 8);
    EXPECT_GT(under->_countPixel, 0);
    EXPECT_FLOAT_EQ(over->_countPixel, 0);
}

TEST_F(EraseStrokes, ADestroyedSpriteLeavesTheRegistry) {
    Build({{"Gone", {0, 0}}, {"Stays", {0, 0}}});
    ObjectEraser* stays = Erasable(w, "Stays");
    w.PressBrush({-0.2f, 0});
    w.Slide({-0.2f, 0}, {0, 0}, 3);
    // The brush must be holding the sprite that is about to go; otherwise the test would not show
    // that the current reference is dropped too.
    ASSERT_EQ(w.brush->curObjectEraser.get(), Erasable(w, "Gone"));
    Destroy(Erasable(w, "Gone")->gameObject());
    w.Frame();
    ASSERT_EQ(w.brush->objectErasers.size(), 1u);
    EXPECT_EQ(w.brush->objectErasers[0].get(), stays);
    EXPECT_FALSE(w.brush->curObjectEraser);
    // The stroke goes on over the sprite that is left, and the release reaches only it.
    w.Slide({0, 0}, {0.4f, 0}, 6);
    EXPECT_GT(stays->_countPixel, 0);
    w.Up();
    w.Frame();
    EXPECT_FALSE(stays->isErased);
}

TEST_F(EraseStrokes, ARebuiltLevelRegistersOnlyItsOwnSprites) {
    Build({{"Target", {0, 0}}});
    w.screen->SetupLevel();
    w.Frame(2);
    // A count of 1 proves that the sprite of the first build has left the registry; the lookup by
    // name alone could not show it.
    ASSERT_EQ(w.brush->objectErasers.size(), 1u);
    EXPECT_EQ(w.brush->objectErasers[0].get(), Erasable(w, "Target"));
}

struct PressCase {
    const char* name;
    GameMode mode;
    GameState state;
};

// The rows break one condition at a time: DragMode keeps the state playable, while the other two
// keep the erase mode and change only the state.
class PressOutsidePlay : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressOutsidePlay, StartsNoStrokeAndShowsNoBrush) {
    ModesWorld w;
    WriteEraseLevel(w, {{"Target", {0, 0}}});
    w.Frame(2);
    w.screen->gameMode = GetParam().mode;
    w.screen->gameState = GetParam().state;
    w.PressBrush({0, 0});
    w.Slide({0, 0}, {0.4f, 0}, 4);
    EXPECT_FALSE(w.brush->isMouseDown);
    EXPECT_FALSE(w.brushRender->enabled());
    EXPECT_FLOAT_EQ(Erasable(w, "Target")->_countPixel, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Erase, PressOutsidePlay,
    ::testing::Values(PressCase{"DragMode", GameMode::Drag, GameState::Playing},
                      PressCase{"Success", GameMode::Delete, GameState::Success},
                      PressCase{"Win", GameMode::Delete, GameState::Win}),
    [](const auto& info) { return std::string(info.param.name); });

// A check that all sprites meet their goals would hold trivially for an empty list, so this case
// needs its own answer. It also arises in play, since a won check empties the registry.
TEST(EraserRegistry, AnEmptyRegistryNeverWins) {
    ModesWorld w;
    w.Frame();
    w.brush->ResetEraser();
    EXPECT_FALSE(w.brush->CheckWin());
}

TEST(EraserRegistry, SetupOfAnEraseLevelForgetsTheCurrentSprite) {
    ModesWorld w;
    WriteEraseLevel(w, {{"Target", {0, 0}}});
    w.Frame(2);
    // Both fields are set by hand to look like a stroke in progress. They have to be cleared
    // together, or the brush would go on with a sprite it had not found again.
    w.brush->curObjectEraser = Erasable(w, "Target");
    w.brush->checkCollisionTexture = true;
    w.screen->SetupMode();
    EXPECT_FALSE(w.brush->curObjectEraser);
    EXPECT_FALSE(w.brush->checkCollisionTexture);
}

TEST(EraseHint, APressCancelsARunningHintAndResetsItsTint) {
    ModesWorld w;
    WriteEraseLevel(w, {{"Target", {0, 0}, 100, 100, true, 0.5f, true},
                        {"Plain", {2, 0}, 100, 100, true, 0.5f, true}});
    w.Frame(2);
    ObjectEraser* hinted = Erasable(w, "Target");
    ObjectEraser* plain = Erasable(w, "Plain");
    ASSERT_TRUE(hinted->hintObject);
    // Both sprites carry a hint but only this one is started, so the differing colours after the
    // press show that the reset depends on a running hint.
    hinted->hintObject->CallHint();
    EXPECT_TRUE(hinted->hintObject->_anim->enabled());
    hinted->spriteRend->color = Color{1, 0.5f, 0.5f, 1};
    plain->spriteRend->color = Color{0.2f, 0.2f, 0.2f, 1};
    w.PressBrush({0, 0});
    EXPECT_FALSE(hinted->hintObject->_anim->enabled());
    EXPECT_EQ(hinted->spriteRend->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(plain->spriteRend->color, (Color{0.2f, 0.2f, 0.2f, 1}))
        << "a hint that never ran keeps its colour";
}

}  // namespace
}  // namespace pr::test
