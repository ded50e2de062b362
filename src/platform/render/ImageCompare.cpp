/*
 * Compares two RGBA pictures pixel by pixel: Run gathers the figures, and Match turns them into a
 * verdict with a reason. Sizes are compared before any pixel is read, because one index walks both
 * buffers.
 */
#include "platform/render/ImageCompare.h"

#include <algorithm>
#include <cstdlib>

namespace pr {

ImageCompare ImageCompare::Run(const RgbaImage& a, const RgbaImage& b, int tolerance) {
    ImageCompare r;
    r.sameSize = a.width == b.width && a.height == b.height;
    if (!r.sameSize || a.empty()) {
        // Two empty pictures of equal size count as identical. Leaving here also avoids dividing
        // by zero pixels below.
        r.differingFraction = r.sameSize ? 0.0 : 1.0;
        return r;
    }
    const std::size_t n = std::size_t(a.width) * a.height;
    for (std::size_t i = 0; i < n; ++i) {
        // A pixel is judged by its worst channel, alpha included. With tolerance 2, differences of
        // 2, 0, 1, 0 pass, while 3, 3, 0, 0 count as one differing pixel.
        int worst = 0;
        for (int c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
        r.maxChannelDelta = std::max(r.maxChannelDelta, worst);
        if (worst > tolerance) ++r.differingPixels;
    }
    r.differingFraction = double(r.differingPixels) / double(n);
    return r;
}

bool ImageCompare::Match(const RgbaImage& a, const RgbaImage& b, int tolerance, double maxFraction,
                         std::string* why) {
    ImageCompare r = Run(a, b, tolerance);
    if (!r.sameSize) {
        if (why)
            *why = "sizes differ: " + std::to_string(a.width) + "x" + std::to_string(a.height) +
                   " vs " + std::to_string(b.width) + "x" + std::to_string(b.height);
        return false;
    }
    // The limit is inclusive: 1 differing pixel of 4 passes at maxFraction 0.25.
    if (r.differingFraction > maxFraction) {
        if (why)
            *why = std::to_string(r.differingPixels) + " pixels (" +
                   std::to_string(r.differingFraction * 100.0) + "%) differ by more than " +
                   std::to_string(tolerance) + "; largest channel difference " +
                   std::to_string(r.maxChannelDelta);
        return false;
    }
    return true;
}

}  // namespace pr
