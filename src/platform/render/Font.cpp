/*
 * Opens a TrueType face through SDL_ttf, measures text with it and renders text into textures.
 * Each Font holds one TTF_Init count, taken in Open and given back in the destructor, so the
 * library stays up while a font lives. Measuring and rendering first copy the text into a
 * std::string, because SDL_ttf needs a terminating zero that a string_view does not promise.
 */
#include "platform/render/Font.h"

#include <string>
#include <system_error>

namespace pr {

namespace {
std::uint64_t nextFontId = 1;
}

Font::Font(TTF_Font* font, std::filesystem::path path, int size)
    : font_(font), path_(std::move(path)), size_(size), id_(nextFontId++) {}

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, int pixelSize,
                                 std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "font '" + file.string() + "': " + why;
        return nullptr;
    };
    if (pixelSize < 1 || pixelSize > 2000) return fail("size " + std::to_string(pixelSize));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail("file not found");
    if (TTF_Init() != 0) return fail(std::string("SDL_ttf unavailable (") + TTF_GetError() + ")");
    TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!f) {
        // The message is copied before TTF_Quit can disturb it. The quit is needed here because no
        // Font exists whose destructor would give the count back.
        std::string why = std::string("not a readable font (") + TTF_GetError() + ")";
        TTF_Quit();
        return fail(why);
    }
    return std::unique_ptr<Font>(new Font(f, file, pixelSize));
}

Font::~Font() {
    // The face is closed first, since TTF_Quit may shut the library down.
    TTF_CloseFont(font_);
    TTF_Quit();  // balances the TTF_Init of Open; SDL_ttf counts them
}

int Font::LineHeight() const {
    return TTF_FontLineSkip(font_);
}
int Font::Height() const {
    return TTF_FontHeight(font_);
}

int Font::MeasureWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    const std::string s(utf8);
    return TTF_SizeUTF8(font_, s.c_str(), &w, &h) == 0 ? w : 0;
}

std::unique_ptr<Texture> Font::Render(std::string_view utf8, Color32 color) const {
    if (utf8.empty()) return nullptr;
    const std::string s(utf8);
    SDL_Surface* surf =
        TTF_RenderUTF8_Blended(font_, s.c_str(), {color.r, color.g, color.b, color.a});
    if (!surf) return nullptr;
    auto tex = Texture::FromSurface(surf);
    // FromSurface leaves the surface to its caller, so it is freed whether or not a texture came
    // back.
    SDL_FreeSurface(surf);
    return tex;
}

}  // namespace pr
