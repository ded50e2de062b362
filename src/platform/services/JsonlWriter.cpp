/*
 * Opens, appends to and closes the file for each line, so no descriptor is held between calls.
 */
#include "platform/services/JsonlWriter.h"

#include <unistd.h>

#include "platform/base/FileOps.h"

namespace pr {

JsonlWriter::JsonlWriter(std::string path, ServiceLog log)
    : path_(std::move(path)), log_(std::move(log)) {}

void JsonlWriter::Append(const std::string& line) {
    if (path_.empty()) return;
    std::string why;
    const int fd = OpenForAppend(path_, why);
    const bool ok = fd >= 0 && WriteAll(fd, line + '\n');
    if (fd >= 0) ::close(fd);
    // The flag is never reset, so later failures stay silent even after a write that worked.
    if (!ok && !reportedFailure_) {
        reportedFailure_ = true;
        if (log_) log_("[services] cannot append to " + path_ + "; records stay in memory only");
    }
}

}  // namespace pr
