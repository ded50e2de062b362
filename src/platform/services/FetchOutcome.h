#pragma once

namespace pr {

// How an asynchronous remote configuration fetch ended.
enum class FetchOutcome { Completed, Faulted, Canceled };

}  // namespace pr
