// The drawer and the judgement of real strokes: the finger's path becomes a line whose
// collider meets the hint points and walls through the physics.
#include <gtest/gtest.h>

#include "gameplay/GameplayWorld.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

// The camera's conversion is exact only to float precision.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Reference-screen pixels (origin bottom-left) of a world point, for the camera at the origin.
Vec2 Screen(Vec2 world) {
    return {540 + world.x * 100, 960 + world.y * 100};
}

struct DrawWorld : GameplayWorld {
    explicit DrawWorld(const std::vector<std::pair<float, float>>& points, float smooth = 1) {
        for (const char* f : {"FirstTutLv1", "FirstTutLv2"}) PlayerPrefs::SetInt(f, 1);
        templates.Write("Levels/Level1", DrawTemplate(points));
        drawer->smoothMouse = smooth;
        Frame();
    }
    void Press(Vec2 at) {
        g.world().input().Inject({InputEvent::Kind::PointerDown, Screen(at)});
        Frame();
    }
    void Move(Vec2 to) {
        g.world().input().Inject({InputEvent::Kind::PointerMove, Screen(to)});
        Frame();
    }
    void Release() {
        g.world().input().Inject({InputEvent::Kind::PointerUp, {}});
        Frame();
    }
    // A stroke along the polyline in steps of at most 0.2 units, one frame each.
    void Stroke(const std::vector<Vec2>& path) {
        Press(path[0]);
        for (size_t i = 1; i < path.size(); ++i) {
            Vec2 a = path[i - 1], b = path[i];
            int steps = std::max(1, static_cast<int>(std::ceil(Vec2::Distance(a, b) / 0.2f)));
            for (int s = 1; s <= steps; ++s) Move(Vec2::Lerp(a, b, static_cast<float>(s) / steps));
        }
        g.world().input().Inject({InputEvent::Kind::PointerUp, Screen(path.back())});
        Frame();
    }
    GameState state() const { return screen->gameState; }
    GameObject* line() { return drawer->currentLine.get(); }
};

TEST(DrawStroke, ThroughEveryPointWins) {
    DrawWorld w({{-2, 0}, {0, 1}, {2, 0}});
    w.Stroke({{-3, 0}, {0, 1}, {3, 0}});
    EXPECT_EQ(w.state(), GameState::Success);
}

TEST(DrawStroke, MissingAPointFails) {
    DrawWorld w({{-2, 0}, {0, 1}, {2, 0}});
    w.Stroke({{-3, 0}, {3, 0}});
    EXPECT_EQ(w.state(), GameState::Playing);
    EXPECT_EQ(w.Level()->presentcount, 0);
}

TEST(DrawStroke, TouchingAWallFailsAndTheNextStrokeStartsFresh) {
    DrawWorld w({{-1, 0}, {1, 0}});  // the left wall stands at x = -4.5
    w.Stroke({{-5, 0}, {2, 0}});
    EXPECT_EQ(w.state(), GameState::Playing);
    EXPECT_FALSE(w.Level()->collisionWall);
    w.Stroke({{-2, 0}, {2, 0}});
    EXPECT_EQ(w.state(), GameState::Success);
}

TEST(DrawStroke, StrokesDoNotAddUp) {
    DrawWorld w({{-2, 0}, {2, 0}});
    w.Stroke({{-3, 0}, {-1, 0}});
    w.Stroke({{1, 0}, {3, 0}});
    EXPECT_EQ(w.state(), GameState::Playing);
}

// The exact 0.1 boundary is the stroke rule's own test; through the camera, just short of it.
TEST(DrawLine, VertexOnlyBeyondATenthOfAUnit) {
    DrawWorld w({{-2, 0}, {2, 0}});
    w.Press({0, 0});
    ASSERT_EQ(w.drawer->fingerPositions.size(), 2u);
    w.Move({0.099f, 0});
    EXPECT_EQ(w.drawer->fingerPositions.size(), 2u);
    EXPECT_EQ(w.drawer->lineRenderer->positionCount(), 2);
    w.Move({0.1001f, 0});
    EXPECT_EQ(w.drawer->fingerPositions.size(), 3u);
    EXPECT_EQ(w.drawer->lineRenderer->positionCount(), 3);
    EXPECT_EQ(w.drawer->edgeCollider->points, w.drawer->fingerPositions);
}

TEST(DrawLine, SmoothedPenLagsAndTheLineFollowsThePen) {
    DrawWorld w({{-2, 0}, {2, 0}}, 0.5f);
    w.drawer->offset = {0.5f, 0.5f};
    w.Press({0, 0});
    w.Move({2, 0});
    ExpectNear(w.drawer->mouse, {1, 0});
    ExpectNear(w.drawer->Pen->position().xy(), {1.5f, 0.5f});
    ExpectNear(w.drawer->fingerPositions.back(), {1, 0});
    w.Frame();
    ExpectNear(w.drawer->mouse, {1.5f, 0});
}

TEST(DrawLine, ReleaseSwitchesLineAndPenOff) {
    DrawWorld w({{-2, 0}, {2, 0}});
    w.Press({-1, 0});
    ASSERT_TRUE(w.line()->activeSelf());
    ASSERT_TRUE(w.drawer->Pen->gameObject()->activeSelf());
    w.Move({0, 0});
    w.Move({1, 1});
    w.g.world().input().Inject({InputEvent::Kind::PointerUp, Screen({1, 1})});
    w.Frame();
    // The release frame: the pen is gone and the line is out of play; the stroke solved
    // nothing, so the line goes after its flash.
    EXPECT_FALSE(w.drawer->Pen->gameObject()->activeSelf());
    EXPECT_FALSE(w.drawer->edgeCollider->enabled());
    w.Frame();
    EXPECT_TRUE(w.line()->activeSelf());
    for (int i = 0; i < 25; ++i) w.Frame();
    EXPECT_TRUE(w.drawer->edgeCollider->enabled());
    EXPECT_FALSE(w.line()->activeSelf());
    EXPECT_FALSE(w.drawer->Pen->gameObject()->activeSelf());
    EXPECT_EQ(w.drawer->lineRenderer->positionCount(), 2);
    ExpectNear(w.drawer->lineRenderer->GetPosition(0).xy(), {1, 1});
    ASSERT_EQ(w.drawer->fingerPositions.size(), 2u);
    ExpectNear(w.drawer->fingerPositions[0], {1, 1});
    EXPECT_EQ(w.drawer->fingerPositions[0], w.drawer->fingerPositions[1]);
}

// A failed stroke blinks in the fail colour for a moment, then goes with its own colours
// back; a tap (no path) never flashes.
TEST(DrawLine, AFailedStrokeFlashesBeforeItGoes) {
    DrawWorld w({{-2, 0}, {2, 0}});
    const Color own = w.drawer->lineRenderer->startColor;
    w.Press({-1, 0});
    w.Move({0, 0});
    w.Move({1, 1});
    ASSERT_TRUE(w.drawer->StrokeDrawn());
    w.g.world().input().Inject({InputEvent::Kind::PointerUp, Screen({1, 1})});
    w.Frame();
    w.drawer->FailStroke();
    bool sawFailColour = false;
    for (int i = 0; i < 5; ++i) {
        w.Frame();
        ASSERT_TRUE(w.line()->activeSelf()) << "frame " << i;
        sawFailColour = sawFailColour || w.drawer->lineRenderer->startColor.g < own.g - 0.1f ||
                        w.drawer->lineRenderer->startColor.r > own.r + 0.1f;
    }
    EXPECT_TRUE(sawFailColour);
    for (int i = 0; i < 20; ++i) w.Frame();
    EXPECT_FALSE(w.line()->activeSelf());
    EXPECT_EQ(w.drawer->lineRenderer->startColor.r, own.r);
    EXPECT_EQ(w.drawer->lineRenderer->startColor.g, own.g);

    w.Press({0, 0});
    w.g.world().input().Inject({InputEvent::Kind::PointerUp, Screen({0, 0})});
    w.Frame();
    EXPECT_FALSE(w.drawer->StrokeDrawn());
    w.drawer->FailStroke();
    w.Frame();
    EXPECT_FALSE(w.line()->activeSelf());
}

TEST(DrawLine, NoStrokeOutsidePlayingOrDuringTheLevelTwoTutorial) {
    {
        DrawWorld w({{-2, 0}, {2, 0}});
        w.screen->gameState = GameState::Success;
        w.Press({0, 0});
        EXPECT_FALSE(w.line()->activeSelf());
    }
    {
        DrawWorld w({{-2, 0}, {2, 0}});
        w.screen->showTutLv2 = true;
        w.Press({0, 0});
        w.Move({1, 0});
        EXPECT_FALSE(w.line()->activeSelf());
        EXPECT_TRUE(w.drawer->fingerPositions.empty());
    }
}

TEST(DrawLine, EachEnablingMakesANewLineObject) {
    DrawWorld w({{-2, 0}, {2, 0}});
    Ref<GameObject> first(w.line());
    w.screen->modeDraw_Line->SetActive(false);
    w.screen->modeDraw_Line->SetActive(true);
    EXPECT_NE(w.line(), first.get());
    EXPECT_TRUE(first);
    EXPECT_FALSE(first->activeSelf());
}

}  // namespace
}  // namespace pr::test
