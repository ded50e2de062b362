#include "platform/store/PrefStore.h"

#include <iostream>
#include <system_error>
#include <utility>

#include "platform/base/FileOps.h"

namespace pr {

namespace fs = std::filesystem;

PrefStore::PrefStore() = default;

namespace {

// A file with thousands of bad values gets this many lines and a count of the rest.
constexpr size_t kMaxDroppedLines = 20;

std::string MiB(std::size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
}

}  // namespace

bool PrefStore::Open(const fs::path& file, LogFn log, Access access) {
    log_ = std::move(log);
    attached_ = false;
    access_ = access;
    file_ = file;

    if (access_ == Access::Writer) {
        std::error_code ec;
        if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
        if (ec) {
            Log("prefs: cannot create the folder of " + file_.string() + ": " + ec.message() +
                "; keeping preferences in memory only");
            return false;
        }
        // A leftover temp file is a save that was cut off before its rename: the file still holds
        // the last complete save. Only the folder's one writer gets here.
        RemoveLeftoverTemps(file_);
    }
    PrefMap loaded;
    const bool usedAsIs = Load(loaded);
    for (auto& [key, value] : values_) loaded.insert_or_assign(key, std::move(value));
    values_ = std::move(loaded);
    return usedAsIs;
}

// Fills `loaded` from the file and decides whether saves go there (attached_).
bool PrefStore::Load(PrefMap& loaded) {
    const bool writer = access_ == Access::Writer;
    std::string text, why;
    switch (ReadWholeFile(file_, text, why, kMaxFileBytes)) {
        case ReadStatus::Missing:
            attached_ = writer;
            return true;
        case ReadStatus::Failed:
            Log("prefs: " + why + "; keeping preferences in memory only");
            return false;
        case ReadStatus::TooLarge:
            return SetAside("larger than " + MiB(kMaxFileBytes));
        case ReadStatus::Ok:
            break;
    }
    auto decoded = DecodePrefs(text, why);
    if (!decoded) return SetAside(why);
    return LoadDecoded(*decoded, text, loaded);
}

// A file that cannot be used at all: moved aside whole (a Writer), so the store starts empty and
// later saves never replace it.
bool PrefStore::SetAside(const std::string& why) {
    const std::string what =
        "prefs: " + file_.string() + " is not a valid preference file (" + why + ")";
    if (access_ == Access::ReadOnly) {
        Log(what + "; starting empty without touching it");
        return false;
    }
    std::string moveWhy;
    const auto aside = MoveAside(file_, moveWhy);
    if (!aside) {
        Log(what + " and " + moveWhy + "; keeping preferences in memory only");
        return false;
    }
    Log(what + "; moved it aside to " + aside->string() + " and started empty");
    attached_ = true;
    return false;
}

// Keeps what reads; a Writer keeps the file as it was beside before the first save drops the rest.
bool PrefStore::LoadDecoded(DecodedPrefs& decoded, const std::string& text, PrefMap& loaded) {
    loaded = std::move(decoded.values);
    const bool writer = access_ == Access::Writer;
    if (decoded.dropped.empty()) {
        attached_ = writer;
        return true;
    }
    std::string kept = "; the file is left as it is";
    if (writer) {
        std::string why;
        const auto aside = CopyAside(file_, text, why);
        if (!aside) {
            Log("prefs: " + file_.string() + " holds values the store cannot hold and " + why +
                "; keeping preferences in memory only");
            return false;
        }
        kept = "; the file as it was is kept as " + aside->string();
        attached_ = true;
        dirty_ = true;  // the next save writes the file without them
    }
    for (size_t i = 0; i < decoded.dropped.size() && i < kMaxDroppedLines; ++i)
        Log("prefs: " + file_.string() + ": " + decoded.dropped[i] + "; dropped it" + kept);
    if (decoded.dropped.size() > kMaxDroppedLines)
        Log("prefs: " + file_.string() + ": " +
            std::to_string(decoded.dropped.size() - kMaxDroppedLines) + " more values dropped");
    return false;
}

int PrefStore::GetInt(const std::string& key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

std::optional<PrefValue> PrefStore::Get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool PrefStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void PrefStore::SetInt(const std::string& key, int v) {
    Set(key, v);
}

// Texts are kept as the file can hold them, so a value reads the same before and after a reload.
void PrefStore::SetString(const std::string& key, const std::string& v) {
    Set(key, ValidUtf8(v));
}

void PrefStore::Set(const std::string& key, PrefValue v) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == v) return;
        it->second = std::move(v);
    } else {
        values_.emplace(key, std::move(v));
    }
    dirty_ = true;
}

void PrefStore::SaveIfDirty() {
    if (dirty_ && attached_) Write(false);
}

void PrefStore::SaveDurable() {
    if (!attached_) return;
    if (dirty_) {
        Write(true);
        return;
    }
    std::string why;
    if (unsynced_ && SyncFileAndFolder(file_, why)) unsynced_ = false;
    if (unsynced_) Log("prefs: " + why);
}

void PrefStore::Write(bool durable) {
    std::string why;
    const std::string text = EncodePrefs(values_);
    if (text.size() > kMaxFileBytes) {
        // Saving it would make a file the next start refuses; the last file that fits stays.
        if (!tooLarge_)
            Log("prefs: the preferences grew beyond " + MiB(kMaxFileBytes) + "; not saved");
        tooLarge_ = true;
        return;
    }
    tooLarge_ = false;
    if (!ReplaceFile(file_, text, durable, why)) {
        if (!failing_) Log("prefs: cannot save: " + why + "; will retry");
        failing_ = true;
        return;
    }
    ++saveCount_;
    dirty_ = false;
    unsynced_ = !durable;
    failing_ = false;
}

nlohmann::json PrefStore::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&out, &k = key](const auto& v) { out[k] = v; }, value);
    }
    return out;
}

void PrefStore::Log(const std::string& line) const {
    if (log_) {
        log_(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace pr
