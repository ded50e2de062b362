// Trigger messages through the scene's components: which shape pairs report enter and exit,
// and how replacing, switching off and destroying colliders ends or keeps their contacts.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "PhysicsSceneFixture.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace pr::test {
namespace {

enum class Shape { Circle, Box, LongBox, LShape, Edge };
// None adds no Rigidbody2D at all, whereas Static adds one whose type is static; both set-ups
// appear in the pair table.
enum class Body { None, Static, Kinematic, Dynamic };

// An aggregate, so the table can leave out trailing fields: {Shape::Circle, true} is a trigger
// circle without a body, at the origin, unturned and at scale 1.
struct ShapeSetup {
    Shape shape;
    bool trigger = false;
    Body body = Body::None;
    Vec2 at{};
    float rotation = 0;
    float scale = 1;
};

// Returns the base type so that Build can set isTrigger without knowing the shape. The sizes noted
// here are what the distances in the pair table are worked out from.
Collider2D* AddShape(GameObject* go, Shape shape) {
    switch (shape) {
        case Shape::Circle:
            return go->AddComponent<CircleCollider2D>();  // radius 0.5
        case Shape::Box:
            return go->AddComponent<BoxCollider2D>();  // 1 x 1
        case Shape::LongBox: {
            auto* b = go->AddComponent<BoxCollider2D>();
            // Reaches 3 to either side but only 0.1 up and down, so turning it by 90° changes
            // clearly what it touches.
            b->size = {6, 0.2f};
            return b;
        }
        case Shape::LShape: {  // arms along +x and +y, 0.5 thick, 2 long
            auto* p = go->AddComponent<PolygonCollider2D>();
            // Not convex: the space beyond (0.5,0.5) lies inside the bounding box but outside the
            // shape, which the notch case relies on.
            p->points = {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};
            return p;
        }
        case Shape::Edge:
            auto* e = go->AddComponent<EdgeCollider2D>();
            // A flat line of length 2 through the object's origin, with no area of its own.
            e->SetPoints({{-1, 0}, {1, 0}});
            return e;
    }
    return nullptr;
}

// The object is built dormant and woken whole, as a template is, so fields are in place
// before the collider first meets the physics.
GameObject* Build(const std::string& name, const ShapeSetup& s) {
    GameObject* go = GameObject::CreateDormant(name);
    go->transform()->localPosition = s.at;
    go->transform()->localRotation = s.rotation;
    go->transform()->localScale = {s.scale, s.scale, 1};
    if (s.body != Body::None) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = s.body == Body::Static      ? BodyType::Static
                       : s.body == Body::Kinematic ? BodyType::Kinematic
                                                   : BodyType::Dynamic;
    }
    AddShape(go, s.shape)->isTrigger = s.trigger;
    // Sits on the same object as the collider, and records "enter X" and "exit X", where X is the
    // name of the other object.
    go->AddComponent<TriggerLog>();
    // Works on the current world, so a PhysicsScene must exist before Build is called.
    World::Current()->Wake(go);
    return go;
}

struct PairCase {
    const char* name;
    ShapeSetup a, b;
    // Holds for both sides: either both objects hear of the contact or neither does.
    bool touches;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class ColliderPairTest : public testing::TestWithParam<PairCase> {};

// Besides the first contact this checks that a touch is not repeated and that moving one object
// away ends it on both sides. Cases that do not touch run the same steps and must stay silent
// throughout.
TEST_P(ColliderPairTest, BothObjectsHearEnterOnceAndExitWhenMovedApart) {
    const PairCase& c = GetParam();
    PhysicsScene scene;
    GameObject* a = Build("A", c.a);
    GameObject* b = Build("B", c.b);
    auto* logA = a->GetComponent<TriggerLog>();
    auto* logB = b->GetComponent<TriggerLog>();

    scene.Frame();
    // Take also empties the log, so each later check sees only what came after the one before.
    EXPECT_EQ(logA->Take(), c.touches ? Lines{"enter B"} : Lines{});
    EXPECT_EQ(logB->Take(), c.touches ? Lines{"enter A"} : Lines{});
    // Only A is checked after these frames, but a repeated line for B would still be caught,
    // because B's log is next read together with its exit.
    scene.Frame(3);
    EXPECT_EQ(logA->Take(), Lines{}) << "a lasting touch says nothing more";

    // Far beyond the reach of every shape in the table, and set through the transform even where
    // the object has a body.
    b->transform()->localPosition = {40, 40};
    scene.Frame();
    EXPECT_EQ(logA->Take(), c.touches ? Lines{"exit B"} : Lines{});
    EXPECT_EQ(logB->Take(), c.touches ? Lines{"exit A"} : Lines{});
}

const Body kNone = Body::None, kStatic = Body::Static, kKin = Body::Kinematic, kDyn = Body::Dynamic;

// Circles of radius 0.5 meet below a centre distance of 1, so 0.8 touches and 1.2 does not. An
// edge 0.3 from the circle's centre crosses it, one at 0.6 passes by. In the notch, (1.4,1.4) is
// 0.9 from both arms. The turned long box rises to y = 3 and meets the circle at 2.5, while
// unturned its top is at 0.1. Scaled by 3 the circle reaches x = 1.5, past the box's left side at
// 1.3. The NeitherIsATrigger boxes overlap, yet no trigger message is due.
INSTANTIATE_TEST_SUITE_P(Pairs, ColliderPairTest,
                         testing::Values(PairCase{"TriggerCircleMeetsCircle",
                                                  {Shape::Circle, true},
                                                  {Shape::Circle, false, kNone, {0.8f, 0}},
                                                  true},
                                         PairCase{"CirclesApart",
                                                  {Shape::Circle, true},
                                                  {Shape::Circle, false, kNone, {1.2f, 0}},
                                                  false},
                                         PairCase{"NeitherIsATrigger",
                                                  {Shape::Box, false},
                                                  {Shape::Box, false, kDyn, {0.5f, 0}},
                                                  false},
                                         PairCase{"TwoTriggers",
                                                  {Shape::Box, true, kStatic},
                                                  {Shape::Circle, true, kNone, {0.8f, 0}},
                                                  true},
                                         PairCase{"EdgeCrossesTriggerCircle",
                                                  {Shape::Edge},
                                                  {Shape::Circle, true, kNone, {0, 0.3f}},
                                                  true},
                                         PairCase{"EdgeBesideTriggerCircle",
                                                  {Shape::Edge},
                                                  {Shape::Circle, true, kNone, {0, 0.6f}},
                                                  false},
                                         PairCase{"EdgeCrossesLongTriggerWall",
                                                  {Shape::Edge},
                                                  {Shape::LongBox, true, kNone, {0, 0}, 90},
                                                  true},
                                         PairCase{"KinematicEdgeOverTriggerBox",
                                                  {Shape::Edge, false, kKin},
                                                  {Shape::Box, true, kNone, {0.9f, 0.2f}},
                                                  true},
                                         PairCase{"CircleOnTheArmOfTriggerL",
                                                  {Shape::LShape, true},
                                                  {Shape::Circle, false, kNone, {1.5f, 0.25f}},
                                                  true},
                                         PairCase{"CircleInTheNotchOfTriggerL",
                                                  {Shape::LShape, true},
                                                  {Shape::Circle, false, kNone, {1.4f, 1.4f}},
                                                  false},
                                         PairCase{"DynamicCircleInTriggerBox",
                                                  {Shape::Box, true},
                                                  {Shape::Circle, false, kDyn, {0.3f, 0}},
                                                  true},
                                         PairCase{"DynamicTriggersMeet",
                                                  {Shape::Circle, true, kDyn},
                                                  {Shape::Circle, true, kDyn, {0.9f, 0}},
                                                  true},
                                         // Rotation and scale of the transform apply to the shapes.
                                         PairCase{"TurnedLongBoxReachesUp",
                                                  {Shape::LongBox, true, kNone, {0, 0}, 90},
                                                  {Shape::Circle, false, kNone, {0, 2.5f}},
                                                  true},
                                         PairCase{"UnturnedLongBoxDoesNot",
                                                  {Shape::LongBox, true},
                                                  {Shape::Circle, false, kNone, {0, 2.5f}},
                                                  false},
                                         PairCase{"ScaledCircleReaches",
                                                  {Shape::Circle, true, kNone, {}, 0, 3},
                                                  {Shape::Box, false, kNone, {1.8f, 0}},
                                                  true},
                                         PairCase{"UnscaledCircleDoesNot",
                                                  {Shape::Circle, true},
                                                  {Shape::Box, false, kNone, {1.8f, 0}},
                                                  false}));

// The finger's line: a body-less edge collider whose points are replaced every frame, over
// a trigger circle at the origin.
class LineOverPointTest : public testing::Test {
  protected:
    // Must stay the first member: members are initialised in declaration order, and the Build
    // calls below need a current world.
    PhysicsScene scene;
    GameObject* point = Build("Point", {Shape::Circle, true});
    // Neither object has a Rigidbody2D, and only the point is a trigger.
    GameObject* lineObject = Build("Line", {Shape::Edge});
    EdgeCollider2D* line = lineObject->GetComponent<EdgeCollider2D>();
    TriggerLog* log = point->GetComponent<TriggerLog>();

    void SetUp() override {
        // Build left the line on its default stroke from (-1,0) to (1,0), straight through the
        // point. Moving it up to y = 2 before the first frame means no contact is ever reported,
        // so every test starts from silence.
        line->SetPoints({{-3, 2}, {-2, 2}});
        scene.Frame();
        ASSERT_EQ(log->Take(), Lines{});
    }
    // Draws across the point a vertex per frame, handing over all points each time.
    void DrawAcross() {
        // Starts from the two vertices set in SetUp, so the stroke comes down from (-2,2) and then
        // runs along y = 0.1.
        std::vector<Vec2> stroke = line->points;
        // Steps of 0.25 are exact in binary floating point, so the loop gives 13 vertices and
        // includes x = 1.5. The vertex at -0.5 is still 0.51 from the centre; the one at -0.25 is
        // the first inside the radius of 0.5.
        for (float x = -1.5f; x <= 1.5f; x += 0.25f) {
            stroke.push_back({x, 0.1f});
            line->SetPoints(stroke);
            scene.Frame();
        }
    }
};

// The points are replaced 13 times, many of them while the line already crosses the circle, yet
// each side hears a single enter.
TEST_F(LineOverPointTest, AStrokeGrowingAcrossThePointEntersOnce) {
    DrawAcross();
    EXPECT_EQ(log->Take(), Lines{"enter Line"});
    EXPECT_EQ(lineObject->GetComponent<TriggerLog>()->Take(), Lines{"enter Point"});
}

TEST_F(LineOverPointTest, ReplacedPointsThatStillCrossKeepTheContact) {
    DrawAcross();
    // Throws away the enter from drawing, so the check below sees only what the replacements
    // cause.
    log->Take();
    for (int i = 0; i < 5; ++i) {
        // The point count drops from 15 to 3 on the first pass, then the ends rise from y = 0 to
        // 0.2 while the middle stays at -0.1. The line crosses the circle each time, so neither an
        // exit nor a second enter may appear.
        line->SetPoints({{-1, 0.05f * i}, {0, -0.1f}, {1, 0.05f * i}});
        scene.Frame();
    }
    EXPECT_EQ(log->Take(), Lines{});
}

struct Ending {
    const char* name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing. Each one uses whichever argument its ending needs.
    void (*end)(GameObject* lineObject, EdgeCollider2D* line);
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

// Takes the scene, SetUp and DrawAcross from the line fixture and adds only the parameter, so
// every ending starts from the same drawn line.
class LineEndingTest : public LineOverPointTest, public testing::WithParamInterface<Ending> {};

TEST_P(LineEndingTest, EndsTheContactWithOneExit) {
    DrawAcross();
    log->Take();
    GetParam().end(lineObject, line);
    // The extra frames would reveal a second exit. In the ObjectDestroyed case the line is gone
    // after them, so only the point's log is read from here on.
    scene.Frame(3);
    EXPECT_EQ(log->Take(), Lines{"exit Line"});
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LineEndingTest,
    testing::Values(
        Ending{"PointsMovedAway",
               [](GameObject*, EdgeCollider2D* l) {
                   l->SetPoints({{-1, 4}, {1, 4}});
               }},
        Ending{"ObjectMoved",
               [](GameObject* o, EdgeCollider2D*) {
                   // The points are local to the object, so the stretch at y = 0.1 lands at 5.1,
                   // well clear of the circle, though the points themselves are unchanged.
                   o->transform()->localPosition = {0, 5};
               }},
        Ending{"ObjectSwitchedOff", [](GameObject* o, EdgeCollider2D*) { o->SetActive(false); }},
        Ending{"ColliderSwitchedOff", [](GameObject*, EdgeCollider2D* l) { l->SetEnabled(false); }},
        Ending{"ObjectDestroyed", [](GameObject* o, EdgeCollider2D*) { Destroy(o); }}));

TEST_F(LineOverPointTest, ASwitchedOffLineComesBackWithANewEnter) {
    DrawAcross();
    log->Take();
    lineObject->SetActive(false);
    scene.Frame();
    // The points are kept while the object is off, so the line crosses the circle again as soon as
    // it returns.
    lineObject->SetActive(true);
    scene.Frame();
    // The log is read once, after both switches, so the order of the two lines is checked as well.
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(log->Take(), (Lines{"exit Line", "enter Line"}));
}

TEST(ColliderLifetimeTest, DestroyingAnObjectSendsTheExitBeforeItGoes) {
    PhysicsScene scene;
    GameObject* a = Build("A", {Shape::Circle, true});
    // The box's left side is at x = 0, well inside the circle's radius of 0.5.
    GameObject* b = Build("B", {Shape::Box, false, kNone, {0.5f, 0}});
    scene.Frame();
    a->GetComponent<TriggerLog>()->Take();
    auto* logB = b->GetComponent<TriggerLog>();
    logB->Take();

    Destroy(a);
    // Reads the lines directly, without emptying the log.
    EXPECT_EQ(logB->lines, Lines{}) << "nothing until the object actually goes";
    scene.Frame();
    EXPECT_EQ(logB->Take(), Lines{"exit A"});
    // Both the object's removal and the physics could report the end of this contact; further
    // frames show that only one message arrives.
    scene.Frame(2);
    EXPECT_EQ(logB->Take(), Lines{}) << "no second exit from the physics";
}

TEST(ColliderLifetimeTest, DestroyingOnlyTheColliderTellsItsOwnObjectToo) {
    PhysicsScene scene;
    GameObject* a = Build("A", {Shape::Circle, true});
    GameObject* b = Build("B", {Shape::Box, false, kNone, {0.5f, 0}});
    scene.Frame();
    a->GetComponent<TriggerLog>()->Take();
    b->GetComponent<TriggerLog>()->Take();

    // Acts within the call, so both exits are checked with no frame in between. Object A itself
    // stays, which is why its own TriggerLog can still hear the exit.
    World::Current()->DestroyImmediate(a->GetComponent<Collider2D>());
    EXPECT_EQ(a->GetComponent<TriggerLog>()->Take(), Lines{"exit B"});
    EXPECT_EQ(b->GetComponent<TriggerLog>()->Take(), Lines{"exit A"});
}

TEST(ColliderLifetimeTest, BehavioursThatAreSwitchedOffHearNothing) {
    PhysicsScene scene;
    GameObject* a = Build("A", {Shape::Circle, true});
    // A second log on the same object; GetComponent below returns the first one, added by Build.
    // Both see the same contact, so the only difference between them is that this one is disabled.
    auto* off = a->AddComponent<TriggerLog>();
    off->SetEnabled(false);
    Build("B", {Shape::Box, false, kNone, {0.5f, 0}});
    scene.Frame();
    EXPECT_EQ(a->GetComponent<TriggerLog>()->Take(), Lines{"enter B"});
    EXPECT_EQ(off->lines, Lines{});
}

// A polygon of two outlines cannot be reshaped in place; built anew, it keeps its contacts.
TEST(ColliderLifetimeTest, RebuiltPolygonKeepsItsContacts) {
    PhysicsScene scene;
    GameObject* a = Build("A", {Shape::Circle, true});
    GameObject* b = GameObject::Create("B");
    auto* poly = b->AddComponent<PolygonCollider2D>();
    // The slanted side of the first triangle passes about 0.45 from the origin, just inside the
    // circle's radius of 0.5. The second triangle is out of reach and only serves to make two
    // outlines.
    poly->paths = {{{-1, -1}, {1, -1}, {1, 0}}, {{2, 2}, {3, 2}, {3, 3}}};
    scene.Frame();
    auto* log = a->GetComponent<TriggerLog>();
    EXPECT_EQ(log->Take(), Lines{"enter B"});

    // Raising one corner to 0.5 brings the slanted side to 0.2 from the origin, so the touch lasts
    // through the rebuild and nothing may be logged.
    poly->paths = {{{-1, -1}, {1, -1}, {1, 0.5f}}, {{2, 2}, {3, 2}, {3, 3}}};
    scene.Frame();
    EXPECT_EQ(log->Take(), Lines{});
    // Now both triangles start at x = 2, out of the circle's reach, so this rebuild does end the
    // contact.
    poly->paths = {{{2, 2}, {3, 2}, {3, 3}}, {{4, 2}, {5, 2}, {5, 3}}};
    scene.Frame();
    EXPECT_EQ(log->Take(), Lines{"exit B"});
}

// Handlers run after the step: they may add and switch off colliders at once.
TEST(ColliderLifetimeTest, HandlersMayChangeThePhysics) {
    // On its first contact it switches the other object off and adds a wide, solid circle to its
    // own, both from inside the message.
    struct Grabby : Behaviour {
        void OnTriggerEnter2D(Collider2D* other) override {
            other->gameObject()->SetActive(false);
            gameObject()->AddComponent<CircleCollider2D>()->radius = 3;
        }
    };
    PhysicsScene scene;
    GameObject* a = Build("A", {Shape::Circle, true});
    a->AddComponent<Grabby>();
    Build("B", {Shape::Box, false, kNone, {0.5f, 0}});
    // Spans x from 2 to 3: out of reach of the first circle, but within the radius of 3 that
    // Grabby adds.
    GameObject* c = Build("C", {Shape::Box, false, kNone, {2.5f, 0}});
    // The first frame brings the enter and the handler's changes; the second lets the physics run
    // with them in place.
    scene.Frame(2);
    EXPECT_EQ(a->GetComponent<TriggerLog>()->Take(), (Lines{"enter B", "exit B"}));
    EXPECT_EQ(c->GetComponent<TriggerLog>()->Take(), Lines{}) << "the new circle is no trigger";
}

// The game's own set-up installs the physics: a line meets a point with nothing else done.
TEST(PhysicsInGameTest, TheGameSetUpSendsTriggerMessages) {
    GameWorld game;
    GameObject* point = GameObject::Create("Point");
    point->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* log = point->AddComponent<TriggerLog>();
    GameObject* line = GameObject::Create("Line");
    line->tag = "line";
    // No points are set, so this relies on the collider's default points meeting the circle at the
    // origin.
    line->AddComponent<EdgeCollider2D>();
    game.Frame();
    EXPECT_EQ(log->Take(), Lines{"enter Line"});
}

}  // namespace
}  // namespace pr::test
