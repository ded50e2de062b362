/*
 * Checks how prefab templates are loaded from files and turned into objects. Resources::Load
 * yields a shared Prefab or null, and Instantiate builds a new tree from it, links its references
 * and then wakes its components. The good templates are checked field by field, the bad ones by
 * their single log line and by the absence of any trace in the scene. TestLinker's static log
 * shows the order of lifecycle calls; SceneFiles clears it before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/RectTransform.h"

namespace pr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Walks a path such as "Hint/P1" from go, which must not be null, and gives null when nothing is
// found.
GameObject* Child(GameObject* go, const char* path) {
    Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

TEST_F(SceneFiles, TemplateBuildsTreeWithFieldsAndReferences) {
    GameObject* parent = GameObject::Create("LevelParent");
    GameObject* level = Instantiate(Resources::Load<Prefab>("Levels/Level1"), parent);
    // On failure the message prints the pending log lines, which name the reason.
    ASSERT_NE(level, nullptr) << testing::PrintToString(Debug::TakeNew());
    EXPECT_EQ(level->parent(), parent);
    EXPECT_EQ(level->tag, "Level");
    EXPECT_EQ(level->transform()->localPosition, Vec3(0, 1, 0));
    EXPECT_EQ(level->transform()->localScale, Vec3(2, 2, 1));

    auto* picture = level->GetComponent<TestPicture>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->order, 3);
    ASSERT_NE(picture->note, nullptr);
    EXPECT_EQ(picture->note->text, "first picture\n");

    GameObject* p1 = Child(level, "Hint/P1");
    GameObject* p2 = Child(level, "Hint/P2");
    // Stops the test here, because both pointers are dereferenced below.
    ASSERT_TRUE(p1 && p2);
    EXPECT_FLOAT_EQ(p1->transform()->localRotation, 90);
    EXPECT_FALSE(p2->activeSelf());

    GameObject* logic = Child(level, "Logic");
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->layer, 5);
    auto* linker = logic->GetComponent<TestLinker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->target.get(), p1);
    EXPECT_EQ(linker->picture.get(), picture) << "\"/\" is the root";
    ASSERT_THAT(linker->list, SizeIs(3));
    EXPECT_EQ(linker->list[0].get(), p1);
    // An empty entry is kept in place, so p2 stays at index 2.
    EXPECT_FALSE(linker->list[1]);
    EXPECT_EQ(linker->list[2].get(), p2) << "a path may start with the root's name";
    EXPECT_FLOAT_EQ(linker->speed, 2.5f);
    EXPECT_EQ(linker->label, "go");
    EXPECT_THAT(Debug::TakeNew(), IsEmpty());
}

// Instantiate runs Awake and OnEnable before it returns, while Start waits for the next frame.
// ElementsAre compares the whole log, so an extra or repeated call fails as well.
TEST_F(SceneFiles, AwakeRunsAfterReferencesAndStartBeforeTheNextUpdate) {
    GameObject* level = Instantiate(Resources::Load<Prefab>("Levels/Level1"));
    ASSERT_NE(level, nullptr);
    auto* linker = Child(level, "Logic")->GetComponent<TestLinker>();
    EXPECT_TRUE(linker->targetSetInAwake);
    EXPECT_THAT(TestLinker::Log(), ElementsAre("Logic.Awake", "Logic.OnEnable"));
    w.Frame();
    EXPECT_THAT(TestLinker::Log(), ElementsAre("Logic.Awake", "Logic.OnEnable", "Logic.Start"));
}

TEST_F(SceneFiles, TemplateIsParsedOnceAndBuildsFreshCopies) {
    auto a = Resources::Load<Prefab>("Levels/Level1");
    // Equal pointers mean the second request got the same Prefab, not a newly parsed one.
    EXPECT_EQ(a, Resources::Load<Prefab>("Levels/Level1"));
    GameObject* first = Instantiate(a);
    GameObject* second = Instantiate(a);
    ASSERT_TRUE(first && second);
    // With first still alive, a link into the wrong copy would show up as a different pointer.
    EXPECT_EQ(Child(second, "Logic")->GetComponent<TestLinker>()->target.get(),
              Child(second, "Hint/P1"))
        << "each copy's references point into that copy";
}

TEST_F(SceneFiles, MissingTemplateGivesNothingQuietly) {
    EXPECT_EQ(Resources::Load<Prefab>("Levels/Level99"), nullptr);
    // Instantiate accepts the null from a failed load and passes it on without logging, so callers
    // can chain the two calls.
    EXPECT_EQ(Instantiate(Resources::Load<Prefab>("Levels/Level99")), nullptr);
    EXPECT_THAT(Debug::TakeNew(), IsEmpty());
}

// One faulty template: path has no extension, and the test adds ".json" when it looks for the file
// name in the log.
struct BadCase {
    const char* path;
    const char* place;  // where in the file, as logged
    const char* what;
};

class BadTemplates : public SceneFiles, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplates, GiveNothingLeaveNothingAndNameFileAndPlace) {
    const BadCase& c = GetParam();
    // Taken before the load, so that objects left behind by a failed template would show as a
    // difference.
    int objects = ObjectCount();
    EXPECT_EQ(Resources::Load<Prefab>(c.path), nullptr);
    auto lines = Debug::TakeNew();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr(std::string(c.path) + ".json"));
    // The colon marks the end of the place: "/objects: " does not match a line that reports
    // "/objects/1: ".
    EXPECT_THAT(lines[0], HasSubstr(std::string(c.place) + ": "));
    EXPECT_THAT(lines[0], HasSubstr(c.what));
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_THAT(TestLinker::Log(), IsEmpty()) << "no lifecycle call for a template that failed";
    // Start runs in a frame, so this would expose a component that survived the failure unseen.
    w.Frame();
    EXPECT_THAT(TestLinker::Log(), IsEmpty());
}

// Places are paths into the JSON with indexes from zero, so "/children/1/components/0/speed" is
// the first component of the second child. A file that is not valid JSON has no such path and is
// located by its line.
INSTANTIATE_TEST_SUITE_P(
    Templates, BadTemplates,
    ::testing::Values(
        BadCase{"bad/NotJson", "not valid JSON", "line 4"},
        BadCase{"bad/UnknownType", "/components/0/type", "unknown component type \"NoSuchThing\""},
        BadCase{"bad/UnknownField", "/children/0/components/0/sped", "no field \"sped\""},
        BadCase{"bad/WrongType", "/children/1/components/0/speed", "expected a number"},
        BadCase{"bad/Dangling", "/components/0/target", "reference to nothing: \"Hint/P9\""},
        BadCase{"bad/OutsideDotDot", "/components/0/note", "leave the asset roots"},
        BadCase{"bad/OutsideAbsolute", "/components/0/note", "absolute"},
        BadCase{"bad/OutsideNested", "/components/0/note", "leave the asset roots"},
        BadCase{"bad/MissingAsset", "/components/0/note", "no asset \"art/nothing.txt\""},
        BadCase{"bad/UnknownLayer", "/children/0/layer", "unknown layer \"Sky\""},
        BadCase{"bad/TwoRoots", "/objects", "one root object"},
        BadCase{"bad/Loop", "/children/0/prefab", "includes itself"},
        BadCase{"bad/BadRect", "/children/0/rect", "unknown rect field \"anchr\""}));

TEST_F(SceneFiles, RectObjectsGetTheUiLayout) {
    GameObject* panel = Instantiate(Resources::Load<Prefab>("Levels/Ui"));
    ASSERT_NE(panel, nullptr) << testing::PrintToString(Debug::TakeNew());
    // The cast gives null for a plain Transform, so this proves that the object was built with a
    // RectTransform.
    auto* button = dynamic_cast<RectTransform*>(panel->GetChild(0)->transform());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->anchorMin, Vec2(0.5f, 0));
    EXPECT_EQ(button->anchorMax, Vec2(0.5f, 0));
    EXPECT_EQ(button->sizeDelta, Vec2(200, 80));
    GameObject* copy = Instantiate(panel);
    ASSERT_NE(copy, nullptr);
    // A copy must get the same kind of transform, not just the same position, or its size and
    // anchors would be lost.
    auto* copied = dynamic_cast<RectTransform*>(copy->GetChild(0)->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sizeDelta, Vec2(200, 80));
    EXPECT_EQ(copied->anchorMin, Vec2(0.5f, 0));
}

TEST_F(SceneFiles, PrefabUseTakesOverridesAndIsReferable) {
    GameObject* root = Instantiate(Resources::Load<Prefab>("Levels/WithPrefab"));
    ASSERT_NE(root, nullptr) << testing::PrintToString(Debug::TakeNew());
    ASSERT_EQ(root->childCount(), 2);
    GameObject* a = root->GetChild(0);
    GameObject* b = root->GetChild(1);
    EXPECT_EQ(a->name, "CoinA");
    EXPECT_EQ(a->tag, "Coin");
    EXPECT_EQ(a->transform()->localPosition, Vec3(3, 0, 0));
    // Adding a second TestPicture would still let GetComponent find one, so the count is checked
    // first.
    ASSERT_THAT(a->GetComponents<TestPicture>(), SizeIs(1)) << "an override sets, not adds";
    EXPECT_EQ(a->GetComponent<TestPicture>()->order, 7);
    // The second child keeps name "Coin" and order 1, so the values set on the first, "CoinA" and
    // 7, have not spread to it.
    EXPECT_EQ(b->name, "Coin");
    EXPECT_EQ(b->GetComponent<TestPicture>()->order, 1);
    // A reference can name an object that came from the nested prefab, and it leads to the renamed
    // one.
    EXPECT_EQ(root->GetComponent<TestLinker>()->target.get(), a);
}

}  // namespace
}  // namespace pr::test
