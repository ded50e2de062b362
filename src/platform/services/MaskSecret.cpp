#include "platform/services/MaskSecret.h"

namespace pr {

std::string MaskSecret(const std::string& value) {
    constexpr std::size_t kShown = 4;
    if (value.size() <= kShown) return std::string(value.size(), '*');
    return std::string(value.size() - kShown, '*') + value.substr(value.size() - kShown);
}

}  // namespace pr
