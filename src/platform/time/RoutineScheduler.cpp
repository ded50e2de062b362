/*
 * Runs coroutines in slices, on the caller's thread. Start runs a routine up to its first wait;
 * each co_await records in the promise what to wait for, and Step resumes the routine once that
 * wait is over. The scheduler owns the coroutine frames by raw handle, so each must be destroyed
 * exactly once. An entry with an empty handle is dead and awaits removal.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/base/Debug.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"

namespace pr {

namespace {
// Waits end in the frame whose clock reaches them; the margin absorbs rounding of 0.02 steps.
constexpr double kTimeEpsilon = 1e-6;
// Set only while Resume runs a routine, so that await_transform can read the clock. Resume
// restores the previous value, since a routine may start another one.
const TimeState* currentTime = nullptr;
}  // namespace

// Returning from here takes the coroutine to its final suspend point, so Resume sees it as done
// and destroys it.
void Routine::promise_type::unhandled_exception() {
    Debug::LogError("A routine threw an exception; it is stopped.");
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = {RoutineWait::Kind::GameTime, currentTime->time + w.seconds, 0, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {RoutineWait::Kind::RealTime, currentTime->realtimeSinceStartup + w.seconds, 0, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::Frame, 0, currentTime->frameCount, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    // The frame is stored so that the predicate is first checked in a later frame, even if it
    // already holds now.
    wait = {RoutineWait::Kind::Until, 0, currentTime->frameCount, std::move(w.predicate)};
    return {};
}

bool RoutineScheduler::Ready(const RoutineWait& w, const TimeState& now) const {
    switch (w.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::GameTime:
            return now.time + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::RealTime:
            return now.realtimeSinceStartup + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Frame:
            return now.frameCount > w.frame;
        case RoutineWait::Kind::Until:
            return now.frameCount > w.frame && w.predicate && w.predicate();
    }
    return true;
}

// Returns false when the routine has finished; its frame is then already destroyed and the caller
// must not touch the handle.
bool RoutineScheduler::Resume(Entry& e, const TimeState& now) {
    const TimeState* saved = currentTime;
    currentTime = &now;
    e.handle.promise().wait = {};
    e.handle.resume();
    currentTime = saved;
    if (e.handle.done()) {
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    return true;
}

// An empty routine gives 0. One that finishes in its first part still gets an id but is never
// listed, so stopping that id later does nothing.
RoutineId RoutineScheduler::Start(Behaviour* owner, Routine routine, const TimeState& now) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    Entry e{nextId_++, Ref<Behaviour>(owner), h};
    if (!Resume(e, now)) return e.id;
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

// A running routine cannot have its frame destroyed beneath it, so it is only flagged, and Step
// destroys it once it suspends.
void RoutineScheduler::Kill(Entry& e) {
    if (!e.handle) return;
    if (e.handle == running_) {
        e.killed = true;
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) Kill(e);
    // During a step the entries must keep their places, because Step walks them by index; it
    // sweeps the dead ones itself at the end.
    if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner.get() == owner) Kill(e);
    if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::Step(const TimeState& now) {
    stepping_ = true;
    // Routines started during this step already ran their first part; they wait for a later frame.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.killed) continue;
        Behaviour* owner = e.owner.get();
        // An inactive object ends its routines for good; activating it again does not bring them
        // back.
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        if (!Ready(e.handle.promise().wait, now)) continue;
        Routine::Handle h = e.handle;  // Resume may start routines and grow the vector
        running_ = h;
        // Resume works on a copy because the vector may reallocate. A kill made meanwhile marks
        // the listed entry, not the copy, so the flag is read from entries_[i] afterwards.
        Entry copy = e;
        bool alive = Resume(copy, now);
        running_ = {};
        Entry& after = entries_[i];
        // If the routine finished, Resume has already destroyed the frame, so a killed one is
        // destroyed here only while still alive.
        if (alive && after.killed) h.destroy();
        after.handle = alive && !after.killed ? h : Routine::Handle{};
    }
    stepping_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

// Handles do not free their frames, so clearing the list alone would leak them and their locals.
void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

}  // namespace pr
