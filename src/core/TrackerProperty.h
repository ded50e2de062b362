#pragma once
#include <optional>
#include <string>

namespace pr::Analytics {

// One property of a tracker record: its name and its value as text (an enumeration gives its
// value's name); no value for a string the sender left unset.
struct TrackerProperty {
    std::string name;
    std::optional<std::string> value;
};

}  // namespace pr::Analytics
