/*
 * Shows that values set through the static PlayerPrefs calls land in the test world's store and
 * are written when a frame ends, once for all changes of that frame and not at all for frames
 * without one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefStore.h"

namespace pr::test {
namespace {

TEST(PlayerPrefsFrame, SavesAtTheEndOfAFrameThatChangedAValueOnly) {
    auto dir = std::filesystem::temp_directory_path() / "pr-prefs-frame-test";
    // The directory has a fixed name, so leftovers of an aborted run must go first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TestWorld w;
    w.world.prefs().Open(dir / "prefs.json");
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetString("Name", "x");
    EXPECT_EQ(w.world.prefs().saveCount(), 0);
    w.Frame();
    EXPECT_EQ(w.world.prefs().saveCount(), 1);
    w.Frame(10);
    EXPECT_EQ(w.world.prefs().saveCount(), 1);
    // A second store reads the file itself, not the first store's memory.
    PrefStore reread;
    reread.Open(dir / "prefs.json");
    EXPECT_EQ(reread.GetInt("CurrentLevel"), 4);
    EXPECT_EQ(reread.GetString("Name"), "x");
    EXPECT_TRUE(PlayerPrefs::HasKey("Name"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Other"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pr::test
