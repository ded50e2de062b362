#pragma once
// How a block of text is drawn: face, size in reference pixels, colour, placement, wrapping.
#include <string>

#include "platform/render/Color32.h"
#include "platform/render/TextAnchor.h"

namespace pr {

struct TextStyle {
    std::string fontPath;  // empty = DejaVu Sans
    bool bold = false;
    int size = 40;
    Color32 color = Color32::Black();
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;          // break lines to fit the box width
    float lineSpacing = 1.0f;  // multiple of the font's line height
    // Best fit (TextFit): shrink from `size` to fit the box in at most `maxLines` lines (0:
    // any), wrapping further only below `minSize` (0: half of size); lines are balanced.
    bool bestFit = false;
    int minSize = 0;
    int maxLines = 0;
};

}  // namespace pr
