#pragma once
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/time/TimeState.h"

namespace pr {

class Behaviour;

// Delayed calls of behaviours' operations by name, in game time. A call is due in the frame
// whose clock reaches its time; calls run in the order they fall due, then the order made.
class InvokeScheduler {
  public:
    void Add(Behaviour* owner, const std::string& op, double due, float repeatRate);
    void Cancel(const Behaviour* owner);
    void Cancel(const Behaviour* owner, const std::string& op);
    bool IsPending(const Behaviour* owner, const std::string& op) const;
    void Step(const TimeState& now);
    size_t count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        Ref<Behaviour> owner;
        std::string op;
        double due;
        float repeat;  // < 0: once
        uint64_t seq;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 0;
};

}  // namespace pr
