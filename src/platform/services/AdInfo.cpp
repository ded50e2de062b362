/*
 * Puts an ad's details on one line for logs, passing the unit id through MaskSecret first so that
 * the raw id is not printed.
 */
#include "platform/services/AdInfo.h"

#include <sstream>

#include "platform/services/MaskSecret.h"

namespace pr {

std::string AdInfo::ToString() const {
    std::ostringstream out;
    out << "[AdInfo adUnitIdentifier: " << MaskSecret(adUnitId)
        << ", adFormat: " << AdKindFormat(kind) << ", networkName: " << networkName
        << ", placement: " << placement << ", revenue: " << revenue << "]";
    return out.str();
}

}  // namespace pr
