#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/store/PrefCodec.h"

namespace pr {

// The persistent key-value store for progress and settings: 32-bit integers and texts by key.
// Keys are never deleted and game code never saves; the frame loop calls SaveIfDirty at the end of
// every frame, so a process killed at any instant keeps everything set in frames that had ended.
// Writes go to "<file>.tmp" and are renamed over the file, which therefore always parses.
class PrefStore {
  public:
    using LogFn = std::function<void(const std::string&)>;

    PrefStore();

    // Loads `file` (creating its folder if needed) and saves there from now on; values set before
    // Open are kept over the loaded ones. Returns false, after one log line, when the file could
    // not be used as it was: a file that does not parse is moved aside to "<file>.corrupt-<n>" and
    // the store starts empty; a file that cannot be read at all is left alone and the store keeps
    // to memory, so it never overwrites data it could not see. Never throws. Without `log`, lines
    // go to stderr.
    bool Open(const std::filesystem::path& file, LogFn log = {});

    // A key that holds the other type reads as `def`.
    int GetInt(const std::string& key, int def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    std::optional<PrefValue> Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    // Storing the value a key already holds changes nothing and does not mark the store dirty.
    // Bytes of a text that are not valid UTF-8 are stored as U+FFFD.
    void SetInt(const std::string& key, int v);
    void SetString(const std::string& key, const std::string& v);

    bool dirty() const { return dirty_; }

    // End of frame: writes only when something changed; otherwise no I/O at all. A failed write
    // is logged once and retried at the next call.
    void SaveIfDirty();
    // Application pause or quit: as SaveIfDirty, then flushed to the disk (file and folder), also
    // when the last write was made by SaveIfDirty and not yet flushed.
    void SaveDurable();

    nlohmann::json ToJson() const;
    // Completed file writes since construction.
    int saveCount() const { return saveCount_; }

  private:
    void Set(const std::string& key, PrefValue v);
    void Write(bool durable);
    void Log(const std::string& line) const;

    PrefMap values_;
    std::filesystem::path file_;
    std::filesystem::path temp_;
    LogFn log_;
    bool attached_ = false;  // saves go to file_
    bool dirty_ = false;
    bool unsynced_ = false;  // the file was written but not yet flushed to the disk
    bool failing_ = false;   // the last write failed and was logged
    int saveCount_ = 0;
};

}  // namespace pr
