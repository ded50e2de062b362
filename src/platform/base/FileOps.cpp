#include "platform/base/FileOps.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pr {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(const char* what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

fs::path FolderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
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
// library lacks RENAME_NOREPLACE (only the folder's one writer moves files aside, so the gap
// does not matter).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

fs::path CorruptName(const fs::path& file, int n) {
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(n);
    return aside;
}

// Tries `place` on "<file>.corrupt-1", "-2"... until one is free. `place` returns 0, or -1 with
// errno (EEXIST: that name is taken).
template <typename Place>
std::optional<fs::path> PlaceAside(const fs::path& file, std::string& why, Place place) {
    constexpr int kMaxTries = 10000;
    for (int n = 1; n <= kMaxTries; ++n) {
        const fs::path aside = CorruptName(file, n);
        if (place(aside) == 0) return aside;
        if (errno != EEXIST) {
            why = ErrnoText("cannot keep aside", file);
            return std::nullopt;
        }
    }
    why = "no free name to keep " + file.string() + " aside";
    return std::nullopt;
}

// Creates a file that did not exist, for writing; -1 with errno EEXIST when the name is taken.
int CreateExclusive(const fs::path& p) {
    return ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

// Writes `data` into a new file at `p` (which must not exist), flushing it with `durable`.
bool WriteNewFile(int fd, const fs::path& p, std::string_view data, bool durable,
                  std::string& why) {
    bool ok = WriteAll(fd, data);
    if (!ok) why = ErrnoText("cannot write", p);
    if (ok && durable && ::fsync(fd) != 0) {
        why = ErrnoText("cannot sync", p);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = ErrnoText("cannot close", p);
        ok = false;
    }
    return ok;
}

// A temp name for `file` that no other process or earlier call uses: the process id and a
// counter. Created with O_EXCL, so a name that happens to be taken (by anything, even a folder)
// is skipped, never truncated.
int CreateTemp(const fs::path& file, fs::path& temp, std::string& why) {
    static std::atomic<unsigned> counter{0};
    for (int tries = 0; tries < 100; ++tries) {
        temp = file;
        temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = CreateExclusive(temp);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) why = ErrnoText("cannot create", temp);
            return fd;
        }
    }
    why = "no free temp name beside " + file.string();
    return -1;
}

}  // namespace

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

ReadStatus ReadWholeFile(const fs::path& file, std::string& out, std::string& why,
                         std::size_t maxBytes) {
    out.clear();
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        why = ErrnoText("cannot open", file);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "cannot read " + file.string() + ": Is a directory"
                                  : "cannot read " + file.string() + ": not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    out.reserve(static_cast<size_t>(st.st_size));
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
        if (out.size() > maxBytes) {  // grew while being read
            ::close(fd);
            out.clear();
            return ReadStatus::TooLarge;
        }
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool ReplaceFile(const fs::path& file, std::string_view data, bool durable, std::string& why) {
    fs::path temp;
    const int fd = CreateTemp(file, temp, why);
    if (fd < 0) return false;
    bool ok = WriteNewFile(fd, temp, data, durable, why);
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        why = ErrnoText("cannot rename over", file);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return !durable || SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY, why);
}

bool IsTempFileOf(const fs::path& file, const fs::path& candidate) {
    const std::string base = file.filename().string() + ".tmp";
    const std::string name = candidate.filename().string();
    return name == base || name.rfind(base + "-", 0) == 0;
}

void RemoveLeftoverTemps(const fs::path& file) {
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (IsTempFileOf(file, it->path()) && it->is_regular_file(typeEc))
            fs::remove(it->path(), typeEc);
    }
}

bool SyncFileAndFolder(const fs::path& file, std::string& why) {
    return SyncPath(file, O_RDONLY, why) && SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY, why);
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& why) {
    return PlaceAside(file, why,
                      [&file](const fs::path& aside) { return RenameNoReplace(file, aside); });
}

std::optional<fs::path> CopyAside(const fs::path& file, std::string_view bytes, std::string& why) {
    const auto aside = PlaceAside(file, why, [&](const fs::path& to) {
        if (::link(file.c_str(), to.c_str()) == 0) return 0;
        if (errno == EEXIST) return -1;
        // No hard links here (or the file is not there any more): a copy of the bytes read.
        const int fd = CreateExclusive(to);
        if (fd < 0) return -1;
        std::string writeWhy;
        if (WriteNewFile(fd, to, bytes, true, writeWhy)) return 0;
        ::unlink(to.c_str());
        errno = EIO;
        return -1;
    });
    if (aside && !SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY, why)) return std::nullopt;
    return aside;
}

int OpenForAppend(const fs::path& file, std::string& why) {
    // O_NONBLOCK: opening a FIFO for writing would otherwise wait for a reader.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0 && errno != ENXIO) {  // ENXIO: a FIFO without a reader, a device without a driver
        why = ErrnoText("cannot open", file);
        return -1;
    }
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "cannot append to " + file.string() + ": not a regular file";
        if (fd < 0) return -1;
        ::close(fd);
        return -1;
    }
    // Appends to a regular file never block; the flag is dropped so short writes do not happen.
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

}  // namespace pr
