#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/services/ServiceLog.h"

namespace pr {

// The main-thread scheduler through which every simulated SDK answers. A posted task never runs
// inside the call that posted it: it runs from a later Tick, once its real-time delay is over,
// in (due time, post order) order. Tasks posted while a Tick runs wait for the next Tick.
class ServiceLoop {
  public:
    using Task = std::function<void()>;

    explicit ServiceLoop(ServiceLog log = {});

    void Post(double delayRealSeconds, Task task);
    // Runs the tasks that are due at realNow. Time never goes back: an earlier realNow is
    // treated as the latest one seen. A task that throws is logged and dropped.
    void Tick(double realNow);

    // Real time of the latest Tick; what delays are measured from.
    double Now() const { return now_; }
    double GameTime() const { return gameTime_; }
    void SetGameTime(double gameTime) { gameTime_ = gameTime; }
    std::size_t PendingCount() const { return queue_.size(); }

  private:
    ServiceLog log_;
    std::map<std::pair<double, std::uint64_t>, Task> queue_;
    std::uint64_t nextSeq_ = 0;
    double now_ = 0.0;
    double gameTime_ = 0.0;
};

}  // namespace pr
