/*
 * Checks that Instantiate on a live object makes an independent copy. References to objects within
 * the copied tree must lead to their counterparts in the copy, while references to outside objects
 * and assets stay the same. The tests build or load an original, copy it, and compare pointers on
 * both sides. A copy that cannot be made must leave the scene as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"

namespace pr::test {
namespace {

using ::testing::SizeIs;

// Gives null when the path finds nothing; go itself must not be null.
GameObject* Child(GameObject* go, const char* path) {
    Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Has no RegisterType call, unlike TestPicture and TestLinker, which is what makes its copy fail.
class TestUnregistered : public Behaviour {};

TEST_F(SceneFiles, CopyKeepsInternalReferencesInsideAndExternalOnesOutside) {
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* original = Instantiate(Resources::Load<Prefab>("Levels/Level1"));
    ASSERT_NE(original, nullptr);
    auto* linker = Child(original, "Logic")->GetComponent<TestLinker>();
    // Becomes the fourth entry, after the three from the template, and is the one reference that
    // leaves the tree.
    linker->list.push_back(outsider);
    linker->speed = 9;  // a value changed at run time travels with the copy
    original->transform()->localPosition = {4, 5, 0};

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr) << testing::PrintToString(Debug::TakeNew());
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->name, "Level1");
    EXPECT_EQ(copy->transform()->localPosition, Vec3(4, 5, 0));
    EXPECT_FALSE(Child(copy, "Hint/P2")->activeSelf());

    auto* copied = Child(copy, "Logic")->GetComponent<TestLinker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->target.get(), Child(copy, "Hint/P1"));
    EXPECT_EQ(copied->picture.get(), copy->GetComponent<TestPicture>());
    ASSERT_THAT(copied->list, SizeIs(4));
    EXPECT_EQ(copied->list[0].get(), Child(copy, "Hint/P1"));
    // An empty reference keeps its slot, so the later entries do not shift.
    EXPECT_FALSE(copied->list[1]);
    EXPECT_EQ(copied->list[2].get(), Child(copy, "Hint/P2"));
    EXPECT_EQ(copied->list[3].get(), outsider);
    EXPECT_FLOAT_EQ(copied->speed, 9);
    // Awake sets this flag and Reflect does not list it, so it tells whether target was linked
    // before Awake ran on the copy.
    EXPECT_TRUE(copied->targetSetInAwake);
    EXPECT_EQ(copy->GetComponent<TestPicture>()->note, original->GetComponent<TestPicture>()->note)
        << "assets are shared, not reloaded";
    EXPECT_EQ(linker->target.get(), Child(original, "Hint/P1")) << "the original is untouched";
}

// Both children have the path "Point", so a lookup by name could not tell them apart; the copy has
// to match them by position.
TEST_F(SceneFiles, CopyKeepsSameNamedSiblingsApart) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("Point", root);
    GameObject* second = GameObject::Create("Point", root);
    auto* linker = root->AddComponent<TestLinker>();
    linker->list = {first, second};
    GameObject* copy = Instantiate(root, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<TestLinker>();
    ASSERT_THAT(copied->list, SizeIs(2));
    EXPECT_EQ(copied->list[0].get(), copy->GetChild(0));
    EXPECT_EQ(copied->list[1].get(), copy->GetChild(1));
}

TEST_F(SceneFiles, CopyOfAnUnregisteredComponentGivesNothing) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<TestUnregistered>();
    // Counted after the original is built, so a half-made copy left in the scene would raise the
    // number.
    int objects = ObjectCount();
    EXPECT_EQ(Instantiate(root, nullptr), nullptr);
    EXPECT_EQ(ObjectCount(), objects);
    auto lines = Debug::TakeNew();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], ::testing::HasSubstr("unregistered type"));
}

}  // namespace
}  // namespace pr::test
