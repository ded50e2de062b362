/*
 * Runs each job in its own forked child and collects the returned text through a pipe. Run keeps
 * the list of running workers filled up to the allowed width, then calls Poll, which reads their
 * pipes, kills workers past the timeout and has Finish reap each one that ended and sort its exit
 * status into an outcome. The bookkeeping stays in the parent's single loop, so done is called
 * from there, one outcome at a time.
 */
#include "levels/ForkPool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

namespace pr {

namespace {

using Clock = std::chrono::steady_clock;

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::size_t index = 0;
    std::string text;
    Clock::time_point started;
    bool killed = false;
};

// One write may take only part of a long text: if 4096 of 10000 bytes go through, the loop
// continues with the remaining 5904.
void WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

[[noreturn]] void RunChild(int fd, std::size_t index, const ForkPool::Job& job) {
    std::string text;
    try {
        text = job(index);
    } catch (const std::exception& e) {
        // The message goes to stderr, not into the pipe; exit code 3 then makes Finish report
        // "exited with code 3".
        WriteAll(STDERR_FILENO, std::string("job failed: ") + e.what() + "\n");
        _exit(3);
    }
    WriteAll(fd, text);
    close(fd);
    // No exit handlers: the parent's buffers and the engine's statics are not ours to flush.
    _exit(0);
}

ForkPool::Outcome Finish(Worker& w, bool timedOut, double timeout) {
    int status = 0;
    while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    ForkPool::Outcome o;
    o.seconds = std::chrono::duration<double>(Clock::now() - w.started).count();
    o.text = std::move(w.text);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        o.finished = true;
    } else if (timedOut) {
        o.failure = "timed out after " + std::to_string(static_cast<int>(timeout)) + " s";
    } else if (WIFSIGNALED(status)) {
        o.failure = std::string("crashed (") + strsignal(WTERMSIG(status)) + ")";
    } else {
        o.failure = "exited with code " + std::to_string(WEXITSTATUS(status));
    }
    return o;
}

bool Start(std::size_t index, const ForkPool::Job& job, std::vector<Worker>& running) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // Output still buffered here would be copied into the child and could appear twice.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        for (const Worker& w : running) close(w.fd);
        RunChild(fds[1], index, job);
    }
    // The parent must drop its copy of the write end, or read would never report end of file after
    // the child exits.
    close(fds[1]);
    running.push_back({pid, fds[0], index, {}, Clock::now(), false});
    return true;
}

// Reads what is ready; true when the worker's pipe has closed.
bool Drain(Worker& w) {
    char buf[4096];
    ssize_t n = read(w.fd, buf, sizeof buf);
    if (n > 0) {
        w.text.append(buf, static_cast<std::size_t>(n));
        return false;
    }
    return !(n < 0 && errno == EINTR);
}

void Poll(std::vector<Worker>& running, double timeout, const ForkPool::Done& done) {
    std::vector<pollfd> fds;
    for (const Worker& w : running) fds.push_back({w.fd, POLLIN, 0});
    // The 100 ms limit brings the loop back to the age check even when no worker writes or exits.
    poll(fds.data(), fds.size(), 100);
    // Backwards, so that erasing worker i leaves the lower entries still matching their slots in
    // fds.
    for (std::size_t i = running.size(); i-- > 0;) {
        Worker& w = running[i];
        const double age = std::chrono::duration<double>(Clock::now() - w.started).count();
        if (age > timeout && !w.killed) {
            kill(w.pid, SIGKILL);
            w.killed = true;
        }
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !w.killed) continue;
        if (!w.killed && !Drain(w)) continue;
        close(w.fd);
        ForkPool::Outcome o = Finish(w, w.killed, timeout);
        // Copied first, because w refers to the element that erase removes.
        const std::size_t index = w.index;
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        done(index, o);
    }
}

}  // namespace

void ForkPool::Run(std::size_t count, int parallel, double timeoutSeconds, const Job& job,
                   const Done& done) {
    const std::size_t width = static_cast<std::size_t>(std::max(1, parallel));
    std::vector<Worker> running;
    std::size_t next = 0;
    while (next < count || !running.empty()) {
        while (next < count && running.size() < width) {
            if (!Start(next, job, running)) {
                Outcome o;
                o.failure = std::string("cannot start a worker: ") + std::strerror(errno);
                done(next, o);
            }
            // A job that could not start has been reported and is not tried again.
            ++next;
        }
        Poll(running, timeoutSeconds, done);
    }
}

}  // namespace pr
