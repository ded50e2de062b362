/*
 * Drives PhysicsWorld directly, without scene objects, to pin down when a pair of colliders
 * reports a touch. Make builds shapes on bodies of their own, Step advances the world, and
 * events() then holds the begins and ends of that step alone, while IsTouching gives the lasting
 * state. A table of pairs covers shapes, body types, triggers and layers; a second group replaces,
 * disables and destroys an edge line over a fixed circle. The last tests cover moving bodies.
 * Gravity is zero except in the falling test, so shapes stay where they are put.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace pr {
namespace {

// Sizes are set in Make: the circle has radius 0.5, the box is 1 x 1, the big box 4 x 4, and the
// edge runs from x = -1 to 1.
enum class Shape { Circle, Box, BigBox, LShape, Edge };
enum class Holder { None, Kinematic, Dynamic };  // None: fixed where it was put (static)

// One side of a pair. The constructor's defaults let a table row stop after the last value that
// matters, so {Shape::Circle, kNone, true} is a fixed trigger at the origin on layer 0.
struct ShapeSetup {
    ShapeSetup(Shape s, Holder h = Holder::None, bool t = false, Vec2 a = {}, int l = 0)
        : shape(s), holder(h), trigger(t), at(a), layer(l) {}
    Shape shape;
    Holder holder;
    bool trigger;
    Vec2 at;
    int layer;
};

// Builds one collider on its own body, as a scene object with or without a body would.
ColliderId Make(PhysicsWorld& w, const ShapeSetup& s) {
    BodyDesc bd;
    bd.type = s.holder == Holder::Dynamic     ? BodyType::Dynamic
              : s.holder == Holder::Kinematic ? BodyType::Kinematic
                                              : BodyType::Static;
    bd.position = s.at;
    // Each collider gets a body of its own, so a test can move, retype or destroy one side through
    // GetBody without touching the other.
    BodyId body = w.CreateBody(bd);
    ColliderDesc cd;
    cd.isTrigger = s.trigger;
    cd.layer = s.layer;
    switch (s.shape) {
        case Shape::Circle:
            return w.AddCircle(body, cd, 0.5f);
        case Shape::Box:
            return w.AddBox(body, cd, {1, 1});
        case Shape::BigBox:
            return w.AddBox(body, cd, {4, 4});
        // Concave on purpose. A circle of radius 0.5 at (1.4, 1.4) is 0.9 from both arms and must
        // not touch, though it would overlap the convex hull; at (1.4, 0.8) it is 0.3 above the
        // lower arm and must touch.
        case Shape::LShape:  // arms along +x and +y, 0.5 thick, 2 long
            return w.AddPolygon(body, cd,
                                {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});
        case Shape::Edge:
            return w.AddEdge(body, cd, {{-1, 0}, {1, 0}});
    }
    // Reached only for a value outside the enum. The pair test asserts that neither id is
    // kNoCollider.
    return kNoCollider;
}

// touches says whether a touch is reported, not whether the shapes overlap: two solid boxes can
// overlap and still expect false. The name becomes part of the test's name, so it must be unique
// and hold only letters and digits.
struct PairCase {
    const char* name;
    ShapeSetup a, b;
    bool touches;
};

// GoogleTest finds this by its name and argument type and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(ContactPairTest, BeginsWhenTouchingAndEndsWhenMovedApart) {
    const PairCase& c = GetParam();
    PhysicsWorld w({0, 0});
    // Set for every case, but it matters only to the rows that put their shapes on layers 3 and 5.
    w.SetLayerCollision(3, 5, false);
    ColliderId a = Make(w, c.a), b = Make(w, c.b);
    ASSERT_NE(a, kNoCollider);
    ASSERT_NE(b, kNoCollider);
    // An event names the smaller id first, whichever collider was made first or is the trigger, so
    // the expected pair is put in that order.
    const ContactEvent begin{std::min(a, b), std::max(a, b), true};
    const ContactEvent end{begin.a, begin.b, false};

    // Shapes that overlap from the start are reported by the first step; neither has to move into
    // the other.
    w.Step(0.02f);
    EXPECT_EQ(w.events(),
              c.touches ? std::vector<ContactEvent>{begin} : std::vector<ContactEvent>{});
    EXPECT_EQ(w.IsTouching(a, b), c.touches);
    // Solid pairs may be pushed apart here, which must not produce an event either.
    w.Step(0.02f);
    EXPECT_TRUE(w.events().empty()) << "a lasting touch reports nothing more";

    // Far enough to clear even the big box. The end is reported by the next step, and only for a
    // pair that had begun.
    w.SetPose(w.GetBody(b), {20, 20}, 0);
    w.Step(0.02f);
    EXPECT_EQ(w.events(), c.touches ? std::vector<ContactEvent>{end} : std::vector<ContactEvent>{});
    EXPECT_FALSE(w.IsTouching(a, b));
}

const Holder kNone = Holder::None, kKin = Holder::Kinematic, kDyn = Holder::Dynamic;

INSTANTIATE_TEST_SUITE_P(Pairs, ContactPairTest,
                         testing::Values(PairCase{"FixedTriggerCircleMeetsFixedCircle",
                                                  {Shape::Circle, kNone, true},
                                                  {Shape::Circle, kNone, false, {0.8f, 0}},
                                                  true},
                                         PairCase{"FixedCirclesApart",
                                                  {Shape::Circle, kNone, true},
                                                  {Shape::Circle, kNone, false, {1.2f, 0}},
                                                  false},
                                         PairCase{"TwoFixedTriggers",
                                                  {Shape::Circle, kNone, true},
                                                  {Shape::Box, kNone, true, {0.8f, 0}},
                                                  true},
                                         PairCase{"NoTriggerNoEvent",
                                                  {Shape::Box, kNone, false},
                                                  {Shape::Box, kDyn, false, {0.5f, 0}},
                                                  false},
                                         PairCase{"EdgeCrossesTriggerCircle",
                                                  {Shape::Edge, kNone, false},
                                                  {Shape::Circle, kNone, true, {0, 0.3f}},
                                                  true},
                                         PairCase{"EdgeBesideTriggerCircle",
                                                  {Shape::Edge, kNone, false},
                                                  {Shape::Circle, kNone, true, {0, 0.6f}},
                                                  false},
                                         PairCase{"EdgeCrossesTriggerBox",
                                                  {Shape::Edge, kNone, false},
                                                  {Shape::Box, kNone, true, {0.9f, 0.2f}},
                                                  true},
                                         PairCase{"EdgeWhollyInsideTriggerBox",
                                                  {Shape::Edge, kNone, false},
                                                  {Shape::BigBox, kNone, true},
                                                  true},
                                         PairCase{"CircleInTheLsNotch",
                                                  {Shape::LShape, kNone, true},
                                                  {Shape::Circle, kNone, false, {1.4f, 1.4f}},
                                                  false},
                                         PairCase{"CircleOnTheLsArm",
                                                  {Shape::LShape, kNone, true},
                                                  {Shape::Circle, kNone, false, {1.4f, 0.8f}},
                                                  true},
                                         PairCase{"DynamicCircleInFixedTriggerBox",
                                                  {Shape::Box, kNone, true},
                                                  {Shape::Circle, kDyn, false, {0.3f, 0}},
                                                  true},
                                         PairCase{"DynamicCircleOnFixedTriggerEdge",
                                                  {Shape::Edge, kNone, true},
                                                  {Shape::Circle, kDyn, false, {0, 0.3f}},
                                                  true},
                                         PairCase{"KinematicTriggerMeetsFixedCircle",
                                                  {Shape::Box, kKin, true},
                                                  {Shape::Circle, kNone, false, {0.8f, 0}},
                                                  true},
                                         PairCase{"KinematicTriggerMeetsKinematic",
                                                  {Shape::Box, kKin, true},
                                                  {Shape::Circle, kKin, false, {0.8f, 0}},
                                                  true},
                                         PairCase{"DynamicTriggerMeetsDynamic",
                                                  {Shape::Circle, kDyn, true},
                                                  {Shape::Box, kDyn, false, {0.8f, 0}},
                                                  true},
                                         PairCase{"DynamicTriggerApartFromDynamic",
                                                  {Shape::Circle, kDyn, true},
                                                  {Shape::Box, kDyn, false, {1.2f, 0}},
                                                  false},
                                         PairCase{"LayersThatDoNotMeet",
                                                  {Shape::Circle, kNone, true, {}, 3},
                                                  {Shape::Circle, kNone, false, {0.5f, 0}, 5},
                                                  false},
                                         PairCase{"DynamicOnLayersThatDoNotMeet",
                                                  {Shape::Circle, kDyn, true, {}, 3},
                                                  {Shape::Circle, kNone, false, {0.5f, 0}, 5},
                                                  false}),
                         [](const testing::TestParamInfo<PairCase>& i) {
                             return std::string(i.param.name);
                         });

// A fixed trigger circle at the origin and a body-less edge, the drawn line's setup.
class EdgeChainTest : public testing::Test {
  protected:
    PhysicsWorld w{{0, 0}};
    ColliderId point = Make(w, {Shape::Circle, kNone, true});
    // Starts well away from the circle, so the first touch comes only when a test replaces the
    // points.
    ColliderId line = w.AddEdge(w.CreateBody({}), {}, {{5, 5}, {6, 5}});

    // Adds the comparison as 0 or 1, so it counts the begins or the ends of the latest step.
    int Count(bool begin) const {
        int n = 0;
        for (const ContactEvent& e : w.events()) n += e.begin == begin;
        return n;
    }
    // Counts events of the whole world, not just of point and line. A test that adds more
    // colliders has to allow for theirs.
    void StepExpect(int begins, int ends) {
        w.Step(0.02f);
        EXPECT_EQ(Count(true), begins);
        EXPECT_EQ(Count(false), ends);
    }
};

TEST_F(EdgeChainTest, ReplacedPointsBeginOnceAndEndWhenMovedAway) {
    StepExpect(0, 0);
    // Passes through the circle's centre.
    w.SetEdgePoints(line, {{-1, 0}, {1, 0}});
    StepExpect(1, 0);
    EXPECT_TRUE(w.IsTouching(point, line));
    // A different line through the circle: all segments rebuilt, the touch goes on.
    w.SetEdgePoints(line, {{-1, 0.2f}, {0, 0.1f}, {1, 0.2f}});
    // The new line still passes 0.1 from the centre. A touch belongs to the pair of colliders and
    // not to a segment, so swapping the segments must give neither an end nor a second begin.
    StepExpect(0, 0);
    w.SetEdgePoints(line, {{-1, 3}, {1, 3}});
    StepExpect(0, 1);
}

TEST_F(EdgeChainTest, DisablingEndsTheTouchAndEnablingBeginsIt) {
    w.SetEdgePoints(line, {{-1, 0}, {1, 0}});
    StepExpect(1, 0);
    // The end is not reported by this call but by the next step, and only once, as the empty step
    // after it shows.
    w.SetColliderEnabled(line, false);
    StepExpect(0, 1);
    StepExpect(0, 0);
    w.SetEdgePoints(line, {{-1, 0.1f}, {1, 0.1f}});  // kept for later while disabled
    StepExpect(0, 0);
    // The points set while the line was off lie across the circle, so the touch begins anew.
    w.SetColliderEnabled(line, true);
    StepExpect(1, 0);
}

TEST_F(EdgeChainTest, GrowingStrokeThatStaysOverTheCircleBeginsOnce) {
    // The first segment lies inside the circle and is never removed, so the touch holds however
    // far the stroke grows; after 60 points it ends near (8.9, 3).
    std::vector<Vec2> stroke{{-0.3f, 0}, {-0.1f, 0}};
    w.SetEdgePoints(line, stroke);
    StepExpect(1, 0);
    int begins = 0, ends = 0;
    for (int i = 0; i < 60; ++i) {
        stroke.push_back(stroke.back() + Vec2{0.15f, 0.05f});
        w.SetEdgePoints(line, stroke);
        w.Step(0.02f);
        // Summed over all the steps, so that an end and a new begin in any one of them would show.
        begins += Count(true);
        ends += Count(false);
    }
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(w.IsTouching(point, line));
}

TEST_F(EdgeChainTest, StrokeReachingASecondPointBeginsOnlyThatOne) {
    // Its left side is at x = 2.5. The stroke grows by 0.1 a step from x = -0.5, so it arrives
    // after about 30 points and ends at 3.5.
    ColliderId second = Make(w, {Shape::Circle, kNone, true, {3, 0}});
    std::vector<Vec2> stroke{{-1, 0}, {-0.5f, 0}};
    w.SetEdgePoints(line, stroke);
    StepExpect(1, 0);
    for (int i = 0; i < 40; ++i) {
        stroke.push_back(stroke.back() + Vec2{0.1f, 0});
        w.SetEdgePoints(line, stroke);
        w.Step(0.02f);
        // The first circle stays touched throughout, so an event about it would mean its touch had
        // been broken or begun again by a rebuild.
        for (const ContactEvent& e : w.events()) {
            EXPECT_TRUE(e.begin);
            EXPECT_EQ(e, (ContactEvent{std::min(second, line), std::max(second, line), true}));
        }
    }
    // Needed as well as the loop, which would also pass if no event ever came.
    EXPECT_TRUE(w.IsTouching(second, line));
    EXPECT_TRUE(w.IsTouching(point, line));
}

TEST_F(EdgeChainTest, RebuiltEveryStepOverADynamicTriggerKeepsTheTouch) {
    BodyDesc bd;
    bd.type = BodyType::Dynamic;
    // The ball has to hang still at y = 3, so that only the line changes.
    bd.gravityScale = 0;
    bd.position = {0, 3};
    ColliderDesc trig;
    trig.isTrigger = true;
    ColliderId ball = w.AddCircle(w.CreateBody(bd), trig, 0.5f);
    w.SetEdgePoints(line, {{-1, 3}, {1, 3}});
    StepExpect(1, 0);
    for (int i = 1; i <= 10; ++i) {
        // Tilts the line a little more each time, up to 3.1 on the left and 2.9 on the right. It
        // keeps passing through the ball's centre, so the touch must last through every rebuild.
        w.SetEdgePoints(line, {{-1, 3 + i * 0.01f}, {1, 3 - i * 0.01f}});
        StepExpect(0, 0);
    }
    EXPECT_TRUE(w.IsTouching(ball, line));
}

TEST_F(EdgeChainTest, PointLikeStrokeTouchesNothingUntilItHasLength) {
    // Both points lie in the middle of the circle, yet a segment without length does not count as
    // touching.
    w.SetEdgePoints(line, {{0, 0}, {0, 0}});
    StepExpect(0, 0);
    // The repeated point may stay in the list; the one segment with length is enough to begin the
    // touch.
    w.SetEdgePoints(line, {{0, 0}, {0, 0}, {0.1f, 0}});
    StepExpect(1, 0);
}

TEST_F(EdgeChainTest, DestroyingTheLineOrItsBodyEndsItsTouches) {
    w.SetEdgePoints(line, {{-1, 0}, {1, 0}});
    StepExpect(1, 0);
    // Destroying a collider still yields an end for the touch it had, with the next step, so
    // listeners are not left with an open pair.
    w.DestroyCollider(line);
    StepExpect(0, 1);
    ColliderId again = w.AddEdge(w.CreateBody({}), {}, {{-1, 0}, {1, 0}});
    StepExpect(1, 0);
    // The collider goes with its body: its touch ends in the same way, and its id is no longer
    // known.
    w.DestroyBody(w.GetBody(again));
    StepExpect(0, 1);
    EXPECT_FALSE(w.HasCollider(again));
}

TEST(PhysicsBodyTest, KinematicTriggerSweepingPastACircleBeginsAndEndsOnce) {
    PhysicsWorld w({0, 0});
    ColliderId circle = Make(w, {Shape::Circle, kNone, false});
    ColliderId mover = Make(w, {Shape::Box, kKin, true, {-3, 0}});
    // 5 units a second for 0.02 s is 0.1 a step, so 60 steps carry the box from x = -3 to 3. It
    // overlaps the circle while its centre is between -1 and 1, roughly steps 20 to 40.
    w.SetVelocity(w.GetBody(mover), {5, 0});
    std::vector<ContactEvent> seen;
    for (int i = 0; i < 60; ++i) {
        w.Step(0.02f);
        // Copied out after every step, because events() holds only the latest step's. The full
        // list must be one begin followed by one end.
        seen.insert(seen.end(), w.events().begin(), w.events().end());
    }
    ContactEvent begin{std::min(circle, mover), std::max(circle, mover), true};
    ContactEvent end{begin.a, begin.b, false};
    EXPECT_EQ(seen, (std::vector<ContactEvent>{begin, end}));
    EXPECT_NEAR(w.GetPosition(w.GetBody(mover)).x, 3, 1e-3);
}

TEST(PhysicsBodyTest, BodyTurningDynamicKeepsItsTouches) {
    PhysicsWorld w({0, 0});
    ColliderId zone = Make(w, {Shape::BigBox, kNone, true});
    // Lies wholly inside the zone, which reaches 2 units each way, and stays there once dynamic
    // because there is no gravity.
    ColliderId item = Make(w, {Shape::Circle, kNone, false, {0.5f, 0}});
    w.Step(0.02f);
    ASSERT_TRUE(w.IsTouching(zone, item));
    // Changing the type must not look like leaving and entering again, in this direction or on the
    // way back to static below.
    w.SetBodyType(w.GetBody(item), BodyType::Dynamic);
    w.Step(0.02f);
    EXPECT_TRUE(w.events().empty());
    EXPECT_TRUE(w.IsTouching(zone, item));
    w.SetBodyType(w.GetBody(item), BodyType::Static);
    w.Step(0.02f);
    EXPECT_TRUE(w.events().empty());
}

TEST(PhysicsBodyTest, DynamicConcavePolygonFallsAndRestsOnAFixedBox) {
    PhysicsWorld w({0, -9.81f});
    BodyId ground = w.CreateBody({});
    w.AddBox(ground, {}, {10, 1});  // top face at y = 0.5
    BodyDesc bd;
    bd.type = BodyType::Dynamic;
    bd.position = {0, 3};
    BodyId body = w.CreateBody(bd);
    // A U, base 1.5 wide: split into convex parts, still one collider.
    ColliderId u = w.AddPolygon(body, {},
                                {{-0.75f, 0},
                                 {0.75f, 0},
                                 {0.75f, 1.5f},
                                 {0.25f, 1.5f},
                                 {0.25f, 0.5f},
                                 {-0.25f, 0.5f},
                                 {-0.25f, 1.5f},
                                 {-0.75f, 1.5f}});
    // A concave outline must still be accepted and answer to a single id.
    ASSERT_NE(u, kNoCollider);
    // 0.2 s of free fall: the speed is near 2 units a second downward and the U is still in the
    // air.
    for (int i = 0; i < 10; ++i) w.Step(0.02f);
    EXPECT_LT(w.GetPosition(body).y, 3);
    EXPECT_LT(w.GetVelocity(body).y, -0.5f);
    // Makes 6 s in all. Falling the 2.5 units to the box takes about 0.7 s, so the rest is time to
    // settle.
    for (int i = 0; i < 290; ++i) w.Step(0.02f);
    EXPECT_LT(w.GetVelocity(body).Length(), 0.01f);
    // The bounds cover all the convex parts, and their lowest point is the base of the U.
    EXPECT_NEAR(w.GetBounds(u).min.y, 0.5f, 0.03f);  // on the box, within Box2D's skin
    // The U is symmetric about its body's x = 0 and lands flat, so it should neither tip nor slide
    // aside.
    EXPECT_NEAR(w.GetAngle(body), 0, 0.5f);
    EXPECT_NEAR(w.GetPosition(body).x, 0, 0.05f);
}

}  // namespace
}  // namespace pr
