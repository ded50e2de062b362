// Bodies through the components: falling and resting, following transforms, and colliders
// as templates declare them.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "PhysicsSceneFixture.h"
#include "platform/base/Debug.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/TreeBuilder.h"

namespace pr::test {
namespace {

// The floor has no Rigidbody2D, which makes its collider fixed, while the piece's body is left at
// its default type and falls.
TEST(RigidbodyTest, DynamicPieceFallsAndComesToRestOnAFixedBox) {
    PhysicsScene scene({0, -9.81f});
    GameObject* floor = scene.Make("Floor", {0, -2});
    floor->AddComponent<BoxCollider2D>()->size = {10, 1};  // top at y = -1.5
    GameObject* piece = scene.Make("Piece", {0.3f, 3});
    auto* body = piece->AddComponent<Rigidbody2D>();
    // A right triangle with its long side down, so it lands flat.
    piece->AddComponent<PolygonCollider2D>()->points = {{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}};

    scene.Frame(10);
    EXPECT_LT(piece->transform()->position().y, 3) << "it falls";
    EXPECT_LT(body->velocity.y, -1);
    // The piece's flat side starts at y = 2.5 and drops 4 units, which takes about 0.9 seconds at
    // this gravity. The rest of the time lets it settle and fall asleep.
    scene.tw.Run(std::chrono::seconds(4));
    // The flat side lies 0.5 below the piece's origin, so resting on the floor's top at -1.5 puts
    // the origin at -1.0.
    EXPECT_NEAR(piece->transform()->position().y, -1.0f, 0.05f);
    // The remainder folds whole turns away: 359.8 degrees becomes -0.2 and still counts as
    // upright.
    EXPECT_NEAR(std::remainder(piece->transform()->rotation(), 360.0f), 0, 1);
    EXPECT_NEAR(body->velocity.y, 0, 0.01f);
    EXPECT_FALSE(body->IsAwake()) << "at rest it sleeps";
}

TEST(RigidbodyTest, MovedTransformTeleportsADynamicBody) {
    PhysicsScene scene({0, -9.81f});
    GameObject* piece = scene.Make("Piece", {0, 0});
    piece->AddComponent<Rigidbody2D>();
    piece->AddComponent<CircleCollider2D>();
    scene.Frame(5);
    // Written between frames, after the body has already begun to fall. The next frame must carry
    // the body to the new place instead of overwriting the transform with the simulated one.
    piece->transform()->localPosition = {5, 10};
    scene.Frame();
    EXPECT_NEAR(piece->transform()->position().x, 5, 1e-4);
    // Looser than the check on x, because gravity still acts during the frame that follows the
    // move.
    EXPECT_NEAR(piece->transform()->position().y, 10, 0.05f);
}

TEST(RigidbodyTest, KinematicBodyMovesByItsVelocityAndKeepsItsParentsFrame) {
    PhysicsScene scene({0, -9.81f});
    GameObject* parent = scene.Make("Parent", {10, 0});
    parent->transform()->localScale = {2, 2, 1};
    // The parent's position and scale put the local point (0, 1) at (10, 2) in the world.
    GameObject* mover = scene.Make("Mover", {0, 1}, parent);
    auto* body = mover->AddComponent<Rigidbody2D>();
    body->bodyType = BodyType::Kinematic;
    body->velocity = {1, 0};
    mover->AddComponent<BoxCollider2D>();
    scene.tw.Run(std::chrono::seconds(1));
    // The velocity is in world units: one second at speed 1 leads from x = 10 to 11.
    EXPECT_NEAR(mover->transform()->position().x, 11, 0.03f);
    EXPECT_NEAR(mover->transform()->position().y, 2, 1e-4) << "no gravity on kinematic bodies";
    // One world unit is half a unit under a parent scaled by 2, so the local x written back is
    // 0.5, not 1.
    EXPECT_NEAR(mover->transform()->localPosition.x, 0.5f, 0.02f);
}

TEST(RigidbodyTest, NotSimulatedBodyNeitherFallsNorTouches) {
    PhysicsScene scene({0, -9.81f});
    GameObject* zone = scene.Make("Zone");
    auto* log = zone->AddComponent<TriggerLog>();
    auto* trigger = zone->AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->size = {4, 4};
    // Starts at the centre of the zone, so an overlap exists from the first frame and only the
    // simulated flag keeps it from being reported.
    GameObject* piece = scene.Make("Piece", {0, 0});
    auto* body = piece->AddComponent<Rigidbody2D>();
    body->simulated = false;
    piece->AddComponent<CircleCollider2D>();
    scene.Frame(10);
    // Compared exactly, since a body that is not simulated must not change its transform at all.
    EXPECT_EQ(piece->transform()->position().y, 0);
    EXPECT_EQ(log->Take(), Lines{});
    // Nothing moves here; switching simulation on must by itself turn the existing overlap into an
    // enter message. The Take above has emptied the log, so the next check sees only new lines.
    body->simulated = true;
    scene.Frame();
    EXPECT_EQ(log->Take(), Lines{"enter Piece"});
}

TEST(ColliderBoundsTest, BoundsFollowOffsetRotationAndScale) {
    PhysicsScene scene;
    GameObject* go = scene.Make("Box", {1, 2});
    go->transform()->localRotation = 90;
    go->transform()->localScale = {2, 3, 1};
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {2, 1};
    box->offset = {1, 0};
    // Local x (scaled 2) turns to world y, local y (scaled 3) to world -x.
    const Bounds b = box->bounds();
    // Scaling makes the box 4 by 3 and its offset (2, 0). The turn moves the centre to (1, 2 + 2)
    // and swaps the sides, giving x -0.5 to 2.5 and y 2 to 6. The bounds were read before the
    // first frame, so they cannot depend on a step.
    EXPECT_NEAR(b.min.x, 1 - 1.5f, 1e-4);
    EXPECT_NEAR(b.max.x, 1 + 1.5f, 1e-4);
    EXPECT_NEAR(b.min.y, 2, 1e-4);
    EXPECT_NEAR(b.max.y, 2 + 4, 1e-4);
    EXPECT_NEAR(b.size().y, 4, 1e-4);
    // The physics shape matches the box the component reports.
    scene.Frame();
    // This point and the next lie 0.1 inside the top and 0.1 below the bottom, so a shape built
    // with the wrong scale or turn fails one of them.
    EXPECT_TRUE(box->OverlapPoint({1.4f, 5.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.4f, 1.9f}));
    // Moving down by 4 shifts the box to y -2 to 2, so the point at y = 1.9 that was just missed
    // is now inside.
    go->transform()->localPosition = {1, -2};  // seen at once, without a step
    EXPECT_NEAR(box->bounds().min.y, -2, 1e-4);
    EXPECT_TRUE(box->OverlapPoint({1.4f, 1.9f}));
}

TEST(ColliderTemplateTest, TemplatesDeclareCollidersAndBodies) {
    PhysicsScene scene;
    const auto j = nlohmann::json::parse(R"({
      "name": "Item", "tag": "itemCut", "transform": {"position": [0, 1]},
      "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "simulated": true},
        {"type": "BoxCollider2D", "size": [2, 1], "offset": [0.5, 0], "isTrigger": true},
        {"type": "CircleCollider2D", "radius": 0.25, "density": 2},
        {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]]]},
        {"type": "EdgeCollider2D", "points": [[0, 0], [1, 1], [2, 0]], "enabled": false}
      ]})");
    TreeBuilder builder;
    GameObject* go = builder.Build(j, nullptr, "");
    // Both steps have to succeed: Build returns the object, and Finish must then report success
    // before the components are looked at.
    ASSERT_TRUE(go && builder.Finish()) << builder.error();
    auto* body = go->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType, BodyType::Kinematic);
    EXPECT_EQ(body->gravityScale, 0.5f);
    auto* box = go->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->attachedRigidbody(), body);
    // Offset 0.5 plus half the width of 2 gives 1.5; the object itself stands at x = 0.
    EXPECT_NEAR(box->bounds().max.x, 1.5f, 1e-5);
    EXPECT_EQ(go->GetComponent<CircleCollider2D>()->density, 2);
    EXPECT_EQ(go->GetComponent<PolygonCollider2D>()->Outlines().size(), 1u);
    // A component declared as disabled is still created and keeps its points.
    auto* edge = go->GetComponent<EdgeCollider2D>();
    EXPECT_EQ(edge->pointCount(), 3);
    EXPECT_FALSE(edge->enabled());
}

TEST(ColliderTemplateTest, WrongFieldValuesAreReported) {
    PhysicsScene scene;
    struct Case {
        const char* component;
        // A part of the message, enough to show that it names the offending value. Items count
        // from 0, so "item 1" is the second point, which has a single number.
        const char* error;
    } cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "unknown enumerator \"Floating\""},
        {R"({"type": "EdgeCollider2D", "points": [[0, 0], [1]]})", "item 1"},
        {R"({"type": "BoxCollider2D", "sise": [1, 1]})", "no field \"sise\""},
    };
    for (const Case& c : cases) {
        nlohmann::json j = {{"name", "Bad"}, {"components", {nlohmann::json::parse(c.component)}}};
        // A new builder for each case keeps one case's error text from satisfying the next.
        TreeBuilder builder;
        GameObject* go = builder.Build(j, nullptr, "");
        // The error may come up in either step; when Build returns null, Finish is not called.
        EXPECT_FALSE(go && builder.Finish()) << c.component;
        EXPECT_NE(builder.error().find(c.error), std::string::npos) << builder.error();
    }
}

}  // namespace
}  // namespace pr::test
