#pragma once
#include <charconv>
#include <string>

namespace pr {

// Reads a whole number that is the whole text and lies in [lo, hi]; false (and `out`
// untouched) otherwise. Command-line options use it.
template <class N>
bool ParseWholeNumber(const std::string& s, N& out, N lo, N hi) {
    N v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace pr
