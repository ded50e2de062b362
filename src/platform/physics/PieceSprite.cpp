#include "platform/physics/PieceSprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace pr {

namespace {

// Integer pixel box [x0, x1) x [y0, y1).
struct PixelBox {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Marks the columns of pixel row `row` that the polygon (in pixel units, y down) covers
// at all: those its boundary passes through, and those its inside spans at the row centre.
void CoverRow(const std::vector<Vec2>& poly, int row, const PixelBox& box,
              std::vector<uint8_t>& mark, std::vector<float>& xs) {
    std::fill(mark.begin(), mark.end(), 0);
    auto markSpan = [&](float xa, float xb) {
        const int c0 = std::max(static_cast<int>(std::floor(xa)), box.x0);
        const int c1 = std::min(static_cast<int>(std::ceil(xb)), box.x1);
        if (c1 > c0) std::memset(mark.data() + (c0 - box.x0), 1, static_cast<size_t>(c1 - c0));
    };
    const float top = static_cast<float>(row), bottom = top + 1, mid = top + 0.5f;
    xs.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % n];
        if ((p.y <= mid) != (q.y <= mid))
            xs.push_back(p.x + (mid - p.y) * (q.x - p.x) / (q.y - p.y));
        const float lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
        if (hi <= top || lo >= bottom) continue;
        if (p.y == q.y) {
            markSpan(std::min(p.x, q.x), std::max(p.x, q.x));
            continue;
        }
        const float t0 = std::clamp((top - p.y) / (q.y - p.y), 0.0f, 1.0f);
        const float t1 = std::clamp((bottom - p.y) / (q.y - p.y), 0.0f, 1.0f);
        const float xa = p.x + t0 * (q.x - p.x), xb = p.x + t1 * (q.x - p.x);
        markSpan(std::min(xa, xb), std::max(xa, xb));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) markSpan(xs[k], xs[k + 1]);
}

}  // namespace

std::shared_ptr<Sprite> MakePieceSprite(const Sprite& source, const geom::SlicePiece& piece) {
    const Texture* src = source.texture().get();
    if (!src || piece.uvs.size() < 3) return nullptr;
    const float tw = static_cast<float>(src->width()), th = static_cast<float>(src->height());
    std::vector<Vec2> poly;
    poly.reserve(piece.uvs.size());
    for (Vec2 uv : piece.uvs) poly.push_back({uv.x * tw, uv.y * th});
    const geom::Bounds2 extent = geom::BoundsOf(poly);
    const SDL_Rect r = source.rect();
    PixelBox box{
        std::max(static_cast<int>(std::floor(extent.min.x)), std::max(r.x, 0)),
        std::max(static_cast<int>(std::floor(extent.min.y)), std::max(r.y, 0)),
        std::min(static_cast<int>(std::ceil(extent.max.x)), std::min(r.x + r.w, src->width())),
        std::min(static_cast<int>(std::ceil(extent.max.y)), std::min(r.y + r.h, src->height()))};
    if (box.width() <= 0 || box.height() <= 0) return nullptr;

    // Whether the piece's x runs against the texture's columns, and its y (up) along the
    // rows (down): a mirrored picture is copied mirrored, so the piece needs no flip.
    const bool mirrorX = piece.uvMap.axisX.x<0, mirrorY = piece.uvMap.axisY.y> 0;
    auto tex = std::make_shared<Texture>(box.width(), box.height());
    std::vector<uint8_t> mark(static_cast<size_t>(box.width()));
    std::vector<float> xs;
    for (int row = box.y0; row < box.y1; ++row) {
        CoverRow(poly, row, box, mark, xs);
        const uint32_t* in = src->Row(row) + box.x0;
        uint32_t* out = tex->Row(mirrorY ? box.y1 - 1 - row : row - box.y0);
        for (int i = 0; i < box.width(); ++i)
            if (mark[i]) out[mirrorX ? box.width() - 1 - i : i] = in[i];
    }
    tex->MarkAllDirty();

    const Vec2 o{piece.uvMap.origin.x * tw, piece.uvMap.origin.y * th};
    const float ox = mirrorX ? box.x1 - o.x : o.x - box.x0;
    const float oy = mirrorY ? box.y1 - o.y : o.y - box.y0;  // from the top
    const SDL_FPoint pivot{ox / box.width(), 1 - oy / box.height()};
    return std::make_shared<Sprite>(std::move(tex), SDL_Rect{0, 0, box.width(), box.height()},
                                    pivot, source.pixelsPerUnit());
}

}  // namespace pr
