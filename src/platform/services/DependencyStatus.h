#pragma once

#include <optional>
#include <string>

namespace pr {

// The answer of the analytics and remote configuration start-up check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The enumerator's name ("Available", "UnavailableMissing", ...).
std::string DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> DependencyStatusFromName(const std::string& name);

}  // namespace pr
