/*
 * Keeps the latest frame times in a fixed-size ring and works out summary figures from a sorted
 * copy only when asked.
 */
#include "platform/web/FrameStats.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

namespace pr {

void FrameStats::Add(double ms) {
    ++frames_;
    if (recent_.size() < kKept) {
        recent_.push_back(ms);
        return;
    }
    // Once the ring is full, next_ points at the oldest time, which is the one replaced.
    recent_[next_] = ms;
    next_ = (next_ + 1) % kKept;
}

std::string FrameStats::ToJson() const {
    nlohmann::json j{{"frames", frames_}, {"recent", recent_.size()}};
    if (!recent_.empty()) {
        std::vector<double> sorted = recent_;
        std::sort(sorted.begin(), sorted.end());
        j["meanMs"] = std::accumulate(sorted.begin(), sorted.end(), 0.0) / double(sorted.size());
        j["p95Ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
        j["maxMs"] = sorted.back();
    }
    return j.dump();
}

}  // namespace pr
