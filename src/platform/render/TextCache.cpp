/*
 * Serves rendered text lines from a map that points into a recency list. An entry must join and
 * leave both together, with bytes_ adjusted to match.
 */
#include "platform/render/TextCache.h"

namespace pr {

TextCache::TextCache(std::size_t maxEntries, std::size_t maxBytes)
    : maxEntries_(maxEntries < 1 ? 1 : maxEntries), maxBytes_(maxBytes) {}

std::shared_ptr<Texture> TextCache::Get(const Font& font, std::string_view utf8, Color32 color) {
    if (utf8.empty()) return nullptr;
    std::string key = std::to_string(font.id()) + ":" + std::to_string(font.size()) + ":" +
                      std::to_string(color.ToArgb()) + ":";
    // The text goes last, after purely numeric fields, so colons inside it cannot make two keys
    // collide.
    key.append(utf8);
    if (auto it = entries_.find(key); it != entries_.end()) {
        ++hits_;
        // Splicing relinks the node without moving it, so the iterator held by the map stays
        // valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->texture;
    }
    ++misses_;
    std::shared_ptr<Texture> tex = font.Render(utf8, color);
    // A failed render is not remembered; the next request tries again and counts another miss.
    if (!tex) return nullptr;
    const std::size_t b = std::size_t(tex->pitchBytes()) * tex->height();
    lru_.push_front({key, tex, b});
    entries_.emplace(std::move(key), lru_.begin());
    bytes_ += b;
    EvictToBudget();
    return tex;
}

void TextCache::EvictToBudget() {
    // The newest entry always stays, even when it alone is over the byte budget.
    while (lru_.size() > 1 && (lru_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        bytes_ -= lru_.back().bytes;
        // The key lives in the list node, so the map entry goes before the node does.
        entries_.erase(lru_.back().key);
        lru_.pop_back();
    }
}

void TextCache::Clear() {
    lru_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace pr
