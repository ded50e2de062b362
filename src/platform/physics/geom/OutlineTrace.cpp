/*
 * Turns the alpha channel of an image into one closed ring and thins such rings to few points. The
 * tracer thresholds the pixels into a padded grid, scans its two-by-two cells for boundary
 * segments, stores each as a link from one cell edge to another, and then follows the links into
 * rings. The steps must run in that order, since each one reads what the previous one left in the
 * members. SimplifyClosed works on any ring, starting from two far-apart vertices and adding back
 * the one that strays most.
 */
#include "platform/physics/geom/OutlineTrace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <queue>
#include <unordered_map>

namespace pr::geom {

namespace {

// Cell edges: 0 top, 1 right, 2 bottom, 3 left. Corners (bits): 1 top-left, 2 top-right,
// 4 bottom-right, 8 bottom-left. Screen coordinates, y down.
struct CellSegments {
    int count = 0;
    std::array<std::array<int, 2>, 2> seg{};  // from edge, to edge
};

Vec2 EdgeMid(int e) {
    static constexpr Vec2 mids[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    return mids[e];
}

Vec2 CornerPos(int bit) {
    switch (bit) {
        case 1:
            return {0, 0};
        case 2:
            return {1, 0};
        case 4:
            return {1, 1};
        default:
            return {0, 1};
    }
}

// Orients edge pair (a, b) so that `inside` lies on the right of the walk (y down), which
// makes outer contours run clockwise on screen.
std::array<int, 2> Oriented(int a, int b, Vec2 inside) {
    // For corner 1 alone, edges 0 and 3 give p = (0.5, 0), d = (-0.5, 0.5) and right = (-0.5,
    // -0.5). The corner lies at (-0.5, 0) from p, the dot product is 0.25, and the walk goes from
    // the top edge to the left one.
    Vec2 p = EdgeMid(a), d = EdgeMid(b) - p;
    Vec2 right{-d.y, d.x};
    return Vec2::Dot(inside - p, right) > 0 ? std::array<int, 2>{a, b} : std::array<int, 2>{b, a};
}

CellSegments Build(int c, bool centreInside) {
    CellSegments out;
    static constexpr int edgeCorners[4][2] = {{1, 2}, {2, 4}, {4, 8}, {8, 1}};
    std::vector<int> crossing;
    for (int e = 0; e < 4; ++e)
        if (((c & edgeCorners[e][0]) != 0) != ((c & edgeCorners[e][1]) != 0)) crossing.push_back(e);
    // Going round the four corners the state flips an even number of times, so there are 0, 2 or 4
    // crossings. Two crossings mean mixed corners, so k is at least 1 in the division.
    if (crossing.size() == 2) {
        Vec2 centroid{};
        int k = 0;
        for (int bit : {1, 2, 4, 8})
            if (c & bit) centroid += CornerPos(bit), ++k;
        out.seg[0] = Oriented(crossing[0], crossing[1], centroid / static_cast<float>(k));
        out.count = 1;
    } else if (crossing.size() == 4) {
        // Saddle: cut off the two corners that are not joined through the centre.
        bool cutInside = !centreInside;
        // A saddle has two corners of each kind, so idx ends at 2 and fits seg. With c = 5 and the
        // centre inside, corners 2 and 8 are cut off, which leaves 1 and 4 joined.
        int idx = 0;
        for (int bit : {1, 2, 4, 8}) {
            bool in = (c & bit) != 0;
            if (in != cutInside) continue;
            int e0 = -1, e1 = -1;
            for (int e = 0; e < 4; ++e)
                if (edgeCorners[e][0] == bit || edgeCorners[e][1] == bit) (e0 < 0 ? e0 : e1) = e;
            Vec2 corner = CornerPos(bit);
            // Inside is the corner itself, or the centre side of an outside corner's cut.
            Vec2 ref = in ? corner : Vec2{0.5f, 0.5f};
            out.seg[idx++] = Oriented(e0, e1, ref);
        }
        out.count = idx;
    }
    return out;
}

const CellSegments& Table(int c, bool centreInside) {
    // Built once, on first use, for the 16 corner patterns with either centre state; the centre
    // only matters for the saddles 5 and 10.
    static const auto table = [] {
        std::array<std::array<CellSegments, 2>, 16> t{};
        for (int c2 = 0; c2 < 16; ++c2)
            for (int m = 0; m < 2; ++m) t[c2][m] = Build(c2, m == 1);
        return t;
    }();
    return table[c][centreInside ? 1 : 0];
}

class Tracer {
  public:
    // The extra two columns, like the two extra rows in Classify, put a clear border around the
    // image, so shapes that reach its edge still give closed rings.
    Tracer(const AlphaMask& m, uint8_t thr) : mask_(m), thr_(thr), pw_(m.width + 2) {}

    Polygon Run() {
        Classify();
        Scan();
        return Largest();
    }

  private:
    int A(int i, int j) const {  // alpha of padded sample (i, j)
        return (i < 1 || j < 1 || i > mask_.width || j > mask_.height) ? 0
                                                                       : mask_.alpha(i - 1, j - 1);
    }
    // Edge ids: horizontal edge from sample (i, j) to (i+1, j) is even, vertical from (i, j)
    // to (i, j+1) is odd.
    uint32_t EdgeId(int i, int j, int e) const {
        // Neighbouring cells must agree on the id of a shared edge, because that is what joins
        // their segments: the right edge of cell i is the left edge of cell i + 1, and the bottom
        // edge is the top one of the next row.
        switch (e) {
            case 0:
                return static_cast<uint32_t>((j * pw_ + i) * 2);
            case 1:
                return static_cast<uint32_t>((j * pw_ + i + 1) * 2 + 1);
            case 2:
                return static_cast<uint32_t>(((j + 1) * pw_ + i) * 2);
            default:
                return static_cast<uint32_t>((j * pw_ + i) * 2 + 1);
        }
    }
    Vec2 EdgePoint(uint32_t id) const {
        int cell = static_cast<int>(id / 2);
        int i = cell % pw_, j = cell / pw_;
        int i1 = (id & 1) ? i : i + 1, j1 = (id & 1) ? j + 1 : j;
        float a0 = static_cast<float>(A(i, j)), a1 = static_cast<float>(A(i1, j1));
        // Half a step above the threshold lies strictly between passing and failing integer
        // alphas, so a crossing never falls exactly on a sample. With threshold 127 and alphas 100
        // and 200, f = 27.5 / 100 = 0.275.
        float iso = thr_ + 0.5f;
        float f = a1 != a0 ? std::clamp((iso - a0) / (a1 - a0), 0.0f, 1.0f) : 0.5f;
        // Sample (i, j) is the centre of pixel (i-1, j-1).
        return Vec2{i - 0.5f, j - 0.5f} +
               Vec2{static_cast<float>(i1 - i), static_cast<float>(j1 - j)} * f;
    }
    void Classify() {
        const int w = mask_.width, h = mask_.height, stride = mask_.stride;
        const uint8_t thr = thr_;
        in_.assign(static_cast<size_t>(pw_ * (h + 2)), 0);
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = mask_.rgba + static_cast<size_t>(y) * stride;
            uint8_t* dst = in_.data() + static_cast<size_t>((y + 1) * pw_ + 1);
            for (int x = 0; x < w; ++x) {
                uint32_t px;  // whole pixels, so the loop vectorises
                std::memcpy(&px, row + x * 4, 4);
                // Alpha is the fourth byte in memory, which is the top byte of a little-endian
                // word and the lowest of a big-endian one.
                uint32_t alpha = std::endian::native == std::endian::little ? px >> 24 : px & 0xff;
                dst[x] = alpha > thr;
            }
        }
    }
    // Whether cells i..i+7 of a row pair are all clear or all opaque.
    static bool Uniform8(const uint8_t* top, const uint8_t* bot, int i) {
        uint64_t a, b;
        std::memcpy(&a, top + i, 8);
        std::memcpy(&b, bot + i, 8);
        // Eight cells span nine samples per row, so the ninth is compared separately. Flags are 0
        // or 1, hence a uniform run is either all zero bytes or all 0x01 bytes.
        if (a != b || top[i + 8] != top[i] || bot[i + 8] != top[i]) return false;
        return a == 0 || a == 0x0101010101010101ull;
    }
    void Scan() {
        const int w = mask_.width, h = mask_.height;
        for (int j = 0; j <= h; ++j) {
            const uint8_t* top = in_.data() + static_cast<size_t>(j * pw_);
            const uint8_t* bot = top + pw_;
            for (int i = 0; i <= w; ++i) {
                if (i + 8 <= w && Uniform8(top, bot, i)) {
                    // The loop's own increment adds the eighth cell.
                    i += 7;
                    continue;
                }
                int c = top[i] | top[i + 1] << 1 | bot[i + 1] << 2 | bot[i] << 3;
                if (c == 0 || c == 15) continue;
                AddCell(i, j, c);
            }
        }
    }
    void AddCell(int i, int j, int c) {
        bool centre = false;
        // Alpha at the centre is taken as the mean of the four samples. With threshold 127 the
        // limit is 508: samples 200, 120, 200, 120 sum to 640 and join the opaque corners, while
        // 200, 0, 200, 0 sum to 400 and leave them apart.
        if (c == 5 || c == 10)
            centre = (A(i, j) + A(i + 1, j) + A(i, j + 1) + A(i + 1, j + 1)) > 4 * thr_;
        const CellSegments& cs = Table(c, centre);
        for (int s = 0; s < cs.count; ++s) {
            uint32_t from = EdgeId(i, j, cs.seg[s][0]), to = EdgeId(i, j, cs.seg[s][1]);
            // With the inside kept on the right, one of the two cells sharing a crossed edge ends
            // a segment there and the other starts one, so a key is written once.
            next_[from] = to;
            // Keeps the scan order, so that ring starts, and the winner between equal areas, do
            // not depend on the hash map's iteration order.
            order_.push_back(from);
        }
    }
    Polygon Largest() {
        Polygon best;
        double bestArea = 0;
        std::vector<uint32_t> ids;
        for (uint32_t start : order_) {
            auto it = next_.find(start);
            if (it == next_.end()) continue;
            ids.clear();
            uint32_t cur = start;
            while (it != next_.end()) {
                ids.push_back(cur);
                cur = it->second;
                // Links are consumed as they are walked. The start link is gone after the first
                // step, which ends the walk on return and makes later starts on the same ring
                // skip.
                next_.erase(it);
                it = next_.find(cur);
            }
            if (cur != start || ids.size() < 3) continue;
            Polygon ring;
            ring.reserve(ids.size());
            for (uint32_t id : ids) ring.push_back(EdgePoint(id));
            double a = SignedArea(ring);  // positive for clockwise-on-screen outer rings
            // Holes run the other way and have negative area, so starting from 0 leaves them out.
            if (a > bestArea) bestArea = a, best = std::move(ring);
        }
        return best;
    }

    // Held by reference, so the mask and its pixels must outlive the tracer.
    const AlphaMask& mask_;
    uint8_t thr_;
    int pw_;
    std::vector<uint8_t> in_;
    std::unordered_map<uint32_t, uint32_t> next_;
    std::vector<uint32_t> order_;
};

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    // Clamping measures to the segment and not its infinite line; when a and b coincide, the
    // distance is to that point.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

}  // namespace

Polygon TraceOutline(const AlphaMask& mask, uint8_t threshold) {
    if (!mask.rgba || mask.width <= 0 || mask.height <= 0 || mask.stride < mask.width * 4)
        return {};
    return Tracer(mask, threshold).Run();
}

Polygon SimplifyClosed(const Polygon& ring, int maxPoints, float tolerance) {
    const size_t n = ring.size();
    if (n <= 3) return ring;
    maxPoints = std::max(3, maxPoints);
    // The vertex farthest from ring[0] is the second anchor, splitting the ring into two open
    // chains. If none is farther than zero, the points all coincide and there is no shape.
    size_t far = 0;
    for (size_t i = 1; i < n; ++i)
        if ((ring[i] - ring[0]).SqrLength() > (ring[far] - ring[0]).SqrLength()) far = i;
    if (far == 0) return {};

    struct Span {
        float dist;
        size_t from, to, worst;  // indices along the ring; `to` may exceed n (wraps)
        // Makes the priority queue deliver the span with the largest deviation first.
        bool operator<(const Span& o) const { return dist < o.dist; }
    };
    auto makeSpan = [&](size_t from, size_t to) {
        // A span with no vertices between its ends keeps -1 and sinks to the bottom of the queue.
        Span s{-1, from, to, from};
        for (size_t k = from + 1; k < to; ++k) {
            float d = SegmentDistance(ring[k % n], ring[from % n], ring[to % n]);
            if (d > s.dist) s.dist = d, s.worst = k;
        }
        return s;
    };
    std::priority_queue<Span> spans;
    spans.push(makeSpan(0, far));
    spans.push(makeSpan(far, n));
    std::vector<char> keep(n, 0);
    keep[0] = keep[far] = 1;
    size_t kept = 2;
    auto result = [&] {
        Polygon out;
        for (size_t i = 0; i < n; ++i)
            if (keep[i]) out.push_back(ring[i]);
        return out;
    };
    // Call only while the top span has dist > 0: otherwise worst may be an end that is already
    // kept, and kept would count it twice.
    auto refine = [&] {
        Span s = spans.top();
        spans.pop();
        keep[s.worst % n] = 1;
        ++kept;
        spans.push(makeSpan(s.from, s.worst));
        spans.push(makeSpan(s.worst, s.to));
    };
    // A third vertex is taken even when within tolerance, since two points enclose nothing. For a
    // square with corners 0 to 3, far is 2 and both other corners stray equally; a budget of 3
    // adds just one of them.
    while (!spans.empty() && spans.top().dist > 0 &&
           (kept < 3 || (kept < static_cast<size_t>(maxPoints) && spans.top().dist > tolerance)))
        refine();
    // Going past the budget only to undo a self-crossing keeps later cuts well defined.
    Polygon out = result();
    // Each pass restores one vertex, so this ends at the latest when no dropped vertex lies off
    // its span's chord.
    while (!IsSimple(out) && !spans.empty() && spans.top().dist > 0) {
        refine();
        out = result();
    }
    return out;
}

}  // namespace pr::geom
