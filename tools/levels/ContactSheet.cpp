#include "levels/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "levels/LevelPicture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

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

std::unique_ptr<Texture> ToTexture(const RgbaImage& img) {
    auto tex = std::make_unique<Texture>(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) tex->SetPixel(x, y, img.At(x, y));
    return tex;
}

void DrawPicture(Renderer& r, const RgbaImage& img, const SDL_Rect& at, float scale,
                 const char* missing) {
    const SDL_FRect box = ToReference(at, scale);
    if (img.empty() || img.width != at.w || img.height != at.h) {
        r.DrawRect(box, kEmpty);
        const TextStyle style = Style(kLabelSize, kFail, TextAnchor::MiddleCenter, true);
        r.DrawText(style, missing, box);
        return;
    }
    auto tex = ToTexture(img);
    r.DrawQuad(tex.get(), Renderer::kFullUv, Quad::FromRect(box), Color32::White());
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
    best.width = width;
    best.height = width * 16 / 9;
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
        DrawPicture(*r, cells[i].start, layout.Start(i), s, "NOT OPENED");
        DrawPicture(*r, cells[i].win, layout.Win(i), s, "NOT WON");
        DrawLabel(*r, cells[i].label, layout.Label(i), s, cells[i].passed);
    }
    RgbaImage sheet = LevelPicture::ReadOutput(*r);
    r->Present();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (!sheet.SavePNG(file, &error)) return "cannot write " + file.string() + ": " + error;
    return std::nullopt;
}

}  // namespace pr
