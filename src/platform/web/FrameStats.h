#pragma once
#include <string>
#include <vector>

namespace pr {

// The work time of the latest game frames (milliseconds), for the page's frame figures.
class FrameStats {
  public:
    void Add(double ms);
    // {"frames": all frames so far, "recent": frames measured, "meanMs", "p95Ms", "maxMs"}.
    std::string ToJson() const;
    long frames() const { return frames_; }

  private:
    static constexpr std::size_t kKept = 500;
    std::vector<double> recent_;
    std::size_t next_ = 0;
    long frames_ = 0;
};

}  // namespace pr
