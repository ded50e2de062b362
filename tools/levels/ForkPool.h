#pragma once
// Runs jobs in forked worker processes, a few at a time: each job runs in a fresh copy of the
// calling process (so one level's state, crash or hang cannot touch another's) and hands back
// one text through a pipe. Call it before the process starts threads or opens windows.
#include <cstddef>
#include <functional>
#include <string>

namespace pr {

class ForkPool {
  public:
    struct Outcome {
        bool finished = false;  // the job returned and its process exited normally
        std::string text;       // what the job returned
        std::string failure;    // otherwise: how the process ended
        double seconds = 0;     // wall-clock time of the process
    };
    using Job = std::function<std::string(std::size_t index)>;
    using Done = std::function<void(std::size_t index, const Outcome& outcome)>;

    // Jobs 0..count-1, at most `parallel` at once (at least one); `done` runs in the caller as
    // each ends, in the order they end. A job still running after `timeoutSeconds` is killed.
    static void Run(std::size_t count, int parallel, double timeoutSeconds, const Job& job,
                    const Done& done);
};

}  // namespace pr
