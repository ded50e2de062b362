#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pr {

// A stored preference: a 32-bit integer or a text.
using PrefValue = std::variant<int, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The file form is one flat JSON object: integers as JSON integers, texts as JSON strings.
// Bytes that are not valid UTF-8 are written as U+FFFD, so encoding never fails.
std::string EncodePrefs(const PrefMap& values);

// `text` with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// What a preference file held: every value the store can hold, and for each other value (a
// decimal, a boolean, null, a nested value, an integer outside 32 bits) one line naming its key
// and what it held, in the file's key order.
struct DecodedPrefs {
    PrefMap values;
    std::vector<std::string> dropped;
};

// Reads one JSON object. A file that is not JSON at all, or not an object, yields nothing and
// `why`; inside an object each value is kept or dropped on its own.
std::optional<DecodedPrefs> DecodePrefs(std::string_view text, std::string& why);

}  // namespace pr
