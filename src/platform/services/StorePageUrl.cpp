/*
 * Builds a market link whose id is escaped byte by byte, so an '&' in it cannot start another
 * parameter.
 */
#include "platform/services/StorePageUrl.h"

namespace pr {

std::string PercentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes from 0x80 up never give a negative index into kHex.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: a slash, 0x2F, becomes %2F.
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string StorePageUrl(const std::string& applicationId) {
    return "market://details?id=" + PercentEncode(applicationId);
}

}  // namespace pr
