#pragma once
// One TrueType face at one pixel size, over SDL_ttf.
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Color32.h"
#include "platform/render/Texture.h"

namespace pr {

class Font {
  public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBoldPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // nullptr and a line naming the file in `error` when the font cannot be opened.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize,
                                      std::string* error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& path() const { return path_; }
    int size() const { return size_; }
    // Distinct for every font opened during the run; text caches key on it.
    std::uint64_t id() const { return id_; }
    void SetSyntheticBold(bool on) { TTF_SetFontStyle(font_, on ? TTF_STYLE_BOLD : 0); }
    int LineHeight() const;
    int Height() const;

    // Width in pixels of one line of UTF-8 text.
    int MeasureWidth(std::string_view utf8) const;
    // One line of antialiased text; nullptr for empty text.
    std::unique_ptr<Texture> Render(std::string_view utf8, Color32 color) const;

  private:
    Font(TTF_Font* font, std::filesystem::path path, int size);

    TTF_Font* font_;
    std::filesystem::path path_;
    int size_;
    std::uint64_t id_;
};

}  // namespace pr
