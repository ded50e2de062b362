#pragma once
#include <optional>
#include <string>

#include "core/TrackerRecord.h"
#include "core/USER_PROPERTIES_TYPE.h"

namespace pr::Analytics {

// A user property: its type names it, value is its text. Senders set both.
class USER_PROPERTIES : public TrackerRecord {
  public:
    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::unlock_level;
    std::optional<std::string> value;

    std::vector<TrackerProperty> Properties() const override;
};

}  // namespace pr::Analytics
