/*
 * Checks asset loading by path: which paths are refused, which loads are shared and in what order
 * the roots are searched. The tests ask Assets for a TestNote, then judge the returned pointer
 * together with the log lines that Debug::TakeNew hands over. SceneFiles drains those lines in
 * SetUp, so a count of one means one line from the test itself. Tests on TempRoots add a scratch
 * folder and point the root list at it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "SceneFixture.h"
#include "platform/assets/AssetPath.h"

namespace pr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

struct RefusedCase {
    const char* title;
    // A std::string because one case holds a NUL byte, where a const char* would end.
    std::string path;
    const char* reason;
};

class RefusedPaths : public SceneFiles, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPaths, GiveNothingAndOneLineNamingThePath) {
    const RefusedCase& c = GetParam();
    EXPECT_EQ(Assets::Load<TestNote>(c.path), nullptr) << c.title;
    auto lines = Debug::TakeNew();
    // Has to be an ASSERT, since lines[0] is read next.
    ASSERT_THAT(lines, SizeIs(1)) << c.title;
    EXPECT_THAT(lines[0], HasSubstr("Refused asset path"));
    EXPECT_THAT(lines[0], HasSubstr(c.reason));
}

// Both ".." paths climb out of the fixture root and come back to a file that exists, so the
// refusal is about the climb and not a missing file. The NUL case gives the length 15 (13
// characters, the NUL and the x), because without it the string would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Assets, RefusedPaths,
    ::testing::Values(
        RefusedCase{"parent", "../scene/art/first.txt", "leave the asset roots"},
        RefusedCase{"through a folder", "art/../../scene/art/first.txt", "leave the asset roots"},
        RefusedCase{"absolute", SceneFixtures().string() + "/art/first.txt", "absolute"},
        RefusedCase{"backslash", "art\\first.txt", "backslash"},
        RefusedCase{"NUL", std::string("art/first.txt\0x", 15), "NUL"},
        RefusedCase{"empty", "", "empty"}));

TEST_F(SceneFiles, AssetIsLoadedOnceAndSharedAcrossSpellings) {
    // The counter is static and keeps the loads of earlier tests, so only the difference counts.
    int before = TestNote::loads();
    auto a = Assets::Load<TestNote>("art/first.txt");
    auto b = Assets::Load<TestNote>("art/first.txt");
    auto c = Assets::Load<TestNote>("art/first");  // the registered extension is appended
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "first picture\n");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(TestNote::loads() - before, 1);
    EXPECT_EQ(Assets::PathOf(a), "art/first.txt");
}

TEST_F(SceneFiles, MissingFileGivesNothingQuietly) {
    EXPECT_EQ(Assets::Load<TestNote>("art/nothing.txt"), nullptr);
    EXPECT_THAT(Debug::TakeNew(), IsEmpty());
}

TEST_F(SceneFiles, InvalidFileIsReportedOnceWithItsFile) {
    EXPECT_EQ(Assets::Load<TestNote>("art/empty.txt"), nullptr);
    auto lines = Debug::TakeNew();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr("art/empty.txt"));
    EXPECT_THAT(lines[0], HasSubstr("an empty note"));
    // Asking again gives null again but adds no second line.
    EXPECT_EQ(Assets::Load<TestNote>("art/empty.txt"), nullptr);
    EXPECT_THAT(Debug::TakeNew(), IsEmpty());
}

// The test name keeps the folders of different tests apart. The seed can repeat between runs, so
// SetUp removes leftovers first.
class TempRoots : public SceneFiles {
  protected:
    void SetUp() override {
        SceneFiles::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("pr-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "override/art");
        std::filesystem::create_directories(dir / "outside");
        std::ofstream(dir / "override/art/first.txt") << "override";
        std::ofstream(dir / "outside/secret.txt") << "secret";
    }
    void TearDown() override {
        // The roots are reset before the folder they may point to is deleted.
        SceneFiles::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(TempRoots, OverrideRootIsSearchedFirst) {
    Assets::SetRoots({dir / "override", SceneFixtures()});
    auto note = Assets::Load<TestNote>("art/first.txt");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "override");
    auto second = Assets::Load<TestNote>("art/second");
    ASSERT_NE(second, nullptr) << "found in the next root";
    EXPECT_EQ(second->text, "second\n");
}

TEST_F(TempRoots, LinkLeadingOutOfTheRootsIsRefused) {
    // The link's own path lies under the override root; only its target is outside.
    std::filesystem::create_symlink(dir / "outside/secret.txt", dir / "override/art/link.txt");
    Assets::SetRoots({dir / "override"});
    EXPECT_EQ(Assets::Load<TestNote>("art/link.txt"), nullptr);
    auto lines = Debug::TakeNew();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr("outside the asset roots"));
}

TEST_F(TempRoots, ConfigureRootsRejectsAMissingOverride) {
    // A returned value means failure, an empty result means the roots were set.
    EXPECT_TRUE(Assets::ConfigureRoots((dir / "nope").string()).has_value());
    ASSERT_FALSE(Assets::ConfigureRoots((dir / "override").string()).has_value());
    auto roots = Assets::Roots();
    ASSERT_THAT(roots, SizeIs(2));
    EXPECT_EQ(roots[0], dir / "override");
    EXPECT_TRUE(std::filesystem::is_directory(roots[1])) << roots[1];
}

}  // namespace
}  // namespace pr::test
