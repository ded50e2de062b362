#include "levels/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "levels/LevelPicture.h"
#include "platform/render/Renderer.h"

namespace pr {

namespace fs = std::filesystem;

namespace {

// In reference pixels.
constexpr int kMargin = 18;
constexpr int kTitleHeight = 64;
constexpr int kPad = 4;
constexpr int kGap = 3;
constexpr int kLabelHeight = 30;
constexpr int kLabelSize = 11;
constexpr int kTitleSize = 26;

const Color32 kPaper{246, 242, 234, 255};
const Color32 kCard{255, 255, 255, 255};
const Color32 kInk{40, 36, 58, 255};
const Color32 kFail{214, 48, 64, 255};
const Color32 kEmpty{224, 220, 214, 255};

int Px(float referencePixels, float scale) {
    return static_cast<int>(std::floor(referencePixels * scale));
}

// A sheet rectangle in reference pixels, a quarter pixel in: scaled back by the renderer, its
// edges then fall between pixel centres however the float division rounds, and a thumbnail
// keeps its columns and rows instead of moving by one.
SDL_FRect ToReference(const SDL_Rect& r, float scale) {
    return {r.x / scale, r.y / scale, r.w / scale, r.h / scale};
}

// One line of DejaVu Sans, never wrapped.
TextStyle Style(int size, Color32 color, TextAnchor anchor, bool bold) {
    TextStyle style;
    style.bold = bold;
    style.size = size;
    style.color = color;
    style.anchor = anchor;
    style.wrap = false;
    return style;
}

bool Fits(const RgbaImage& img, const SDL_Rect& at) {
    return !img.empty() && img.width == at.w && img.height == at.h;
}

// A picture of the wrong size or none: a grey box that says so. A fitting one is copied into
// the sheet after drawing (CopyPicture), pixel for pixel.
void DrawMissing(Renderer& r, const RgbaImage& img, const SDL_Rect& at, float scale,
                 const char* missing) {
    if (Fits(img, at)) return;
    const SDL_FRect box = ToReference(at, scale);
    r.DrawRect(box, kEmpty);
    const TextStyle style = Style(kLabelSize, kFail, TextAnchor::MiddleCenter, true);
    r.DrawText(style, missing, box);
}

// Drawn through the renderer a thumbnail would be resampled wherever the sheet's scale puts
// its corner off a whole pixel; copied, it keeps every pixel.
void CopyPicture(RgbaImage& sheet, const RgbaImage& img, const SDL_Rect& at) {
    if (!Fits(img, at) || at.x < 0 || at.y < 0 || at.x + at.w > sheet.width ||
        at.y + at.h > sheet.height)
        return;
    for (int y = 0; y < at.h; ++y)
        std::copy_n(img.rgba.data() + std::size_t(y) * img.width * 4, std::size_t(at.w) * 4,
                    sheet.rgba.data() + (std::size_t(at.y + y) * sheet.width + at.x) * 4);
}

// The path on two lines, split after its folder.
void DrawLabel(Renderer& r, const std::string& label, const SDL_Rect& at, float scale, bool ok) {
    const SDL_FRect box = ToReference(at, scale);
    TextStyle style = Style(kLabelSize, ok ? kInk : kFail, TextAnchor::UpperCenter, !ok);
    const auto slash = label.find('/');
    const std::string first =
        label.substr(0, slash == std::string::npos ? label.size() : slash + 1);
    const std::string second = slash == std::string::npos ? "" : label.substr(slash + 1);
    while (style.size > 6 && r.MeasureText(style, first, 0).x > box.w - 2) --style.size;
    r.DrawText(style, first, {box.x, box.y, box.w, box.h / 2});
    r.DrawText(style, second, {box.x, box.y + box.h / 2, box.w, box.h / 2});
}

// The title's lines, each in the largest size up to kTitleSize that fits the width.
void DrawTitle(Renderer& r, const std::string& title) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= title.size();) {
        const std::size_t nl = std::min(title.find('\n', from), title.size());
        lines.push_back(title.substr(from, nl - from));
        from = nl + 1;
    }
    const float width = Renderer::kReferenceWidth - 2.0f * kMargin;
    const float lineH = static_cast<float>(kTitleHeight) / lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextStyle style =
            Style(i == 0 ? kTitleSize : kTitleSize * 3 / 4, kInk, TextAnchor::MiddleCenter, i == 0);
        while (style.size > 8 && r.MeasureText(style, lines[i], 0).x > width) --style.size;
        r.DrawText(style, lines[i], {float(kMargin), kMargin + i * lineH, width, lineH});
    }
}

}  // namespace

SDL_Rect ContactSheet::Layout::Cell(std::size_t i) const {
    const int col = static_cast<int>(i % columns), row = static_cast<int>(i / columns);
    return {cell0.x + col * cellStepX, cell0.y + row * cellStepY, cell0.w, cell0.h};
}

SDL_Rect ContactSheet::Layout::Start(std::size_t i) const {
    const SDL_Rect c = Cell(i);
    const int pad = Px(kPad, scale);
    return {c.x + pad, c.y + pad, thumbWidth, thumbHeight};
}

SDL_Rect ContactSheet::Layout::Win(std::size_t i) const {
    SDL_Rect s = Start(i);
    s.x += thumbWidth + Px(kGap, scale);
    return s;
}

SDL_Rect ContactSheet::Layout::Label(std::size_t i) const {
    const SDL_Rect c = Cell(i), s = Start(i);
    return {c.x, s.y + s.h, c.w, c.y + c.h - (s.y + s.h)};
}

ContactSheet::Layout ContactSheet::Plan(std::size_t count, int width) {
    Layout best;
    // A whole multiple of 9 wide, so that the sheet is exactly 9:16 like the canvas: the
    // renderer then scales both ways alike, with no bar, and the thumbnails keep their pixels.
    best.width = (std::max(width, 9) + 8) / 9 * 9;
    best.height = best.width * 16 / 9;
    width = best.width;
    best.scale = static_cast<float>(width) / Renderer::kReferenceWidth;
    const float s = best.scale;
    const int usableW = width - 2 * Px(kMargin, s);
    const int usableH = best.height - 2 * Px(kMargin, s) - Px(kTitleHeight, s);
    const std::size_t n = std::max<std::size_t>(count, 1);
    for (int columns = 1; columns <= static_cast<int>(n); ++columns) {
        const int rows = static_cast<int>((n + columns - 1) / columns);
        const int cellW = usableW / columns, cellH = usableH / rows;
        const int thumbByW = (cellW - 2 * Px(kPad, s) - Px(kGap, s)) / 2;
        const int thumbByH = (cellH - Px(kPad, s) - Px(kLabelHeight, s)) * 9 / 16;
        const int unit = std::min(thumbByW, thumbByH) / 9;  // thumbnails are 9 × 16 units
        if (unit <= 0 || unit * 9 <= best.thumbWidth) continue;
        best.columns = columns;
        best.rows = rows;
        best.thumbWidth = unit * 9;
        best.thumbHeight = unit * 16;
        best.cellStepX = cellW;
        best.cellStepY = cellH;
        const int cardW = 2 * best.thumbWidth + 2 * Px(kPad, s) + Px(kGap, s);
        const int cardH = best.thumbHeight + Px(kPad, s) + Px(kLabelHeight, s);
        best.cell0 = {Px(kMargin, s) + (cellW - cardW) / 2,
                      Px(kMargin, s) + Px(kTitleHeight, s) + (cellH - cardH) / 2, cardW, cardH};
    }
    return best;
}

std::optional<std::string> ContactSheet::Write(const std::vector<Cell>& cells, const Layout& layout,
                                               const std::string& title, const fs::path& file) {
    std::string error;
    auto r = Renderer::CreateOffscreen(layout.width, layout.height, &error);
    if (!r) return error;
    const float s = layout.scale;
    r->BeginFrame(kPaper);
    DrawTitle(*r, title);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const SDL_FRect card = ToReference(layout.Cell(i), s);
        r->DrawRect(card, kCard);
        if (!cells[i].passed) r->DrawRect(card, kFail, false);
        DrawMissing(*r, cells[i].start, layout.Start(i), s, "NOT OPENED");
        DrawMissing(*r, cells[i].win, layout.Win(i), s, "NOT WON");
        DrawLabel(*r, cells[i].label, layout.Label(i), s, cells[i].passed);
    }
    RgbaImage sheet = LevelPicture::ReadOutput(*r);
    r->Present();
    if (sheet.empty()) return "cannot read the drawn sheet back";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CopyPicture(sheet, cells[i].start, layout.Start(i));
        CopyPicture(sheet, cells[i].win, layout.Win(i));
    }
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (!sheet.SavePNG(file, &error)) return "cannot write " + file.string() + ": " + error;
    return std::nullopt;
}

}  // namespace pr
