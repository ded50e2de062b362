#pragma once

#include <string>

#include "platform/services/ServiceLog.h"

namespace pr {

// Appends one line to a record file (analytics.jsonl, attribution.jsonl). An empty path keeps
// nothing on disk. A failing write is logged once and never stops the game.
class JsonlWriter {
  public:
    JsonlWriter() = default;
    JsonlWriter(std::string path, ServiceLog log);

    void Append(const std::string& line);
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    ServiceLog log_;
    bool reportedFailure_ = false;
};

}  // namespace pr
