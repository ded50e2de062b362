// Automation scripts (--script FILE), checked whole before the first frame: an accepted script
// must be one the driver can carry out, so every number it will convert (frame counts, times,
// coordinates) must read as a finite number, and counts must fit the frame counter.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/AutomationScript.h"

namespace {

void Fail(const std::string& what) {
    std::fprintf(stderr, "script fuzz: %s\n", what.c_str());
    std::abort();
}

// The word positions the driver reads as numbers, per command.
std::vector<std::size_t> NumberWords(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    if (c == "frames" || c == "wait") return {1};
    if (c == "wait-until") return {4};
    if ((c == "pointer" || c == "touch") && w[1] != "up") return {2, 3};
    if (c == "drag") return {1, 2, 3, 4, 5};
    return {};
}

void CheckNumber(const pr::ScriptCommand& c, std::size_t i) {
    const std::string& word = c.words[i];
    double v = 0;
    try {
        v = std::stod(word);
    } catch (const std::exception& e) {
        Fail("line " + std::to_string(c.line) + ": accepted \"" + word +
             "\", which the driver cannot read (" + e.what() + ")");
    }
    if (!std::isfinite(v)) Fail("accepted the non-finite number \"" + word + "\"");
    const bool count =
        c.words[0] == "frames" || c.words[0] == "wait" || (c.words[0] == "drag" && i == 5);
    // wait turns seconds into frames of 1/50 s.
    if (count && std::fabs(v) * 50 >= 9.2e18) Fail("accepted the frame count \"" + word + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const pr::ScriptParseResult result = pr::ParseScript(in);
    if (result.error) {
        if (result.error->rfind("line ", 0) != 0)
            Fail("a message without its line: " + *result.error);
        return 0;
    }
    for (const pr::ScriptCommand& c : result.commands) {
        if (c.words.empty() || c.line < 1) Fail("an accepted command without words or line");
        for (std::size_t i : NumberWords(c.words)) CheckNumber(c, i);
    }
    return 0;
}
