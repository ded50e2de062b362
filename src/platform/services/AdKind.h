#pragma once

namespace pr {

enum class AdKind { Interstitial, Rewarded, Banner };

// "INTER", "REWARDED", "BANNER": the ad format text of an ad info.
const char* AdKindFormat(AdKind kind);

}  // namespace pr
