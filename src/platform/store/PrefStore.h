#pragma once

#include <cstddef>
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
// Writes go to a temp file of their own and are renamed over the file, which therefore always
// parses.
class PrefStore {
  public:
    using LogFn = std::function<void(const std::string&)>;

    // Writer: the one copy that saves to the file. ReadOnly: another copy holds the folder; this
    // one reads the file and never writes, renames or removes anything there.
    enum class Access { Writer, ReadOnly };

    // Files larger than this are not read (the store's own files are a few kilobytes), and the
    // store never writes a larger one.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    PrefStore();

    // Loads `file` (a Writer creates its folder if needed, and removes temp files of saves that
    // were cut off) and, as a Writer, saves there from now on; values set before Open are kept over
    // the loaded ones. Returns false, after a log line, when the file could not be used as it was:
    //  - values the store cannot hold (decimals, booleans, nulls, nested values, integers outside
    //    32 bits) are dropped one by one (a line each) and the rest is kept; the file as it was is
    //    kept beside as "<file>.corrupt-<n>" before anything replaces it;
    //  - a file that does not parse, or is larger than kMaxFileBytes, is moved aside to
    //    "<file>.corrupt-<n>" and the store starts empty;
    //  - a file that cannot be read at all (a folder, a FIFO, a device in its place) is left alone
    //    and the store keeps to memory, so it never overwrites data it could not see; likewise
    //    when a file that needs keeping aside cannot be.
    // A ReadOnly store does the same reading but keeps everything in place. Never throws, never
    // blocks. Without `log`, lines go to stderr.
    bool Open(const std::filesystem::path& file, LogFn log = {}, Access access = Access::Writer);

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
    bool Load(PrefMap& loaded);
    bool LoadDecoded(DecodedPrefs& decoded, const std::string& text, PrefMap& loaded);
    bool SetAside(const std::string& why);

    PrefMap values_;
    std::filesystem::path file_;
    Access access_ = Access::Writer;
    LogFn log_;
    bool attached_ = false;  // saves go to file_
    bool dirty_ = false;
    bool unsynced_ = false;  // the file was written but not yet flushed to the disk
    bool failing_ = false;   // the last write failed and was logged
    bool tooLarge_ = false;  // the values no longer fit a file the store would read back
    int saveCount_ = 0;
};

}  // namespace pr
