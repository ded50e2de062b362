// Included first in every file of the browser build: the parts of the standard library that
// its libc++ lacks and the game uses (floating-point to_chars/from_chars, to_string of the
// 128-bit file-time count). Same contracts as the standard's; the desktop never sees this.
#pragma once
#ifdef __cplusplus
#include <charconv>
#include <string>
#include <system_error>

namespace std {
// The shortest text that reads back as the same float.
to_chars_result to_chars(char* first, char* last, float value);
// A decimal number in the "C" locale, without leading spaces, a plus sign or a hex prefix.
from_chars_result from_chars(const char* first, const char* last, double& value);
std::string to_string(__int128 value);
}  // namespace std
#endif
