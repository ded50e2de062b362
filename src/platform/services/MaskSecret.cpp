#include "platform/services/MaskSecret.h"

namespace pr {

std::string MaskSecret(const std::string& value) {
    constexpr std::size_t kShown = 4;
    if (value.size() <= kShown) return std::string(value.size(), '*');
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
