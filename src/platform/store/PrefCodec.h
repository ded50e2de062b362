#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pr {

// A stored preference: a 32-bit integer or a text.
using PrefValue = std::variant<int, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The file form is one flat JSON object: integers as JSON integers, texts as JSON strings.
// Bytes that are not valid UTF-8 are written as U+FFFD, so encoding never fails.
std::string EncodePrefs(const PrefMap& values);

// `text` with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// Accepts only the shape EncodePrefs writes; anything else (bad JSON, another top-level type,
// floats, booleans, nulls, nested values, integers outside 32 bits) yields nothing and `why`.
std::optional<PrefMap> DecodePrefs(std::string_view text, std::string& why);

}  // namespace pr
