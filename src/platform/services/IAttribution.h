#pragma once

#include <string>

namespace pr {

// The attribution SDK: events identified by a token of the publisher's account.
class IAttribution {
  public:
    virtual ~IAttribution() = default;

    virtual void TrackEvent(const std::string& eventToken) = 0;
};

}  // namespace pr
