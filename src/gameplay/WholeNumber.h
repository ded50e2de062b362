#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace pr {

// A decimal whole number, optionally signed and surrounded by spaces, that fits 32 bits;
// nothing for any other text ("", "12a", "1.5", "99999999999").
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

}  // namespace pr
