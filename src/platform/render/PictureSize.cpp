/*
 * Works out a picture's size from the bytes or text at its head. ReadHead fills a buffer the
 * caller owns; PngSize reads two fixed header fields from such bytes, while SvgDeclaredSize cuts
 * out the svg start tag, picks attributes from it and converts them to numbers. The tag and
 * attribute helpers return views into the given text, so it must stay alive and unchanged while
 * they are used. Input that does not parse yields nothing instead of a guess.
 */
#include "platform/render/PictureSize.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pr {

namespace {

// The caller must make sure that four bytes exist at `at`. The cast stops bytes of 0x80 and above
// from being sign-extended over the higher ones; 00 00 01 00 gives 256.
std::uint32_t BigEndian32(std::string_view s, size_t at) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The attributes of the first <svg ...> start tag outside comments, as written.
std::optional<std::string_view> SvgStartTag(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 4, "<!--") == 0) {
            const size_t end = text.find("-->", i + 4);
            if (end == std::string_view::npos) return std::nullopt;
            // Leaves i on the comment's closing '>', and the loop's own step moves past it.
            i = end + 2;
            continue;
        }
        if (text.compare(i, 4, "<svg") != 0 || i + 4 >= text.size()) continue;
        const char after = text[i + 4];
        // Rejects longer element names that merely begin with "svg".
        if (!IsSpace(after) && after != '>' && after != '/') continue;
        // Tracks the open quote, so a '>' inside an attribute value does not end the tag.
        char quote = 0;
        for (size_t j = i + 4; j < text.size(); ++j) {
            const char c = text[j];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return text.substr(i + 4, j - i - 4);
            }
        }
        // The text ended inside the tag, as happens when the head was cut too short.
        return std::nullopt;
    }
    return std::nullopt;
}

// The value of attribute `name` in a start tag, without its quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
        const size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
        const std::string_view attr = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // A name without a value is skipped, and i already stands at the next name.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const char quote = tag[i++];
        const size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        // Whole names are compared and quoted values are jumped over, so "stroke-width" or a value
        // containing "width" does not match "width".
        if (attr == name) return tag.substr(i, end - i);
        i = end + 1;
    }
    return std::nullopt;
}

// A length in pixels: a number with no unit, px, pt, pc, in, cm or mm. Nothing for other units
// (percentages, font-relative ones), which leave the size to the viewBox.
std::optional<double> Length(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    double v = 0;
    // Parsing ignores the locale and stops at the first character that is not part of the number;
    // the rest is the unit. "12pt" gives 16 and "2.54cm" gives 96.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    const std::string_view unit(end, static_cast<size_t>(s.data() + s.size() - end));
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96.0 / 72.0;
    if (unit == "pc") return v * 16.0;
    if (unit == "in") return v * 96.0;
    if (unit == "cm") return v * 96.0 / 2.54;
    if (unit == "mm") return v * 96.0 / 25.4;
    return std::nullopt;
}

// The width and height of a viewBox "min-x min-y width height".
std::optional<std::pair<double, double>> ViewBoxSize(std::string_view s) {
    std::vector<double> numbers;
    size_t i = 0;
    // Stops after the fourth number and ignores what follows: "0,0,24 32" gives 24 and 32.
    while (i < s.size() && numbers.size() < 4) {
        while (i < s.size() && (IsSpace(s[i]) || s[i] == ',')) ++i;
        double v = 0;
        const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
        if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
        numbers.push_back(v);
        i = static_cast<size_t>(end - s.data());
    }
    if (numbers.size() != 4) return std::nullopt;
    return std::pair{numbers[2], numbers[3]};
}

}  // namespace

std::optional<std::pair<double, double>> PngSize(std::string_view head) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), the chunk's length and type (4 each), then width at 16 and
    // height at 20.
    if (head.size() < 24 || head.substr(0, 8) != kSignature || head.substr(12, 4) != "IHDR")
        return std::nullopt;
    return std::pair{double(BigEndian32(head, 16)), double(BigEndian32(head, 20))};
}

std::optional<std::pair<double, double>> SvgDeclaredSize(std::string_view text) {
    const auto tag = SvgStartTag(text);
    if (!tag) return std::nullopt;
    std::optional<double> w, h;
    if (auto a = Attribute(*tag, "width")) w = Length(*a);
    if (auto a = Attribute(*tag, "height")) h = Length(*a);
    // Each side falls back on its own: width "100%", height "50" and viewBox "0 0 200 100" give
    // 200 by 50.
    if (!w || !h) {
        if (auto a = Attribute(*tag, "viewBox")) {
            if (auto box = ViewBoxSize(*a)) {
                if (!w) w = box->first;
                if (!h) h = box->second;
            }
        }
    }
    // Zero and negative sizes count as undeclared.
    if (!w || !h || !(*w > 0) || !(*h > 0)) return std::nullopt;
    return std::pair{*w, *h};
}

std::string_view ReadHead(const std::filesystem::path& file, std::size_t max, std::string& out) {
    out.assign(max, '\0');
    // O_NONBLOCK keeps the open of a named pipe without a writer from waiting.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    size_t got = 0;
    if (fd >= 0) {
        // One read may return fewer bytes than asked for, so it repeats until max, end of file or
        // an error; bytes already read are kept.
        while (got < max) {
            const ssize_t n = ::read(fd, out.data() + got, max - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    out.resize(got);
    // The returned view points into `out` and is stale once that string changes.
    return out;
}

}  // namespace pr
