/*
 * Translates dependency states to and from their names with one table, searched in order in both
 * directions. A new enumerator needs a row here and a larger array size; without a row it is
 * written as "UnavailableOther" and its own name cannot be read.
 */
#include "platform/services/DependencyStatus.h"

#include <array>
#include <utility>

namespace pr {

namespace {
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : kNames) {
        if (value == status) return name;
    }
    return "UnavailableOther";
}

// The match is exact, including case; any other text, the empty one too, gives nothing.
std::optional<DependencyStatus> DependencyStatusFromName(const std::string& name) {
    for (const auto& [value, text] : kNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

}  // namespace pr
