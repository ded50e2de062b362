// Inputs the fuzz targets found to break a loader, kept as cases: each must now be refused with
// one message instead of crashing the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/host/AutomationScript.h"
#include "platform/scene/JsonFile.h"

namespace pr::test {
namespace {

struct ScriptCase {
    const char* line;
    bool accepted;
};

// The driver reads numbers with std::stod, which throws on the subnormal range, and turns
// counts into whole frames, which a non-finite or huge value cannot be.
const ScriptCase kScriptNumbers[] = {
    {"pointer down 1e-310 5", false},  // subnormal: std::stod throws out_of_range
    {"drag 0 0 4.9e-324 1 10", false},
    {"wait inf", false},
    {"frames nan", false},
    {"wait 1e300", false},
    {"drag 0 0 1 1 1e300", false},
    {"wait-until //x active true inf", false},
    {"frames 0", true},
    {"pointer down -0 2.2250738585072014e-308", true},  // zero and the smallest normal
    {"wait 3600", true},
    {"drag 0 0 1 1 40 world", true},
};

TEST(FuzzFindings, ScriptNumbersTheDriverCannotUseAreRefused) {
    for (const ScriptCase& c : kScriptNumbers) {
        std::istringstream in(c.line);
        ScriptParseResult result = ParseScript(in);
        EXPECT_EQ(!result.error.has_value(), c.accepted) << c.line;
        if (!c.accepted && result.error) {
            EXPECT_EQ(result.error->rfind("line 1: ", 0), 0u);
        }
    }
}

// nlohmann::json reports a number beyond the double range as out_of_range, not parse_error.
TEST(FuzzFindings, SceneFileWithANumberBeyondDoubleIsRefusedWithAMessage) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("pr-fuzz-finding-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"objects": [{"name": "A", "transform": {"position": [1e400, 0]}}]})";
    std::string error;
    std::optional<nlohmann::json> j;
    EXPECT_NO_THROW(j = ReadJsonFile(file, error));
    EXPECT_FALSE(j.has_value());
    EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace pr::test
