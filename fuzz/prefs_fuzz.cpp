// The preference file (prefs.json) as the store reads it back at start.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/store/PrefCodec.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "prefs fuzz: %s\n", what);
    std::abort();
}

// Whatever the store holds, what it writes must read back as the same values.
void CheckRoundTrip(const pr::PrefMap& values) {
    std::string why;
    const std::string text = pr::EncodePrefs(values);
    const auto back = pr::DecodePrefs(text, why);
    if (!back) Fail(("a written file does not read back: " + why).c_str());
    if (!back->dropped.empty()) Fail("a written file reads back with values dropped");
    if (back->values != values) Fail("a written file reads back different values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto decoded = pr::DecodePrefs(text, why);
    if (decoded) {
        // What is kept writes back and reads back the same; what is dropped says which key.
        CheckRoundTrip(decoded->values);
        for (const auto& line : decoded->dropped)
            if (line.rfind("key \"", 0) != 0) Fail("a dropped value without its key");
    } else if (why.empty()) {
        Fail("a refused file without a reason");
    }

    // The same bytes as stored texts (any bytes a player could type into a field): a key and a
    // text value split at the middle, and an integer from the first bytes.
    const std::string key = pr::ValidUtf8(text.substr(0, size / 2));
    const std::string value = pr::ValidUtf8(text.substr(size / 2));
    int number = 0;
    for (std::size_t i = 0; i < size && i < 4; ++i) number = number << 8 | data[i];
    CheckRoundTrip({{key, value}, {key + "#", number}});
    return 0;
}
