#pragma once
#include <charconv>
#include <string_view>

namespace pr {

// Reads `text` as a whole number in [lo, hi], written in decimal digits and nothing else: no
// sign, no blank, no point, and no more than N holds. False (and `out` untouched) for any other
// text. The command line, the tools' options and the developer level jump read numbers by it.
template <class N>
bool ParseWholeNumber(std::string_view text, N& out, N lo, N hi) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    N v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace pr
