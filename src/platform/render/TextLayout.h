#pragma once
// Lines of a text block measured with one font: explicit newlines, then greedy word wrapping
// within a width (a word wider than the width is split between characters), and where each
// line goes inside a box for a given anchor.
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextAnchor.h"

namespace pr {

struct TextLayout {
    struct Line {
        std::string text;
        int width = 0;
    };
    std::vector<Line> lines;
    int width = 0;       // widest line
    int height = 0;      // all lines, with spacing
    float lineStep = 0;  // distance between line tops

    // maxWidth ≤ 0 disables wrapping.
    static TextLayout Build(const Font& font, std::string_view utf8, int maxWidth,
                            float lineSpacing = 1.0f);
    // Top-left of line `i` inside `box`; the block as a whole is placed by `anchor` and each
    // line is aligned within the box by the anchor's horizontal part.
    SDL_FPoint LineOrigin(std::size_t i, const SDL_FRect& box, TextAnchor anchor) const;
};

}  // namespace pr
