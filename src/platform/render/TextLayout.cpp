/*
 * Breaks UTF-8 text into measured lines and places them in a box. Build cuts at newlines and
 * passes each paragraph to WrapParagraph, which fills lines greedily and sends a word too wide on
 * its own to SplitWord. LineOrigin then aligns the block vertically as a whole and each line
 * horizontally by its own width.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace pr {

namespace {

// Skips continuation bytes (10xxxxxx) so a cut never falls inside a character: from the start of a
// two-byte "é" it returns 2.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Splits a word that is too wide on its own into pieces that fit (at least one character each).
void SplitWord(const Font& font, std::string_view word, int maxWidth,
               std::vector<TextLayout::Line>& out) {
    std::size_t start = 0;
    while (start < word.size()) {
        // Taking one character before measuring guarantees progress even when that character is
        // wider than the limit.
        std::size_t end = NextCodePoint(word, start);
        while (end < word.size()) {
            std::size_t next = NextCodePoint(word, end);
            if (font.MeasureWidth(word.substr(start, next - start)) > maxWidth) break;
            end = next;
        }
        std::string piece(word.substr(start, end - start));
        out.push_back({piece, font.MeasureWidth(piece)});
        start = end;
    }
}

void WrapParagraph(const Font& font, std::string_view para, int maxWidth,
                   std::vector<TextLayout::Line>& out) {
    std::string current;
    // Tells "no word yet" from an empty first word, which keeps leading spaces.
    bool any = false;
    std::size_t pos = 0;
    // With <= an empty paragraph still runs once and yields an empty line.
    while (pos <= para.size()) {
        std::size_t space = std::min(para.find(' ', pos), para.size());
        std::string_view word = para.substr(pos, space - pos);
        pos = space + 1;
        std::string candidate = any ? current + " " + std::string(word) : std::string(word);
        if (!any || font.MeasureWidth(candidate) <= maxWidth) {
            current = std::move(candidate);
            any = true;
        } else {
            out.push_back({current, font.MeasureWidth(current)});
            current = std::string(word);
        }
        if (font.MeasureWidth(current) > maxWidth && current.find(' ') == std::string::npos) {
            SplitWord(font, current, maxWidth, out);
            // The last piece is taken back as the open line so following words can join it: at
            // four equal-width characters, "abcdefghi j" becomes "abcd", "efgh", "i j".
            current = out.back().text;
            out.pop_back();
        }
    }
    out.push_back({current, font.MeasureWidth(current)});
}

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::string_view utf8, int maxWidth,
                             float lineSpacing) {
    TextLayout layout;
    std::size_t pos = 0;
    // Empty text gives one empty line and a final newline adds one, so the line count is at least
    // 1 below.
    while (pos <= utf8.size()) {
        std::size_t nl = std::min(utf8.find('\n', pos), utf8.size());
        std::string_view para = utf8.substr(pos, nl - pos);
        if (maxWidth > 0)
            WrapParagraph(font, para, maxWidth, layout.lines);
        else
            layout.lines.push_back({std::string(para), font.MeasureWidth(para)});
        pos = nl + 1;
    }
    for (const auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
    layout.lineStep = font.LineHeight() * lineSpacing;
    const float n = float(layout.lines.size());
    // The last line adds the font's height instead of a full step: three lines with step 50 and
    // height 40 make 140.
    layout.height = int(std::ceil(layout.lineStep * (n - 1) + font.Height()));
    return layout;
}

SDL_FPoint TextLayout::LineOrigin(std::size_t i, const SDL_FRect& box, TextAnchor anchor) const {
    const float hx = HorizontalFraction(anchor), vy = VerticalFraction(anchor);
    // An index past the end is treated as a line of zero width.
    const float w = i < lines.size() ? float(lines[i].width) : 0.0f;
    return {box.x + (box.w - w) * hx, box.y + (box.h - float(height)) * vy + lineStep * float(i)};
}

}  // namespace pr
