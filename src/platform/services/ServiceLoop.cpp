#include "platform/services/ServiceLoop.h"

#include <exception>
#include <vector>

namespace pr {

namespace {
// Frame times are sums of 0.02 steps; a due time that equals the tick time up to rounding is due.
constexpr double kTimeSlack = 1e-9;
}  // namespace

ServiceLoop::ServiceLoop(ServiceLog log) : log_(std::move(log)) {}

void ServiceLoop::Post(double delayRealSeconds, Task task) {
    if (!task) return;
    if (!(delayRealSeconds > 0.0)) delayRealSeconds = 0.0;  // also catches NaN
    queue_.emplace(std::make_pair(now_ + delayRealSeconds, nextSeq_++), std::move(task));
}

void ServiceLoop::Tick(double realNow) {
    if (realNow > now_) now_ = realNow;
    const std::uint64_t boundary = nextSeq_;
    std::vector<Task> due;
    for (auto it = queue_.begin(); it != queue_.end() && it->first.first <= now_ + kTimeSlack;) {
        if (it->first.second < boundary) {
            due.push_back(std::move(it->second));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    for (Task& task : due) {
        try {
            task();
        } catch (const std::exception& e) {
            if (log_) log_(std::string("[services] a callback failed: ") + e.what());
        } catch (...) {
            if (log_) log_("[services] a callback failed with an unknown exception");
        }
    }
}

}  // namespace pr
