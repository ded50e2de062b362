#pragma once
// The size a picture file declares, read from its first bytes without decoding it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pr {

// Width and height in pixels of a PNG from its header (signature and IHDR chunk); nothing when
// the bytes do not start a PNG.
std::optional<std::pair<double, double>> PngSize(std::string_view head);

// Width and height in pixels that an SVG document declares on its <svg> element: the width and
// height attributes (px, or pt, pc, in, cm, mm converted at 96 per inch), else the viewBox's
// size for the one missing or given in other units. Nothing when it declares neither.
std::optional<std::pair<double, double>> SvgDeclaredSize(std::string_view text);

// Up to `max` first bytes of a file into `out` (empty when it cannot be read).
std::string_view ReadHead(const std::filesystem::path& file, std::size_t max, std::string& out);

}  // namespace pr
