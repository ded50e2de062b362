#include "platform/store/PrefStore.h"

#include <sys/stat.h>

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

class PrefStoreFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }

    // Opens `store` on prefs.json, collecting its log lines.
    bool OpenStore(PrefStore& store) {
        return store.Open(file, [this](const std::string& line) { log.push_back(line); });
    }

    ino_t Inode() const {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    StoreTestDir dir;
    std::filesystem::path file = dir / "prefs.json";
    std::vector<std::string> log;
};

TEST_F(PrefStoreFile, ValuesSurviveASaveAndAReload) {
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
        PrefStore store;
        ASSERT_TRUE(OpenStore(store));
        for (const auto& [key, value] : values) {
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
    EXPECT_EQ(reloaded.ToJson().size(), values.size());
    EXPECT_EQ(reloaded.ToJson()["max"], INT_MAX);
    EXPECT_EQ(reloaded.ToJson()["last_day_play"], "12/23/2024 2:08:00 PM");
}

TEST_F(PrefStoreFile, ReadsGiveTheDefaultForAbsentKeysAndForTheOtherType) {
    PrefStore store;
    store.SetInt("count_login", 3);
    store.SetString("last_day_play", "yesterday");

    EXPECT_EQ(store.GetInt("CurrentLevel", 1), 1);
    EXPECT_EQ(store.GetInt("CurrentLevel"), 0);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.Get("missing"), std::nullopt);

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
    store.SetString("name", "x\xC3\x28\xFF");
    const std::string before = store.GetString("name");
    EXPECT_EQ(before, "x\xEF\xBF\xBD(\xEF\xBF\xBD");
    EXPECT_NO_THROW(store.ToJson().dump());
    store.SaveIfDirty();

    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetString("name"), before);
}

TEST_F(PrefStoreFile, WritesOnlyWhenSomethingChanged) {
    PrefStore store;
    ASSERT_TRUE(OpenStore(store));
    store.SaveIfDirty();
    store.SaveDurable();
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a fresh install writes nothing until a set";

    store.SetInt("MusicMute", 1);
    EXPECT_TRUE(store.dirty());
    store.SaveIfDirty();
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.saveCount(), 1);
    const ino_t written = Inode();
    ASSERT_NE(written, 0u);

    store.SaveIfDirty();
    store.SetInt("MusicMute", 1);  // same value
    EXPECT_FALSE(store.dirty());
    store.SaveIfDirty();
    store.SaveDurable();
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_EQ(Inode(), written) << "every write renames a new file into place";

    store.SetInt("MusicMute", 0);
    store.SaveDurable();
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_NE(Inode(), written);

    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetInt("MusicMute", 7), 0);
}

TEST_F(PrefStoreFile, ValuesSetBeforeOpenAreKeptOverTheLoadedOnes) {
    WriteBytes(file, R"({"a": 1, "b": 2})");
    PrefStore store;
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
    std::filesystem::path temp = file;
    temp += ".tmp";
    std::filesystem::create_directory(temp);  // blocks the temp file

    store.SetInt("MaxLevel", 9);
    store.SaveIfDirty();
    store.SaveIfDirty();
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_TRUE(store.dirty());
    ASSERT_EQ(log.size(), 1u) << "a failure is reported once, not every frame";
    EXPECT_NE(log[0].find(temp.string()), std::string::npos) << log[0];

    std::filesystem::remove(temp);
    store.SaveIfDirty();
    EXPECT_EQ(store.saveCount(), 1);
    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetInt("MaxLevel"), 9);
}

TEST_F(PrefStoreFile, AFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
    std::filesystem::create_directory(file);
    WriteBytes(file / "inside", "keep");
    PrefStore store;
    EXPECT_FALSE(OpenStore(store));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];

    store.SetInt("a", 1);
    store.SaveIfDirty();
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_EQ(ReadBytes(file / "inside"), "keep");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json"});
}

struct BadFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

std::string Truncated() {
    PrefMap values;
    for (int i = 0; i < 20; ++i) values.emplace("key" + std::to_string(i), i * 1000);
    const std::string full = EncodePrefs(values);
    return full.substr(0, full.size() / 2);
}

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
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json.corrupt-1"});
    EXPECT_EQ(ReadBytes(aside), bytes);
    EXPECT_EQ(store.ToJson(), nlohmann::json::object());
    EXPECT_FALSE(store.HasKey("a"));

    store.SetInt("CurrentLevel", 4);
    store.SaveIfDirty();
    log.clear();
    PrefStore reloaded;
    EXPECT_TRUE(OpenStore(reloaded));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(reloaded.GetInt("CurrentLevel"), 4);
    EXPECT_EQ(ReadBytes(aside), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrefStoreBadFile,
    ::testing::Values(
        BadFile{"CorruptJson", R"({"a": 1,, "b": 2})"}, BadFile{"Truncated", Truncated()},
        BadFile{"Empty", ""}, BadFile{"OnlyWhitespace", " \n\t"},
        BadFile{"Garbage", std::string("\0\x01\xff\xfe PK", 7)},
        BadFile{"TopLevelArray", R"([{"a": 1}])"}, BadFile{"TopLevelNumber", "42"},
        BadFile{"TopLevelString", R"("a")"}, BadFile{"TopLevelNull", "null"},
        BadFile{"FloatValue", R"({"ok": 1, "a": 1.5})"}, BadFile{"BoolValue", R"({"a": true})"},
        BadFile{"NullValue", R"({"a": null})"}, BadFile{"ArrayValue", R"({"a": [1]})"},
        BadFile{"ObjectValue", R"({"a": {"b": 1}})"},
        BadFile{"IntAboveRange", R"({"a": 2147483648})"},
        BadFile{"IntBelowRange", R"({"a": -2147483649})"},
        BadFile{"HugeUnsigned", R"({"a": 18446744073709551615})"},
        BadFile{"InvalidUtf8", "{\"a\": \"\xC3\x28\"}"},
        BadFile{"TrailingText", R"({"a": 1} {"b": 2})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreFile, ABadFileNeverReplacesOneMovedAsideEarlier) {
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
    WriteBytes(dir / "prefs.json.tmp", R"({"CurrentLevel": 99, "Max)");

    PrefStore store;
    EXPECT_TRUE(OpenStore(store));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(store.ToJson(), GetParam().expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));

    store.SetInt("MaxLevel", 4);
    store.SaveIfDirty();
    PrefStore reloaded;
    ASSERT_TRUE(OpenStore(reloaded));
    EXPECT_EQ(reloaded.GetInt("MaxLevel"), 4);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.json"});
}

INSTANTIATE_TEST_SUITE_P(Table, PrefStoreLeftoverTemp,
                         ::testing::Values(LeftoverTemp{"BesideAGoodFile", R"({"CurrentLevel": 3})",
                                                        nlohmann::json{{"CurrentLevel", 3}}},
                                           LeftoverTemp{"WithoutAFile", std::nullopt,
                                                        nlohmann::json::object()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pr
