#pragma once
// Rendered lines of text kept as textures, keyed by font, size, colour and text, within an
// entry count and a byte budget; the least recently used line goes first.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Color32.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace pr {

class TextCache {
  public:
    explicit TextCache(std::size_t maxEntries = 512, std::size_t maxBytes = std::size_t(64) << 20);

    // The texture of one line; nullptr for empty text or when the font cannot render it.
    std::shared_ptr<Texture> Get(const Font& font, std::string_view utf8, Color32 color);
    void Clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t hits() const { return hits_; }
    std::size_t misses() const { return misses_; }

  private:
    struct Entry {
        std::string key;
        std::shared_ptr<Texture> texture;
        std::size_t bytes;
    };
    void EvictToBudget();

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
    std::size_t bytes_ = 0;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
};

}  // namespace pr
