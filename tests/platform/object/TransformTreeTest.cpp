/*
 * Builds a three-level chain and one unrelated object, then checks which transforms count as lying
 * below which.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace pr::test {
namespace {

TEST(TransformTree, IsChildOfTakesItselfAndEveryDepthBelow) {
    TestWorld w;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    GameObject* grandchild = GameObject::Create("Grandchild");
    GameObject* other = GameObject::Create("Other");
    child->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(child->transform());

    // A transform counts as its own child, so callers wanting strict descendants must rule out
    // equality themselves.
    EXPECT_TRUE(root->transform()->IsChildOf(root->transform()));
    EXPECT_TRUE(grandchild->transform()->IsChildOf(root->transform()));
    EXPECT_TRUE(grandchild->transform()->IsChildOf(child->transform()));
    // The relation runs upwards only: a parent is not a child of its child.
    EXPECT_FALSE(root->transform()->IsChildOf(child->transform()));
    EXPECT_FALSE(other->transform()->IsChildOf(root->transform()));
    // Null is an accepted argument and gives false, even for a transform that has a parent.
    EXPECT_FALSE(child->transform()->IsChildOf(nullptr));
}

}  // namespace
}  // namespace pr::test
