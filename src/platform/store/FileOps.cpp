/*
 * Reads, replaces, syncs and sets aside whole files through POSIX calls, reporting failures as a
 * line of text in why. ReplaceFile writes a temporary file and renames it over the target, so a
 * reader finds either the old content or the new. MoveAside instead renames a file to a free
 * numbered name without overwriting an earlier one.
 */
#include "platform/store/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace pr {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it right after the failing call, before a close or unlink can change the
// value.
std::string ErrnoText(const char* what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// A bare name such as "save.dat" has an empty parent path, which open would reject; "." stands for
// its folder.
fs::path FolderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // One write may take only part of the data, so the loop goes on with the rest. A result of
        // 0 counts as failure, which avoids spinning forever.
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncPath(const fs::path& p, int flags, std::string& why) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        why = ErrnoText("cannot open", p);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) why = ErrnoText("cannot sync", p);
    ::close(fd);
    return ok;
}

// Renames without replacing; falls back to check-then-rename where the file system or the C
// library lacks RENAME_NOREPLACE (the store is its file's only writer, so the gap does not
// matter there).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two errors mean the flag or the call is not supported; any other, EEXIST included, is
    // the real answer.
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as a taken name.
    if (fs::exists(fs::symlink_status(to, ec))) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace

// A missing file leaves why untouched. After a failed read, out may hold the part read so far.
ReadStatus ReadWholeFile(const fs::path& file, std::string& out, std::string& why) {
    out.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        why = ErrnoText("cannot open", file);
        return ReadStatus::Failed;
    }
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = ErrnoText("cannot read", file);
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// Both paths must be on one file system, as rename cannot cross between them.
bool ReplaceFile(const fs::path& file, const fs::path& temp, std::string_view data, bool durable,
                 std::string& why) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = ErrnoText("cannot create", temp);
        return false;
    }
    bool ok = WriteAll(fd, data);
    if (!ok) why = ErrnoText("cannot write", temp);
    // Synced before the rename, so that after a crash the final name does not point at data that
    // never reached the disk.
    if (ok && durable && ::fsync(fd) != 0) {
        why = ErrnoText("cannot sync", temp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = ErrnoText("cannot close", temp);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        why = ErrnoText("cannot rename over", file);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable. If this fails the result is false
    // although the new content is already in place.
    return !durable || SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY, why);
}

bool SyncFileAndFolder(const fs::path& file, std::string& why) {
    return SyncPath(file, O_RDONLY, why) && SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY, why);
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& why) {
    constexpr int kMaxTries = 10000;
    for (int n = 1; n <= kMaxTries; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (RenameNoReplace(file, aside) == 0) return aside;
        // Only a taken name is worth another number: if ".corrupt-1" exists, ".corrupt-2" is next.
        // Other errors end the search.
        if (errno != EEXIST) {
            why = ErrnoText("cannot rename aside", file);
            return std::nullopt;
        }
    }
    why = "no free name to move " + file.string() + " aside";
    return std::nullopt;
}

}  // namespace pr
