/*
 * Maps each ad kind to a fixed format text.
 */
#include "platform/services/AdKind.h"

namespace pr {

const char* AdKindFormat(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "INTER";
        case AdKind::Rewarded:
            return "REWARDED";
        case AdKind::Banner:
            return "BANNER";
    }
    // Reached only by a value outside the enumerators, such as one from a cast.
    return "INTER";
}

}  // namespace pr
