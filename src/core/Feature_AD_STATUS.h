/*
 * Describes one ad outcome. A caller fills in the public fields, which start as NONE or unset, and
 * Properties then lists them as name and value pairs.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/TrackerRecord.h"

namespace pr::Analytics {

// Ad outcomes: "ad_status".
class Feature_AD_STATUS : public TrackerRecord {
  public:
    enum class EVENT_NAME : std::int32_t { ad_status = 0 };
    // A new enumerator also needs a case in its Text overload, or its number is reported instead
    // of its name.
    enum class ACTION_NAME : std::int32_t { NONE = 0, _ads_reward = 1, _force_ads = 2, _ = 3 };
    enum class STATUS_RESULT : std::int32_t { NONE = 0, _fail = 1, _succeed = 2 };
    enum class STATUS_INTERNET : std::int32_t { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::ad_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::optional<std::string> status_Ad_position;
    STATUS_RESULT status_result = STATUS_RESULT::NONE;
    STATUS_INTERNET status_internet = STATUS_INTERNET::NONE;

    std::vector<TrackerProperty> Properties() const override;
};

}  // namespace pr::Analytics
