/*
 * Exercises a store of int and string preferences against real files in a throwaway folder. The
 * usual path is to open a store on prefs.json, set values, save, then open a second store on the
 * same path and compare, so that the check covers what reached the disk and not just what is in
 * memory. The table-driven suites start from damaged, odd or leftover files and compare the loaded
 * values, the collected log lines and the names left in the folder. In these tests Open returns
 * true for a clean load or an absent file, and false once something was dropped, moved aside or
 * refused.
 */
#include "platform/store/PrefStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/StoreTestDir.h"

namespace pr {
namespace {

using test::ReadBytes;
using test::StoreTestDir;
using test::WriteBytes;

// GoogleTest builds a new fixture object for each test, so the folder and the log start empty
// every time. Within one test the log is shared by the stores opened through OpenStore, which is
// why some tests clear it before they reload.
class PrefStoreFile : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body. With an empty path, `dir / "prefs.json"` would be
    // a relative path and the tests would write into the working directory.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }

    // Opens `store` on prefs.json, collecting its log lines.
    bool OpenStore(PrefStore& store) {
        // The callback captures the fixture and can run after Open has returned, since a failed
        // save logs too. The stores are locals of the test body, so the fixture outlives them.
        return store.Open(file, [this](const std::string& line) { log.push_back(line); });
    }

    // Gives 0 when the file can't be examined. Two failed calls would compare equal, so a caller
    // has to rule out 0 before it compares.
    ino_t Inode() const {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    StoreTestDir dir;
    // Must stay declared after `dir`, because members are initialised in declaration order and
    // this one uses the folder's path. It is not const, so a test can point it elsewhere before
    // opening.
    std::filesystem::path file = dir / "prefs.json";
    std::vector<std::string> log;
};

TEST_F(PrefStoreFile, ValuesSurviveASaveAndAReload) {
    // Covers both ends of the int range, an empty value, an empty key, and characters that JSON
    // must escape in keys as well as in values. The "journée" literal is split in two because a
    // hex escape takes in every hex digit that follows, so \xA9 directly before an "e" would be
    // read as one larger number.
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"CurrentLevel", 12},
        {"zero", 0},
        {"negative", -7},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"empty", std::string()},
        {"last_day_play", std::string("12/23/2024 2:08:00 PM")},
        {"quotes \"and\" \\ slashes", std::string("line\nbreak\ttab \"q\" \\ \x01\x1f\x7f")},
        {"unicode", std::string("journ\xC3\xA9"
                                "e \xE2\x9C\x93 \xF0\x9F\x8E\xA8")},
        {"", std::string("empty key")},
        {"long", std::string(10000, 'x')},
    };
    {
        // The inner scope ends this store before the second one opens, so the reloaded values
        // can't come from shared state.
        PrefStore store;
        ASSERT_TRUE(OpenStore(store));
        for (const auto& [key, value] : values) {
            // get_if gives null when the variant holds the other alternative, which leaves
            // std::get in the else branch with a string.
            if (const int* i = std::get_if<int>(&value)) {
                store.SetInt(key, *i);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
        store.SaveIfDirty();
    }
    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_TRUE(log.empty());
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(reloaded.HasKey(key));
        EXPECT_EQ(reloaded.Get(key), value);
    }
    // The loop above would not notice an extra key; the equal count does.
    EXPECT_EQ(reloaded.ToJson().size(), values.size());
    EXPECT_EQ(reloaded.ToJson()["max"], INT_MAX);
    EXPECT_EQ(reloaded.ToJson()["last_day_play"], "12/23/2024 2:08:00 PM");
}

TEST_F(PrefStoreFile, ReadsGiveTheDefaultForAbsentKeysAndForTheOtherType) {
    PrefStore store;
    // No file is opened in this test: sets and reads work on memory alone.
    store.SetInt("count_login", 3);
    store.SetString("last_day_play", "yesterday");

    EXPECT_EQ(store.GetInt("CurrentLevel", 1), 1);
    EXPECT_EQ(store.GetInt("CurrentLevel"), 0);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.Get("missing"), std::nullopt);

    // A value of the other type is not converted. The stored "yesterday" gives the caller's 42,
    // just as an absent key would.
    EXPECT_EQ(store.GetInt("last_day_play", 42), 42);
    EXPECT_EQ(store.GetString("count_login", "def"), "def");
    EXPECT_EQ(store.GetInt("count_login", 42), 3);

    // Writing the other type replaces the value.
    store.SetString("count_login", "three");
    EXPECT_EQ(store.GetInt("count_login", -1), -1);
    EXPECT_EQ(store.GetString("count_login"), "three");
}

TEST_F(PrefStoreFile, ZeroAndEmptyValuesCountAsPresent) {
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    // 0 and "" are also what the getters give for an absent key, so HasKey has to go by the
    // presence of the entry and not by its value.
    store.SetInt("FirstTutLv2", 0);
    store.SetString("blank", "");
    store.SaveIfDirty();

    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_TRUE(reloaded.HasKey("FirstTutLv2"));
    EXPECT_TRUE(reloaded.HasKey("blank"));
}

TEST_F(PrefStoreFile, InvalidUtf8ReadsTheSameBeforeAndAfterAReload) {
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    // \xC3 opens a two-byte sequence but \x28 can't continue it, and \xFF is not valid in UTF-8 at
    // all. Each of the two bad bytes becomes U+FFFD (EF BF BD) while the "(" stays, so 4 bytes
    // turn into 8. The replacement already shows before the save, which keeps a running game and a
    // restarted one in agreement.
    store.SetString("name", "x\xC3\x28\xFF");
    const std::string before = store.GetString("name");
    EXPECT_EQ(before, "x\xEF\xBF\xBD(\xEF\xBF\xBD");
    // By default nlohmann's dump throws on a string that is not valid UTF-8, so this fails if a
    // raw bad byte is still held.
    EXPECT_NO_THROW(store.ToJson().dump());
    store.SaveIfDirty();

    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetString("name"), before);
}

TEST_F(PrefStoreFile, WritesOnlyWhenSomethingChanged) {
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    // Opening an absent file leaves the store clean, so neither kind of save has anything to
    // write.
    store.SaveIfDirty();
    store.SaveDurable();
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a fresh install writes nothing until a set";

    store.SetInt("MusicMute", 1);
    EXPECT_TRUE(store.dirty());
    store.SaveIfDirty();
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.saveCount(), 1);
    // The inode serves as the file's identity: it stays the same while nothing is written and
    // changes when another file takes the name.
    const ino_t written = Inode();
    ASSERT_NE(written, 0u);

    store.SaveIfDirty();
    // Setting an equal value must not mark the store dirty, or callers that repeat a set would
    // cause a write each time.
    store.SetInt("MusicMute", 1);  // same value
    EXPECT_FALSE(store.dirty());
    store.SaveIfDirty();
    store.SaveDurable();
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_EQ(Inode(), written) << "every write renames a new file into place";

    store.SetInt("MusicMute", 0);
    store.SaveDurable();
    EXPECT_EQ(store.saveCount(), 2);
    // The old file still occupies its inode while its replacement is being written, so the number
    // can't be reused and must differ.
    EXPECT_NE(Inode(), written);

    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    // The default of 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(reloaded.GetInt("MusicMute", 7), 0);
}

TEST_F(PrefStoreFile, ValuesSetBeforeOpenAreKeptOverTheLoadedOnes) {
    WriteBytes(file, R"({"a": 1, "b": 2})");
    PrefStore store;
    // Set before Open, this 5 must win over the file's 1, while "b" exists just in the file and is
    // loaded as 2. The merged result differs from the file, so the store is still dirty after Open
    // and the next save writes both.
    store.SetInt("a", 5);
    store.SaveIfDirty();
    EXPECT_EQ(store.saveCount(), 0) << "no file to write to before Open";

    ASSERT_TRUE(OpenStore(store));
    EXPECT_EQ(store.GetInt("a"), 5);
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_TRUE(store.dirty());
    store.SaveIfDirty();

    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetInt("a"), 5);
    EXPECT_EQ(reloaded.GetInt("b"), 2);
}

TEST_F(PrefStoreFile, LoadsAHandEditedFile) {
    WriteBytes(
        file, "\n{ \"max\":2147483647,\"min\" : -2147483648,\n \"s\": \"\\u00e9\\n\", \"\": 3 }  ");
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetString("s"), "\xC3\xA9\n");
    EXPECT_EQ(store.GetInt(""), 3);
}

TEST_F(PrefStoreFile, CreatesMissingFolders) {
    // Neither "a" nor "b" exists yet. Open still succeeds, as for any absent file, and by the end
    // of the save both folders are there.
    file = dir / "a" / "b" / "prefs.json";
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    store.SetInt("x", 1);
    store.SaveIfDirty();
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(PrefStoreFile, AFailedSaveKeepsTheValuesAndIsRetried) {
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    // The folder is made after Open, so the load succeeds and the trouble first appears in the
    // save.
    std::filesystem::create_directory(file);  // nothing can be renamed over a folder
    WriteBytes(file / "inside", "x");

    store.SetInt("MaxLevel", 9);
    store.SaveIfDirty();
    // The second attempt fails as well. It shows that the failure leaves the store dirty and that
    // the repeat adds no log line.
    store.SaveIfDirty();
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_TRUE(store.dirty());
    ASSERT_EQ(log.size(), 1u) << "a failure is reported once, not every frame";
    EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json"}) << "the failed temp file is gone";

    std::filesystem::remove_all(file);
    // No value is set again here: the dirty mark left by the failed saves is enough for the retry
    // to write.
    store.SaveIfDirty();
    EXPECT_EQ(store.saveCount(), 1);
    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetInt("MaxLevel"), 9);
}

// A folder where a temp file of an earlier version or of a crashed save would be never stops a
// save: every save takes a temp name of its own.
TEST_F(PrefStoreFile, AFolderInPlaceOfATempFileDoesNotBlockSaves) {
    for (const char* name : {"prefs.json.tmp", "prefs.json.tmp-1-0"}) {
        std::filesystem::create_directory(dir / name);
        // Content inside keeps a plain remove from clearing the folder away, since that works on
        // empty folders only.
        WriteBytes(dir / name / "inside", "x");
    }
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    store.SetInt("MaxLevel", 9);
    store.SaveIfDirty();
    // The value has to change, because SaveDurable skips a store that is not dirty and the second
    // save would go untested.
    store.SetInt("MaxLevel", 10);
    store.SaveDurable();
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_TRUE(log.empty()) << log.front();
    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetInt("MaxLevel"), 10);
    EXPECT_EQ(ReadBytes(dir / "prefs.json.tmp" / "inside"), "x") << "a folder is not removed";
}

TEST_F(PrefStoreFile, AFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
    std::filesystem::create_directory(file);
    WriteBytes(file / "inside", "keep");
    PrefStore store;
    EXPECT_FALSE(OpenStore(store));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];

    // After the refused load the store works in memory: the value reads back, but the save leaves
    // the count at 0 and the folder as it was.
    store.SetInt("a", 1);
    store.SaveIfDirty();
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_EQ(ReadBytes(file / "inside"), "keep");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json"});
}

// The name also becomes the test's name, so it must be unique in its table and consist of letters
// and digits.
struct BadFile {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by the argument's type. Without it a failure would print the struct's raw
// bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

// Encodes 20 entries with the store's own encoder and keeps the first half, so the text begins as
// a real file does but lacks its end and closing brace.
std::string Truncated() {
    PrefMap values;
    for (int i = 0; i < 20; ++i) values.emplace("key" + std::to_string(i), i * 1000);
    const std::string full = EncodePrefs(values);
    return full.substr(0, full.size() / 2);
}

// PrefStoreFile already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PrefStoreBadFile : public PrefStoreFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefStoreBadFile, IsMovedAsideAndTheStoreStartsEmptyAndUsable) {
    const std::string bytes = GetParam().bytes;
    WriteBytes(file, bytes);
    const auto aside = dir / "prefs.json.corrupt-1";

    PrefStore store;
    EXPECT_FALSE(OpenStore(store));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(aside.string()), std::string::npos) << log[0];
    // The exact set shows a move and not a copy: the bad file no longer has its old name, and no
    // temp file is left.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json.corrupt-1"});
    EXPECT_EQ(ReadBytes(aside), bytes);
    EXPECT_EQ(store.ToJson(), nlohmann::json::object());
    EXPECT_FALSE(store.HasKey("a"));

    store.SetInt("CurrentLevel", 4);
    store.SaveIfDirty();
    // Drops the line from the first Open, so that the check below speaks for the reload alone.
    log.clear();
    PrefStore reloaded;
    EXPECT_TRUE(OpenStore(reloaded));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(reloaded.GetInt("CurrentLevel"), 4);
    EXPECT_EQ(ReadBytes(aside), bytes);
}

// Valid JSON with something other than an object at the top counts as bad too. "Garbage" passes
// its length, 7, because it starts with a zero byte and would otherwise be an empty string.
// "LargerThanTheCap" is well-formed JSON, 8 bytes over the limit, so its size alone gets it
// refused.
INSTANTIATE_TEST_SUITE_P(
    Table, PrefStoreBadFile,
    ::testing::Values(BadFile{"CorruptJson", R"({"a": 1,, "b": 2})"},
                      BadFile{"Truncated", Truncated()}, BadFile{"Empty", ""},
                      BadFile{"OnlyWhitespace", " \n\t"},
                      BadFile{"Garbage", std::string("\0\x01\xff\xfe PK", 7)},
                      BadFile{"TopLevelArray", R"([{"a": 1}])"}, BadFile{"TopLevelNumber", "42"},
                      BadFile{"TopLevelString", R"("a")"}, BadFile{"TopLevelNull", "null"},
                      BadFile{"InvalidUtf8", "{\"a\": \"\xC3\x28\"}"},
                      BadFile{"TrailingText", R"({"a": 1} {"b": 2})"},
                      BadFile{"LargerThanTheCap",
                              "{\"a\": 1" + std::string(PrefStore::kMaxFileBytes, ' ') + "}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreFile, ABadFileNeverReplacesOneMovedAsideEarlier) {
    // Numbers 1 and 2 are taken, so the bad file has to become corrupt-3. Renaming without looking
    // for a free number would destroy an earlier copy.
    WriteBytes(dir / "prefs.json.corrupt-1", "first");
    WriteBytes(dir / "prefs.json.corrupt-2", "second");
    WriteBytes(file, "third");

    PrefStore store;
    EXPECT_FALSE(OpenStore(store));
    EXPECT_EQ(ReadBytes(dir / "prefs.json.corrupt-1"), "first");
    EXPECT_EQ(ReadBytes(dir / "prefs.json.corrupt-2"), "second");
    EXPECT_EQ(ReadBytes(dir / "prefs.json.corrupt-3"), "third");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// An empty `file` means that no prefs.json exists when the store opens.
struct LeftoverTemp {
    const char* name;
    std::optional<std::string> file;
    nlohmann::json expected;
};

void PrintTo(const LeftoverTemp& c, std::ostream* os) {
    *os << c.name;
}

class PrefStoreLeftoverTemp : public PrefStoreFile,
                              public ::testing::WithParamInterface<LeftoverTemp> {};

TEST_P(PrefStoreLeftoverTemp, IsIgnoredAndRemoved) {
    if (GetParam().file) WriteBytes(file, *GetParam().file);
    // Both leftovers are cut off inside a key and hold levels, 99 and 98, that appear in no
    // expected result, so a value taken from either would show.
    WriteBytes(dir / "prefs.json.tmp", R"({"CurrentLevel": 99, "Max)");
    WriteBytes(dir / "prefs.json.tmp-4242-7", R"({"CurrentLevel": 98, "Max)");

    PrefStore store;
    EXPECT_TRUE(OpenStore(store));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(store.ToJson(), GetParam().expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp-4242-7"));

    store.SetInt("MaxLevel", 4);
    store.SaveIfDirty();
    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetInt("MaxLevel"), 4);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json"});
}

// The second case has leftovers but no prefs.json: the store must start empty and not recover from
// them. The nested braces form a JSON object because the inner pair starts with a string.
INSTANTIATE_TEST_SUITE_P(Table, PrefStoreLeftoverTemp,
                         ::testing::Values(LeftoverTemp{"BesideAGoodFile", R"({"CurrentLevel": 3})",
                                                        nlohmann::json{{"CurrentLevel", 3}}},
                                           LeftoverTemp{"WithoutAFile", std::nullopt,
                                                        nlohmann::json::object()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OddValueFile {
    const char* name;
    std::string bytes;
    nlohmann::json kept;
    std::vector<std::string> dropped;  // the keys, in the file's order
};

void PrintTo(const OddValueFile& c, std::ostream* os) {
    *os << c.name;
}

class PrefStoreOddValue : public PrefStoreFile,
                          public ::testing::WithParamInterface<OddValueFile> {};

// One value of a type the store does not hold costs that value only: the rest is kept and used,
// the file as it was is kept beside once, and the next save writes the file without it.
TEST_P(PrefStoreOddValue, IsDroppedAndEveryOtherValueKept) {
    const OddValueFile& c = GetParam();
    // `bytes` parses as JSON, unlike most of the bad-file table, so the file is copied aside and
    // also stays in place until a save.
    WriteBytes(file, c.bytes);
    const auto aside = dir / "prefs.json.corrupt-1";

    PrefStore store;
    EXPECT_FALSE(OpenStore(store));
    EXPECT_EQ(store.ToJson(), c.kept);
    ASSERT_EQ(log.size(), c.dropped.size());
    // Line i must quote the key dropped[i]. The order is that of the sorted keys: in the 32-bit
    // case "MaxLevel" comes first although it stands fourth in the text, because capitals sort
    // before small letters.
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_NE(log[i].find("\"" + c.dropped[i] + "\""), std::string::npos) << log[i];
        EXPECT_NE(log[i].find(aside.string()), std::string::npos) << log[i];
    }
    EXPECT_EQ(ReadBytes(aside), c.bytes);
    EXPECT_EQ(ReadBytes(file), c.bytes) << "nothing replaces the file before the first save";

    // Nothing was set, so this write happens only because dropping a value left the store dirty.
    store.SaveIfDirty();
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(file)), c.kept);
    log.clear();
    PrefStore reloaded;
    EXPECT_TRUE(OpenStore(reloaded));
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(reloaded.ToJson(), c.kept);
    // The reload found nothing odd and so made no corrupt-2.
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"prefs.json", "prefs.json.corrupt-1"}));
    EXPECT_EQ(ReadBytes(aside), c.bytes);
}

// The type decides, not the value: 1.0 is dropped although it is a whole number. 2147483648 and
// -2147483649 lie one step outside the int range, while 2147483647 is kept. A file with nothing
// but odd values gives an empty store.
INSTANTIATE_TEST_SUITE_P(
    Table, PrefStoreOddValue,
    ::testing::Values(
        OddValueFile{"Decimal", R"({"MaxLevel": 5, "a": 1.5})", {{"MaxLevel", 5}}, {"a"}},
        OddValueFile{"Boolean",
                     R"({"MaxLevel": true, "CurrentLevel": 5})",
                     {{"CurrentLevel", 5}},
                     {"MaxLevel"}},
        OddValueFile{"Null", R"({"a": null, "s": "x"})", {{"s", "x"}}, {"a"}},
        OddValueFile{"Nested", R"({"a": [1], "b": {"c": 1}, "d": 2})", {{"d", 2}}, {"a", "b"}},
        OddValueFile{"IntegersBeyond32Bits",
                     R"({"above": 2147483648, "below": -2147483649,
                         "huge": 18446744073709551615, "MaxLevel": 99999999999, "top": 2147483647})",
                     {{"top", INT_MAX}},
                     {"MaxLevel", "above", "below", "huge"}},
        OddValueFile{"OnlyOddValues", R"({"a": 1.0})", nlohmann::json::object(), {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreFile, ThousandsOfOddValuesGiveABoundedLog) {
    std::string text = R"({"MaxLevel": 7)";
    for (int i = 0; i < 5000; ++i) text += ", \"k" + std::to_string(i) + "\": true";
    WriteBytes(file, text + "}");
    PrefStore store;
    EXPECT_FALSE(OpenStore(store));
    EXPECT_EQ(store.GetInt("MaxLevel"), 7);
    // 5000 values are dropped but 21 lines logged: 20 lines, then one for the remaining 5000 - 20
    // = 4980.
    ASSERT_EQ(log.size(), 21u);
    EXPECT_NE(log.back().find("4980 more"), std::string::npos) << log.back();
}

TEST_F(PrefStoreFile, AFileJustBelowTheCapIsRead) {
    const std::string head = R"({"MaxLevel": 7})";
    // The padding brings the file to exactly kMaxFileBytes: 15 bytes of JSON and newlines for the
    // rest. The limit itself is therefore accepted.
    WriteBytes(file, head + std::string(PrefStore::kMaxFileBytes - head.size(), '\n'));
    PrefStore store;
    EXPECT_TRUE(OpenStore(store));
    EXPECT_EQ(store.GetInt("MaxLevel"), 7);
}

// A FIFO or a device in place of the file is neither waited on nor read without end, and never
// replaced: the store keeps to memory.
TEST_F(PrefStoreFile, AFifoOrADeviceInPlaceOfTheFileIsLeftAlone) {
    for (const char* kind : {"fifo", "device"}) {
        SCOPED_TRACE(kind);
        // Does nothing on the first pass and clears the FIFO on the second; mkfifo and
        // create_symlink both fail if the name is taken.
        std::filesystem::remove(file);
        if (std::string(kind) == "fifo") {
            // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero
            // never reaches an end, so a store that simply read the path would hang the test.
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", file);
        }
        log.clear();
        PrefStore store;
        EXPECT_FALSE(OpenStore(store));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("not a regular file"), std::string::npos) << log[0];
        store.SetInt("MaxLevel", 3);
        store.SaveDurable();
        EXPECT_EQ(store.saveCount(), 0);
        EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json"});
    }
}

// A store opened while another copy writes the folder reads the file and changes nothing there:
// not the file, not its odd values, not a temp file being written, not a file it cannot read.
TEST_F(PrefStoreFile, AReadOnlyStoreReadsAndNeverWrites) {
    const std::string bytes = R"({"MaxLevel": 5, "odd": true})";
    WriteBytes(file, bytes);
    WriteBytes(dir / "prefs.json.tmp-4242-0", "another copy's save");
    const auto before = dir.Names();
    PrefStore store;
    // False because of the odd boolean, yet MaxLevel is loaded. A set changes the value in memory,
    // and neither kind of save carries it to disk.
    EXPECT_FALSE(store.Open(
        file, [this](const std::string& l) { log.push_back(l); }, PrefStore::Access::ReadOnly));
    EXPECT_EQ(store.GetInt("MaxLevel"), 5);
    store.SetInt("MaxLevel", 6);
    store.SaveIfDirty();
    store.SaveDurable();
    EXPECT_EQ(store.GetInt("MaxLevel"), 6);
    EXPECT_EQ(store.saveCount(), 0);
    // Equal names mean that no corrupt-1 copy was made and the other copy's temp file was not
    // cleaned up, both of which a writable store does.
    EXPECT_EQ(dir.Names(), before);
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(ReadBytes(dir / "prefs.json.tmp-4242-0"), "another copy's save");

    WriteBytes(file, "not json");
    PrefStore other;
    // Passes an empty log function, so even a failed load must cope without one.
    EXPECT_FALSE(other.Open(file, {}, PrefStore::Access::ReadOnly));
    EXPECT_EQ(dir.Names(), before);
    EXPECT_EQ(ReadBytes(file), "not json");
}

}  // namespace
}  // namespace pr
