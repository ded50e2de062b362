#pragma once
#include <string>

#include "platform/render/TextAnchor.h"
#include "platform/ui/Graphic.h"

namespace pr {

// A UI text label. font names a TTF under the asset roots or a system font ("DejaVuSans",
// "DejaVuSans-Bold").
class Text : public Graphic {
  public:
    std::string text;
    std::string font = "DejaVuSans-Bold";
    int fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // Best fit: the size comes down from fontSize until the text fits its rect in at most
    // maxLines lines (0: any), wrapping further only below minFontSize (0: half of fontSize);
    // the lines of a fitted text are balanced.
    bool bestFit = false;
    int minFontSize = 0;
    int maxLines = 0;
    // Outline drawn behind the glyphs; width 0 for none.
    Color outlineColor = Color::clear();
    float outlineWidth = 0;

    template <class B>
    static void Reflect(B& t) {
        t.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("bestFit", &Text::bestFit)
            .Field("minFontSize", &Text::minFontSize)
            .Field("maxLines", &Text::maxLines)
            .Field("outlineColor", &Text::outlineColor)
            .Field("outlineWidth", &Text::outlineWidth);
    }
};

}  // namespace pr
