/*
 * Sends each log line through one function that filters it, then writes it to stderr, the file and
 * memory as configured. All state sits in one shared object, and a cursor into the lines in memory
 * marks what TakeNew has already returned.
 */
#include "platform/base/Debug.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/base/FileOps.h"

namespace pr::Debug {

namespace {
struct LogState {
    std::vector<std::string> lines;
    size_t taken = 0;
    int fd = -1;  // log.txt, appended to
    bool echo = false;
    std::function<std::string(const std::string&)> filter;
};
// Built on first use, so logging also works from the initializers of other static objects.
LogState& S() {
    static LogState state;
    return state;
}
// Keeps the in-memory copy bounded on long runs; the file keeps everything.
constexpr size_t kMaxLines = 20000;

void Write(std::string line) {
    auto& s = S();
    // Filtered before the first output, so no destination gets the raw line.
    if (s.filter) line = s.filter(line);
    if (s.echo) std::cerr << line << '\n';
    if (s.fd >= 0) WriteAll(s.fd, line + '\n');
    if (s.lines.size() >= kMaxLines) {
        size_t drop = kMaxLines / 2;
        s.lines.erase(s.lines.begin(), s.lines.begin() + drop);
        // The cursor moves with the lines: 12000 becomes 2000, while one below 10000 becomes 0.
        s.taken = s.taken > drop ? s.taken - drop : 0;
    }
    s.lines.push_back(std::move(line));
}
}  // namespace

void Log(std::string_view line) {
    Write(std::string(line));
}
void LogWarning(std::string_view line) {
    Write("Warning: " + std::string(line));
}
void LogError(std::string_view line) {
    Write("Error: " + std::string(line));
}

void SetFile(const std::filesystem::path& file) {
    auto& s = S();
    if (s.fd >= 0) ::close(s.fd);
    // Reset before the new file is opened, so the failure message below can't go to a closed
    // descriptor.
    s.fd = -1;
    if (file.empty()) return;
    std::string why;
    s.fd = OpenForAppend(file, why);
    if (s.fd < 0) Write("log: " + why + "; the log stays in memory");
}

void SetFilter(std::function<std::string(const std::string&)> filter) {
    S().filter = std::move(filter);
}

void SetEcho(bool toStderr) {
    S().echo = toStderr;
}
const std::vector<std::string>& Lines() {
    return S().lines;
}

std::vector<std::string> TakeNew() {
    auto& s = S();
    std::vector<std::string> out(s.lines.begin() + static_cast<long>(s.taken), s.lines.end());
    s.taken = s.lines.size();
    return out;
}

void ClearCaptured() {
    S().lines.clear();
    // The cursor must not stay beyond the emptied list, or TakeNew would build an invalid range.
    S().taken = 0;
}

}  // namespace pr::Debug
