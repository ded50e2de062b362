#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Small POSIX file operations for stores that must survive being killed at any instant, and for
// files in the data folder that someone else may have replaced by a pipe, a device or a folder.
namespace pr {

enum class ReadStatus { Ok, Missing, Failed, TooLarge };

// Reads a regular file of at most `maxBytes` in full. Never blocks: a FIFO, a device or a folder
// in its place is Failed (with `why`) without reading; a file longer than `maxBytes` is TooLarge
// and is not read beyond the cap.
ReadStatus ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& why,
                         std::size_t maxBytes);

// Writes `data` in full to a temp file of a name no other writer uses (beside `file`, created
// exclusively, so another process's temp file is never truncated), then renames it over `file`,
// so a reader sees either the old content or the new, never a mix. With `durable` the temp file
// is fsynced before the rename and the folder after it, which also survives power loss.
bool ReplaceFile(const std::filesystem::path& file, std::string_view data, bool durable,
                 std::string& why);

// The names ReplaceFile gives its temp files for `file`: "<file>.tmp-…" (and the fixed
// "<file>.tmp" of earlier versions). Only the folder's one writer may remove them.
bool IsTempFileOf(const std::filesystem::path& file, const std::filesystem::path& candidate);

// Removes the temp files of `file` that are plain files: saves cut off before their rename. To be
// called only by the folder's one writer (it would remove another writer's save in progress).
void RemoveLeftoverTemps(const std::filesystem::path& file);

// Flushes an already written file and its folder entry to the disk.
bool SyncFileAndFolder(const std::filesystem::path& file, std::string& why);

// Renames `file` to "<file>.corrupt-<n>" with the lowest free n; never replaces an existing file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& why);

// Keeps the current bytes of `file` (equal to `bytes`) as "<file>.corrupt-<n>" with the lowest free
// n, durably, and leaves `file` in place: a hard link where the file system has them, else a copy
// of `bytes`. Never replaces an existing file.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file,
                                               std::string_view bytes, std::string& why);

// Opens `file` for appending (creating it), without blocking: a FIFO, a device or a folder in its
// place is refused. Returns the descriptor (close-on-exec) or -1 with `why`.
int OpenForAppend(const std::filesystem::path& file, std::string& why);

// Writes all of `data` to `fd`; false on the first error.
bool WriteAll(int fd, std::string_view data);

}  // namespace pr
