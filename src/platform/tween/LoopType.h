#pragma once

namespace pr {

// How a tween with several loops repeats: from its start each time, or back and forth.
enum class LoopType { Restart, Yoyo };

}  // namespace pr
