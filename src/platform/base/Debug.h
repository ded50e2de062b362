#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pr {

// The debug log: plain text lines to stderr (when echo is on), to log.txt in the data
// directory, and kept in memory so tests and automation can read them.
namespace Debug {
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

void SetFile(const std::filesystem::path& file);  // empty: no file
void SetEcho(bool toStderr);
// Rewrites every line before it is kept anywhere (masking account values); empty: none.
void SetFilter(std::function<std::string(const std::string&)> filter);
const std::vector<std::string>& Lines();
// The lines logged since the previous call (automation's `log`).
std::vector<std::string> TakeNew();
void ClearCaptured();
}  // namespace Debug

}  // namespace pr
