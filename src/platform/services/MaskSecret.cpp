#include "platform/services/MaskSecret.h"

namespace pr {

std::string MaskSecret(const std::string& value) {
    // The last four tell long values (ad unit ids, keys) apart while twelve or more stay
    // hidden; a short value (the six-character token) would be given away by them.
    constexpr std::size_t kShown = 4, kLongFrom = 16;
    if (value.size() < kLongFrom) return std::string(value.size(), '*');
    return std::string(value.size() - kShown, '*') + value.substr(value.size() - kShown);
}

std::string MaskSecretsIn(std::string line, const std::vector<std::string>& values) {
    for (const std::string& value : values) {
        if (value.empty()) continue;
        const std::string masked = MaskSecret(value);
        for (std::size_t at = line.find(value); at != std::string::npos;
             at = line.find(value, at + masked.size())) {
            line.replace(at, value.size(), masked);
        }
    }
    return line;
}

}  // namespace pr
