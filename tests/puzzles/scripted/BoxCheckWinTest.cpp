/*
 * Drops a tagged ball through a trigger box and checks that the box's flag rises when a cut item
 * leaves, not while it is inside.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/scripted/ModeCut_BoxCheckWin.h"

namespace pr::test {
namespace {

// A trigger box with a ball falling through it: the box notes when a cut item leaves it.
struct Fall {
    explicit Fall(const char* tag) {
        GameObject* boxObject = GameObject::Create("Box");
        auto* area = boxObject->AddComponent<BoxCollider2D>();
        area->size = {2, 2};
        area->isTrigger = true;
        box = boxObject->AddComponent<ModeCut_BoxCheckWin>();
        GameObject* ball = GameObject::Create("Ball");
        ball->tag = tag;
        // The ball has to fall from 0.5 to -1.2 before its 0.2 radius clears the box's lower edge
        // at -1.
        ball->transform()->SetPosition({0, 0.5f, 0});
        ball->AddComponent<CircleCollider2D>()->radius = 0.2f;
        ball->AddComponent<Rigidbody2D>();
    }
    ModesWorld w;
    ModeCut_BoxCheckWin* box = nullptr;
};

TEST(BoxCheckWin, NotesACutItemLeavingIt) {
    Fall f("itemCut");
    f.w.Run(0.2);
    EXPECT_FALSE(f.box->check) << "still inside";
    f.w.Run(1.5);
    EXPECT_TRUE(f.box->check);
}

TEST(BoxCheckWin, IgnoresAnythingElse) {
    Fall f("Untagged");
    // This equals the 0.2 + 1.5 s of the test above, so the ball has left the box by now.
    f.w.Run(1.7);
    EXPECT_FALSE(f.box->check);
}

}  // namespace
}  // namespace pr::test
