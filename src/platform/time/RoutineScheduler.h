#pragma once
#include <vector>

#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/TimeState.h"

namespace pr {

class Behaviour;

// The running routines of a world, resumed once a frame when their wait is over. A routine
// whose owner is switched off or destroyed is destroyed with its locals, never resumed.
class RoutineScheduler {
  public:
    RoutineId Start(Behaviour* owner, Routine routine, const TimeState& now);
    void Stop(RoutineId id);
    void StopAll(const Behaviour* owner);
    void Step(const TimeState& now);
    size_t count() const { return entries_.size(); }
    void Clear();

  private:
    struct Entry {
        RoutineId id;
        Ref<Behaviour> owner;
        Routine::Handle handle;
        bool killed = false;  // stopped from inside its own resumption; destroyed after it
    };
    void Kill(Entry& e);
    bool Ready(const RoutineWait& w, const TimeState& now) const;
    // Resumes one routine; false when it has finished (and was destroyed).
    bool Resume(Entry& e, const TimeState& now);
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    bool stepping_ = false;
    Routine::Handle running_;
};

}  // namespace pr
