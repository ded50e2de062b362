#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Small POSIX file operations for stores that must survive being killed at any instant.
namespace pr {

enum class ReadStatus { Ok, Missing, Failed };

ReadStatus ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& why);

// Writes `data` in full to `temp` (same folder as `file`), then renames it over `file`, so a
// reader sees either the old content or the new, never a mix. With `durable` the temp file is
// fsynced before the rename and the folder after it, which also survives power loss.
bool ReplaceFile(const std::filesystem::path& file, const std::filesystem::path& temp,
                 std::string_view data, bool durable, std::string& why);

// Flushes an already written file and its folder entry to the disk.
bool SyncFileAndFolder(const std::filesystem::path& file, std::string& why);

// Renames `file` to "<file>.corrupt-<n>" with the lowest free n; never replaces an existing file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& why);

}  // namespace pr
