/*
 * Keeps traced sprite outlines so that repeated requests don't scan the pixels again. Get searches
 * a small shared list for an entry whose texture, texture version, rect, pivot and scale all equal
 * the sprite's, and on a miss traces the sprite and stores the result. An empty outline is stored
 * too, so a sprite with nothing to trace is not scanned each time.
 */
#include "platform/physics/SpriteOutlineCache.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/physics/geom/Slicer.h"
#include "platform/render/Sprite.h"

namespace pr {

// Texture words are ARGB8888 in memory order, so on a little-endian machine the alpha is the
// fourth byte of each pixel, where the tracer reads it.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "alpha masks assume little-endian pixels");

namespace {

constexpr size_t kMaxEntries = 64;

struct Entry {
    std::weak_ptr<Texture> texture;
    const Texture* key = nullptr;
    uint64_t version = 0;
    SDL_Rect rect{};
    SDL_FPoint pivot{};
    float pixelsPerUnit = 0;
    std::vector<Vec2> outline;

    bool Matches(const Sprite& s) const {
        const SDL_Rect r = s.rect();
        // The raw pointer alone is not enough: a new texture may be allocated at the address of a
        // destroyed one. The expired weak pointer rules that out without keeping the texture
        // alive.
        return key == s.texture().get() && !texture.expired() &&
               version == s.texture()->version() && rect.x == r.x && rect.y == r.y &&
               rect.w == r.w && rect.h == r.h && pivot.x == s.pivot().x && pivot.y == s.pivot().y &&
               pixelsPerUnit == s.pixelsPerUnit();
    }
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<Vec2> Trace(const Sprite& s) {
    const Texture& tex = *s.texture();
    const SDL_Rect r = s.rect();
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > tex.width() ||
        r.y + r.h > tex.height())
        return {};  // a rect outside its texture shows nothing that could be traced
    // The mask starts at the rect's first pixel but steps by the whole texture's pitch, so rows
    // line up even when the rect is narrower than the texture.
    const geom::AlphaMask mask{reinterpret_cast<const uint8_t*>(tex.Row(r.y) + r.x), r.w, r.h,
                               tex.pitchBytes()};
    const geom::SpriteFrame frame{tex.width(),
                                  tex.height(),
                                  Rect{static_cast<float>(r.x), static_cast<float>(r.y),
                                       static_cast<float>(r.w), static_cast<float>(r.h)},
                                  {s.pivot().x, s.pivot().y},
                                  s.pixelsPerUnit()};
    return geom::SpriteOutline(mask, frame, SpriteOutlineCache::kMaxPoints);
}

}  // namespace

std::vector<Vec2> SpriteOutlineCache::Get(const Sprite& sprite) {
    if (!sprite.texture()) return {};
    auto& entries = Entries();
    for (const Entry& e : entries)
        if (e.Matches(sprite)) return e.outline;
    std::erase_if(entries, [](const Entry& e) { return e.texture.expired(); });
    // Entries are appended, so the front one is the oldest stored, however recently it was used.
    if (entries.size() >= kMaxEntries) entries.erase(entries.begin());
    Entry e;
    e.texture = sprite.texture();
    e.key = sprite.texture().get();
    e.version = sprite.texture()->version();
    e.rect = sprite.rect();
    e.pivot = sprite.pivot();
    e.pixelsPerUnit = sprite.pixelsPerUnit();
    e.outline = Trace(sprite);
    entries.push_back(e);
    return entries.back().outline;
}

void SpriteOutlineCache::Clear() {
    Entries().clear();
}

}  // namespace pr
