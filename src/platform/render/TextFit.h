#pragma once
// The size and wrap width of a best-fit text block. The size comes down from the style's size
// a pixel at a time until the block fits its box in at most `maxLines` lines (0: any number),
// down to `minSize`; a block that needs more lines even then may wrap further, still shrinking
// until it fits. The lines of a wrapped block are then balanced: the narrowest wrap width that
// keeps their number, so that no line ends up with a lone word when a fairer break exists.
#include <functional>
#include <string_view>

#include "platform/render/TextLayout.h"

namespace pr {

struct TextFit {
    int size = 0;       // chosen size, in the caller's pixels
    int wrapWidth = 0;  // 0: no wrapping
    TextLayout layout;  // the block at that size and width

    struct Rule {
        int size = 40;     // the largest size
        int minSize = 0;   // where more lines than maxLines are allowed; 0: half of size
        int maxLines = 0;  // 0: any number of lines
        bool wrap = true;
        int boxWidth = 0;  // pixels
        int boxHeight = 0;
    };
    // Lays the text out at a size and wrap width (0: none); the caller measures with its font.
    using Measure = std::function<TextLayout(int size, int wrapWidth)>;

    static constexpr int kSmallest = 6;

    static TextFit Choose(const Rule& rule, const Measure& measure);
};

}  // namespace pr
