#pragma once
// Compares two pictures with a per-channel tolerance, for tests and tools that check renders.
#include <cstddef>
#include <string>

#include "platform/render/RgbaImage.h"

namespace pr {

struct ImageCompare {
    bool sameSize = false;
    std::size_t differingPixels = 0;  // pixels with any channel off by more than the tolerance
    double differingFraction = 1.0;
    int maxChannelDelta = 0;

    static ImageCompare Run(const RgbaImage& a, const RgbaImage& b, int tolerance);

    // True when the sizes match and at most `maxFraction` of the pixels differ; otherwise
    // `why` (if given) says what was found.
    static bool Match(const RgbaImage& a, const RgbaImage& b, int tolerance, double maxFraction,
                      std::string* why = nullptr);
};

}  // namespace pr
