/*
 * Loads whole scenes through the scene manager, with SceneLoader supplying the builder. The tests
 * read the active scene afterwards and check its roots, the links between them and the log. A
 * scene that fails must leave no roots and run no lifecycle method.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/scene/SceneLoader.h"

namespace pr::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class SceneLoading : public SceneFiles {
  protected:
    void SetUp() override {
        SceneFiles::SetUp();
        // Without this builder LoadSceneNow would not go through SceneLoader.
        w.world.scenes().SetBuilder(SceneLoader::Builder());
    }
};

TEST_F(SceneLoading, SceneWithSeveralRootsLoadsAndLinksAcrossThem) {
    w.world.LoadSceneNow("Two");
    Scene* scene = w.world.scenes().activeScene();
    EXPECT_EQ(scene->name(), "Two");
    ASSERT_THAT(scene->roots(), SizeIs(2));
    auto* linker = scene->FindRoot("Controller")->GetComponent<TestLinker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->target.get(), scene->FindRoot("Board")->GetChild(0));
    // True only if Board's child was already linked when Controller's component woke.
    EXPECT_TRUE(linker->targetSetInAwake);
}

TEST_F(SceneLoading, BrokenSceneLeavesNothingAndNamesThePlace) {
    w.world.LoadSceneNow("Broken");
    EXPECT_THAT(w.world.scenes().activeScene()->roots(), SizeIs(0));
    auto lines = Debug::TakeNew();
    // Indexes count from zero: the second object, its first component, the field target.
    EXPECT_THAT(lines, Contains(HasSubstr("/objects/1/components/0/target: reference to nothing")));
    EXPECT_THAT(TestLinker::Log(), SizeIs(0));
}

TEST_F(SceneLoading, MissingSceneIsReportedByTheSceneManager) {
    w.world.LoadSceneNow("Nowhere");
    EXPECT_THAT(Debug::TakeNew(), Contains(HasSubstr("\"Nowhere\" could not be loaded")));
}

}  // namespace
}  // namespace pr::test
