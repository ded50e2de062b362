/*
 * Turns a preference map into JSON text and back. Encoding writes the text by hand and replaces
 * ill-formed bytes on the way, so it needs no error path. Decoding lets the JSON library parse the
 * whole text, then sorts each member into kept values or a line describing what was dropped. Both
 * directions share one UTF-8 check, which also keeps shortened keys in those lines well formed.
 */
#include "platform/store/PrefCodec.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace pr {

namespace {

// Expects an integer value. Unsigned values are compared as unsigned first: 18446744073709551615
// read as a signed 64-bit number would become -1 and pass the range check.
bool FitsInt32(const nlohmann::json& v) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    const auto n = v.get<std::int64_t>();
    return n >= lo && n <= hi;
}

// Called only for values DecodePrefs turned down, so an integer that gets here has already failed
// FitsInt32.
std::string Describe(const nlohmann::json& v) {
    if (v.is_number_integer()) return "an integer outside 32 bits";
    if (v.is_number_float()) return "a non-integer number";
    if (v.is_array()) return "an array";
    if (v.is_object()) return "an object";
    return std::string("a ") + v.type_name();
}

// A key as a JSON string (control characters escaped), cut to a length a log line can carry.
std::string QuotedForLog(const std::string& key) {
    constexpr size_t kMax = 80;
    std::string shown = nlohmann::json(key).dump();
    // The cut can fall inside a multi-byte character, whose remaining bytes ValidUtf8 replaces. It
    // also loses the closing quote, which is added back after the dots.
    if (shown.size() > kMax) shown = ValidUtf8(shown.substr(0, kMax)) + "...\"";
    return shown;
}

// Length of the well-formed UTF-8 sequence at the start of `s` (no overlongs, surrogates or
// code points above U+10FFFF), or 0 if it is not one.
size_t Utf8SequenceLength(std::string_view s) {
    // Reads without a bounds check: the caller must pass a non-empty view, and the size test below
    // comes before any later byte is read.
    const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
        // would be a surrogate. F0 and F4 are narrowed below for overlongs and for the U+10FFFF
        // limit.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < len || byte(1) < lo || byte(1) > hi) return 0;
    for (size_t i = 2; i < len; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return len;
}

bool IsPlain(char c) {
    return c >= 0x20 && c != '"' && c != '\\' && c != 0x7F;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void AppendQuoted(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    while (!s.empty()) {
        size_t run = 0;
        while (run < s.size() && IsPlain(s[run])) ++run;
        out.append(s.data(), run);
        s.remove_prefix(run);
        if (s.empty()) break;
        const auto c = static_cast<unsigned char>(s[0]);
        size_t used = 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x80) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if ((used = Utf8SequenceLength(s)) > 0) {
            out.append(s.data(), used);
        } else {
            out += kReplacement;
            // The failed length check left 0 in used; without this reset nothing would be removed
            // and the loop would never end.
            used = 1;
        }
        s.remove_prefix(used);
    }
    out += '"';
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        size_t run = 0;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) ++run;
        // A run of 0 means the text starts with a non-ASCII byte. Bad bytes are replaced one at a
        // time, so a cut-off E2 82 becomes two U+FFFD.
        if (run == 0) run = Utf8SequenceLength(text);
        if (run > 0) {
            out.append(text.data(), run);
        } else {
            out += kReplacement;
            run = 1;
        }
        text.remove_prefix(run);
    }
    return out;
}

std::string EncodePrefs(const PrefMap& values) {
    std::string out;
    out.reserve(64 + values.size() * 48);
    out += '{';
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        out += separator;
        separator = ",\n";
        out += '\t';
        AppendQuoted(out, key);
        out += ": ";
        if (const int* i = std::get_if<int>(&value)) {
            // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out
            // of room.
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, *i).ptr;
            out.append(digits, end);
        } else {
            AppendQuoted(out, std::get<std::string>(value));
        }
    }
    // An empty map gives "{}" on one line, as no separator has opened a new line.
    out += values.empty() ? "}\n" : "\n}\n";
    return out;
}

std::optional<DecodedPrefs> DecodePrefs(std::string_view text, std::string& why) {
    // With exceptions off, a syntax error comes back as a discarded value, which must be tested
    // before any other use of doc.
    const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        why = text.empty() ? "the file is empty" : "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = std::string("expected a JSON object, found ") + doc.type_name();
        return std::nullopt;
    }
    DecodedPrefs out;
    for (const auto& [key, v] : doc.items()) {
        if (v.is_number_integer() && FitsInt32(v)) {
            out.values.emplace(key, v.get<int>());
        } else if (v.is_string()) {
            out.values.emplace(key, v.get<std::string>());
        } else {
            out.dropped.push_back("key " + QuotedForLog(key) + " holds " + Describe(v));
        }
    }
    return out;
}

}  // namespace pr
