#include "platform/render/TextFit.h"

#include <algorithm>

namespace pr {

namespace {

bool Fits(const TextLayout& l, const TextFit::Rule& r, int maxLines) {
    return l.width <= r.boxWidth && l.height <= r.boxHeight &&
           (maxLines <= 0 || int(l.lines.size()) <= maxLines);
}

// The narrowest wrap width that keeps the number of lines: widths that give more lines are
// too narrow, and the line count only grows as the width shrinks.
TextFit Balanced(TextFit fit, const TextFit::Measure& measure) {
    const std::size_t lines = fit.layout.lines.size();
    if (fit.wrapWidth <= 0 || lines < 2) return fit;
    int lo = fit.layout.width / int(lines), hi = fit.wrapWidth;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (measure(fit.size, mid).lines.size() <= lines)
            hi = mid;
        else
            lo = mid + 1;
    }
    fit.wrapWidth = hi;
    fit.layout = measure(fit.size, hi);
    return fit;
}

}  // namespace

TextFit TextFit::Choose(const Rule& rule, const Measure& measure) {
    const int wrapAt = rule.wrap ? std::max(1, rule.boxWidth) : 0;
    const int largest = std::max(kSmallest, rule.size);
    const int minSize =
        std::clamp(rule.minSize > 0 ? rule.minSize : largest / 2, kSmallest, largest);
    auto at = [&](int size) { return TextFit{size, wrapAt, measure(size, wrapAt)}; };
    for (int size = largest; size >= minSize; --size)
        if (TextFit f = at(size); Fits(f.layout, rule, rule.wrap ? rule.maxLines : 0))
            return Balanced(std::move(f), measure);
    for (int size = minSize; size > kSmallest; --size)
        if (TextFit f = at(size); Fits(f.layout, rule, 0)) return Balanced(std::move(f), measure);
    return at(kSmallest);
}

}  // namespace pr
