#pragma once
#include <vector>

#include "core/TrackerProperty.h"

namespace pr::Analytics {

// A record handed to the tracker: it lists its properties in declaration order, which is the
// order of the event's parameters.
class TrackerRecord {
  public:
    virtual ~TrackerRecord() = default;
    virtual std::vector<TrackerProperty> Properties() const = 0;
};

}  // namespace pr::Analytics
