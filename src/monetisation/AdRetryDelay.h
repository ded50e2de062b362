#pragma once

namespace pr {

// Seconds to wait before the next ad load after `failures` consecutive load failures:
// 2^min(6, failures), so 2, 4, 8, 16, 32 and then 64 for every further failure. A count of 0 or
// less (no failure yet) gives 1.
float AdRetryDelay(int failures);

}  // namespace pr
