#pragma once

#include "platform/services/LocalDateTime.h"

namespace pr {

// What the remote configuration service knows about its last fetch.
struct RemoteConfigFetchInfo {
    enum class Status { NoFetchYet, Success, Failure, Pending };
    enum class FailureReason { Unknown, Error, Throttled };

    Status status = Status::NoFetchYet;
    FailureReason failureReason = FailureReason::Unknown;  // meaningful for Failure
    LocalDateTime throttledEndTime;                        // meaningful for Throttled
    LocalDateTime fetchTime;                               // of the last successful fetch
};

}  // namespace pr
