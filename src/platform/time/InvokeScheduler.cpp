/*
 * Keeps a flat list of delayed calls and, at each Step, runs those whose time has come. Cancelling
 * only marks an entry; Step sweeps out marked entries and those whose owner is gone, before and
 * after the calls. The called operations may add or cancel entries themselves, so Step finds each
 * one again by its sequence number.
 */
#include "platform/time/InvokeScheduler.h"

#include <algorithm>

#include "platform/base/Debug.h"
#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

void InvokeScheduler::Add(Behaviour* owner, const std::string& op, double due, float repeatRate) {
    entries_.push_back({Ref<Behaviour>(owner), op, due, repeatRate, nextSeq_++});
}

void InvokeScheduler::Cancel(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner.get() == owner) e.cancelled = true;
}

void InvokeScheduler::Cancel(const Behaviour* owner, const std::string& op) {
    for (auto& e : entries_)
        if (e.owner.get() == owner && e.op == op) e.cancelled = true;
}

bool InvokeScheduler::IsPending(const Behaviour* owner, const std::string& op) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner.get() == owner && e.op == op;
    });
}

void InvokeScheduler::Step(const TimeState& now) {
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
    // Gather what is due now, earliest first, so a call made by a call waits for a later frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (now.time + kTimeEpsilon >= entries_[i].due) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (entries_[a].due != entries_[b].due) return entries_[a].due < entries_[b].due;
        return entries_[a].seq < entries_[b].seq;
    });
    // Calls can change entries_ and make indices stale, while sequence numbers are not reused,
    // even after Clear.
    std::vector<uint64_t> seqs;
    for (size_t i : due) seqs.push_back(entries_[i].seq);
    for (uint64_t seq : seqs) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.seq == seq; });
        if (it == entries_.end() || it->cancelled || !it->owner) continue;
        // Copied because the call may add entries and reallocate the vector under the iterator.
        Ref<Behaviour> owner = it->owner;
        std::string op = it->op;
        if (it->repeat >= 0) {
            // Counts from the old due time, so lateness does not add up: due 1.0 with rate 0.5,
            // run at 1.2, is next due at 1.5. An entry runs at most once per Step, and the minimum
            // keeps a zero rate moving forward.
            it->due += std::max(it->repeat, 0.0001f);
        } else {
            it->cancelled = true;
        }
        if (auto err = CallOperation(*owner.get(), op, OpArg{}))
            Debug::LogError("Delayed call " + op + ": " + *err);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace pr
