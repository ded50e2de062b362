/*
 * Formats an ad error as one line, code before message.
 */
#include "platform/services/AdErrorInfo.h"

namespace pr {

std::string AdErrorInfo::ToString() const {
    return "[ErrorInfo code: " + std::to_string(code) + ", message: " + message + "]";
}

}  // namespace pr
