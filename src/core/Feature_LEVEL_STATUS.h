/*
 * Describes one level event: the caller sets the public fields, then Properties lists them as
 * pairs.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/TrackerRecord.h"

namespace pr::Analytics {

// Level start and finish: "level_status".
class Feature_LEVEL_STATUS : public TrackerRecord {
  public:
    enum class EVENT_NAME : std::int32_t { level_status = 0 };
    enum class ACTION_NAME : std::int32_t { NONE = 0, _start = 1, _finish = 2 };
    // NONE is the starting value and is reported as "NONE", so a field left unset stays distinct
    // from _no.
    enum class USE_HELP : std::int32_t { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::level_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    USE_HELP use_help = USE_HELP::NONE;
    // The level number in decimal.
    std::optional<std::string> level;

    std::vector<TrackerProperty> Properties() const override;
};

}  // namespace pr::Analytics
