/*
 * Builds the missing number conversions on the C library's snprintf, strtof and strtod, adding the
 * checks that bring their looser behaviour to the standard's contracts.
 */
#include "platform/web/compat/WebCompat.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace std {

to_chars_result to_chars(char* first, char* last, float value) {
    char text[64];
    int n = 0;
    // Nine significant digits identify any float, so the loop ends with an exact text; 0.1f
    // already stops at one digit. NaN equals nothing, hence its own test.
    for (int digits = 1; digits <= 9; ++digits) {
        n = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value || std::isnan(value)) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(n));
    return {first + n, errc()};
}

from_chars_result from_chars(const char* first, const char* last, double& value) {
    // strtod needs a terminated string, which the range need not be.
    const std::string text(first, last);
    const char* s = text.c_str();
    const char* digits = s + (*s == '-' ? 1 : 0);
    const bool refused = text.empty() || *s == '+' ||
                         std::isspace(static_cast<unsigned char>(*s)) ||
                         (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) ||
                         std::isspace(static_cast<unsigned char>(*digits)) || *digits == '+';
    if (refused) return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s, &end);
    if (end == s) return {first, errc::invalid_argument};
    const char* stop = first + (end - s);
    // ERANGE can also come with a usable subnormal result, so only overflow and a result of zero
    // are refused; value then stays untouched.
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return {stop, errc::result_out_of_range};
    value = v;
    return {stop, errc()};
}

std::string to_string(__int128 value) {
    const bool negative = value < 0;
    // Negating the lowest value directly would overflow, so it is moved up by one first and the
    // one is added back unsigned.
    unsigned __int128 magnitude = negative ? static_cast<unsigned __int128>(-(value + 1)) + 1
                                           : static_cast<unsigned __int128>(value);
    std::string out;
    do {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + out : out;
}

}  // namespace std
