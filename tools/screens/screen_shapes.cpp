// screen-shapes: the game on every screen shape, through the real binary run headless.
//
//   screen-shapes BINARY [--out DIR] [--sheet FILE] [--banner]
//
// For each shape (9:16, 9:19.5 with a notch and a home bar, 9:20, 3:4 and a landscape window)
// it plays the start-up screen into the first level and opens the chapter menu, taking a
// screenshot of each. It fails (exit 1) unless every screenshot has the screen's size, no
// uniform black strip along any edge wider than that edge's safe-area inset, and no band at the
// top or bottom of the menu that only repeats the edge row (its background ran out and was
// stretched). --sheet writes
// the screenshots as one grid (a column per shape: start-up, level, menu); --banner keeps the
// test banner on (without it the banner's dark strip would hide the bottom edge).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/render/RgbaImage.h"
#include "platform/render/ScreenFit.h"

namespace fs = std::filesystem;
using pr::RgbaImage;

namespace {

struct Shape {
    const char* name;
    int width, height;
    pr::SafeInsets insets;
};

const Shape kShapes[] = {
    {"9x16", 1080, 1920, {}},      {"9x19.5", 1080, 2340, {0, 0, 132, 102}},
    {"9x20", 1080, 2400, {}},      {"3x4", 1536, 2048, {}},
    {"landscape", 1920, 1080, {}},
};
const char* kScreens[] = {"start", "level", "menu"};

// Rows (or columns) from one edge inward in which every pixel is black.
int BlackStrip(const RgbaImage& img, bool alongRows, bool fromEnd) {
    const int lines = alongRows ? img.height : img.width;
    const int length = alongRows ? img.width : img.height;
    for (int i = 0; i < lines; ++i) {
        const int line = fromEnd ? lines - 1 - i : i;
        for (int j = 0; j < length; ++j) {
            const pr::Color32 c = alongRows ? img.At(j, line) : img.At(line, j);
            if (c.r > 8 || c.g > 8 || c.b > 8) return i;
        }
    }
    return lines;
}

// Rows from the top or bottom edge inward that repeat one row (every pixel within a small
// tolerance): a background stretched past its picture, a band of one edge colour. The two
// outermost rows are not counted: a picture's own last row may end the band.
int RepeatedRows(const RgbaImage& img, bool fromEnd) {
    constexpr int kSkip = 2;
    const auto line = [&](int i) { return fromEnd ? img.height - 1 - i : i; };
    auto near = [](pr::Color32 a, pr::Color32 b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (int i = kSkip + 1; i < img.height; ++i)
        for (int x = 0; x < img.width; ++x)
            if (!near(img.At(x, line(i)), img.At(x, line(kSkip)))) return i - kSkip;
    return img.height - kSkip;
}

// A band that a stretched background leaves is allowed this many rows beyond the inset: a
// plain strip of a few rows is drawing, more is a picture that ran out.
constexpr int kBandSlack = 48;

// Empty when every edge is drawn beyond its inset (and, with `bands`, no band at the top or
// bottom repeats its edge row); else what is wrong.
std::string CheckEdges(const RgbaImage& img, const Shape& s, bool bands) {
    if (img.width != s.width || img.height != s.height)
        return "is " + std::to_string(img.width) + "x" + std::to_string(img.height);
    const struct {
        const char* edge;
        bool rows, fromEnd;
        float inset;
    } edges[] = {{"top", true, false, s.insets.top},
                 {"bottom", true, true, s.insets.bottom},
                 {"left", false, false, s.insets.left},
                 {"right", false, true, s.insets.right}};
    std::string problems;
    for (const auto& e : edges) {
        const int strip = BlackStrip(img, e.rows, e.fromEnd);
        if (strip > int(e.inset))
            problems += std::string(problems.empty() ? "" : ", ") + "a black strip of " +
                        std::to_string(strip) + " px at the " + e.edge;
        if (!bands || !e.rows) continue;
        const int band = RepeatedRows(img, e.fromEnd);
        if (strip <= int(e.inset) && band > int(e.inset) + kBandSlack)
            problems += std::string(problems.empty() ? "" : ", ") + "a band of " +
                        std::to_string(band) + " px of one edge colour at the " + e.edge;
    }
    return problems;
}

// The check itself must see bars and bands: a letterboxed picture fails, and so does one whose
// last rows repeat its edge; a full one passes.
bool CheckSeesBars() {
    const Shape s{"probe", 40, 200, {}};
    RgbaImage full(40, 200), barred(40, 200), banded(40, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 40; ++x) {
            const pr::Color32 drawn{uint8_t(100 + x), uint8_t(y), 90, 255};
            full.Set(x, y, drawn);
            barred.Set(x, y, y < 10 ? pr::Color32{0, 0, 0, 255} : drawn);
            banded.Set(x, y, y > 120 ? pr::Color32{uint8_t(100 + x), 120, 90, 255} : drawn);
        }
    return CheckEdges(full, s, true).empty() && !CheckEdges(barred, s, false).empty() &&
           !CheckEdges(banded, s, true).empty() && CheckEdges(banded, s, false).empty();
}

bool Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    return bool(out);
}

std::string Quoted(const fs::path& p) {
    std::string q = "'";
    for (char c : p.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the game at one shape; the screenshots land in dir/<screen>.png.
bool Shoot(const std::string& binary, const Shape& s, const fs::path& dir, bool banner) {
    fs::create_directories(dir);
    std::string sim = "{ \"safeArea\": { \"left\": " + std::to_string(s.insets.left) +
                      ", \"right\": " + std::to_string(s.insets.right) +
                      ", \"top\": " + std::to_string(s.insets.top) +
                      ", \"bottom\": " + std::to_string(s.insets.bottom) + " }" +
                      (banner ? "" : ", \"ads\": { \"banner\": { \"fill\": false } }") + " }";
    const std::string script = "frames 15\nscreenshot " + (dir / "start.png").string() +
                               "\nwait-until //parentLevel active true 20\nframes 60\n"
                               "screenshot " +
                               (dir / "level.png").string() +
                               "\nclick //btnMenu\nwait-until //btnTapToStart active true 10\n"
                               "frames 60\nscreenshot " +
                               (dir / "menu.png").string() + "\n";
    if (!Write(dir / "sim.json", sim) || !Write(dir / "shots.script", script)) return false;
    fs::remove_all(dir / "data");
    const std::string cmd = Quoted(binary) + " --headless --size " + std::to_string(s.width) + "x" +
                            std::to_string(s.height) + " --data-dir " + Quoted(dir / "data") +
                            " --sim " + Quoted(dir / "sim.json") + " --script " +
                            Quoted(dir / "shots.script") + " > " + Quoted(dir / "run.log") +
                            " 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Halving steps, then one bilinear step: near a box filter for large reductions.
RgbaImage Shrunk(RgbaImage img, int height) {
    while (img.height / 2 >= height) img = img.Resized(img.width / 2, img.height / 2);
    return img.Resized(img.width * height / img.height, height);
}

void Blit(RgbaImage& into, const RgbaImage& img, int x0, int y0) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) into.Set(x0 + x, y0 + y, img.At(x, y));
}

bool Sheet(const fs::path& out, const fs::path& file) {
    constexpr int kCell = 480, kGap = 24;
    std::vector<std::vector<RgbaImage>> columns;
    int width = kGap;
    for (const Shape& s : kShapes) {
        std::vector<RgbaImage> col;
        for (const char* screen : kScreens) {
            std::string error;
            auto img = RgbaImage::Load(out / s.name / (std::string(screen) + ".png"), &error);
            if (!img) {
                std::cerr << "screen-shapes: " << error << "\n";
                return false;
            }
            col.push_back(Shrunk(*img, kCell));
        }
        width += col[0].width + kGap;
        columns.push_back(std::move(col));
    }
    const int height = kGap + 3 * (kCell + kGap);
    RgbaImage sheet(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) sheet.Set(x, y, {43, 35, 64, 255});
    int x = kGap;
    for (const auto& col : columns) {
        for (int row = 0; row < 3; ++row) Blit(sheet, col[row], x, kGap + row * (kCell + kGap));
        x += col[0].width + kGap;
    }
    std::string error;
    if (!sheet.SavePNG(file, &error)) {
        std::cerr << "screen-shapes: " << file << ": " << error << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string binary, sheet;
    fs::path out = fs::temp_directory_path() / "screen-shapes";
    bool banner = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--sheet" && i + 1 < args.size())
            sheet = args[++i];
        else if (args[i] == "--banner")
            banner = true;
        else if (binary.empty() && args[i][0] != '-')
            binary = args[i];
        else {
            std::cerr << "usage: screen-shapes BINARY [--out DIR] [--sheet FILE] [--banner]\n";
            return 2;
        }
    }
    if (binary.empty()) {
        std::cerr << "usage: screen-shapes BINARY [--out DIR] [--sheet FILE] [--banner]\n";
        return 2;
    }
    if (!CheckSeesBars()) {
        std::cerr << "screen-shapes: the edge check does not see a black bar\n";
        return 1;
    }
    int failures = 0;
    for (const Shape& s : kShapes) {
        const fs::path dir = out / s.name;
        if (!Shoot(binary, s, dir, banner)) {
            std::cerr << s.name << ": the game failed; see " << (dir / "run.log") << "\n";
            ++failures;
            continue;
        }
        for (const char* screen : kScreens) {
            std::string error;
            const fs::path file = dir / (std::string(screen) + ".png");
            auto img = RgbaImage::Load(file, &error);
            // The menu's background is a picture down to every edge; the start-up screen is
            // plain by design and the gameplay background a gradient stretched at its edges.
            const bool bands = std::string(screen) == "menu";
            std::string problem =
                img ? (banner ? std::string() : CheckEdges(*img, s, bands)) : error;
            std::cout << s.name << " " << screen << ": " << (problem.empty() ? "ok" : problem)
                      << "\n";
            failures += !problem.empty();
        }
    }
    if (failures == 0 && !sheet.empty() && !Sheet(out, sheet)) ++failures;
    return failures == 0 ? 0 : 1;
}
