#include "platform/services/JsonlWriter.h"

#include <fstream>

namespace pr {

JsonlWriter::JsonlWriter(std::string path, ServiceLog log)
    : path_(std::move(path)), log_(std::move(log)) {}

void JsonlWriter::Append(const std::string& line) {
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        if (log_) log_("[services] cannot append to " + path_ + "; records stay in memory only");
    }
}

}  // namespace pr
