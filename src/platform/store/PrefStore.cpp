#include "platform/store/PrefStore.h"

#include <iostream>
#include <system_error>
#include <utility>

#include "platform/store/FileOps.h"

namespace pr {

namespace fs = std::filesystem;

PrefStore::PrefStore() = default;

bool PrefStore::Open(const fs::path& file, LogFn log) {
    log_ = std::move(log);
    attached_ = false;
    file_ = file;
    temp_ = file;
    temp_ += ".tmp";

    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        Log("prefs: cannot create the folder of " + file_.string() + ": " + ec.message() +
            "; keeping preferences in memory only");
        return false;
    }
    // A leftover temp file is a save that was cut off before its rename: the file still holds
    // the last complete save.
    fs::remove(temp_, ec);

    std::string text, why;
    PrefMap loaded;
    bool usedAsIs = true;
    switch (ReadWholeFile(file_, text, why)) {
        case ReadStatus::Missing:
            break;
        case ReadStatus::Failed:
            Log("prefs: " + why + "; keeping preferences in memory only");
            return false;
        case ReadStatus::Ok:
            if (auto decoded = DecodePrefs(text, why)) {
                loaded = std::move(*decoded);
                break;
            }
            std::string moveWhy;
            const auto aside = MoveAside(file_, moveWhy);
            if (!aside) {
                Log("prefs: " + file_.string() + " is not a valid preference file (" + why +
                    ") and " + moveWhy + "; keeping preferences in memory only");
                return false;
            }
            Log("prefs: " + file_.string() + " is not a valid preference file (" + why +
                "); moved it aside to " + aside->string() + " and started empty");
            usedAsIs = false;
            break;
    }
    for (auto& [key, value] : values_) loaded.insert_or_assign(key, std::move(value));
    values_ = std::move(loaded);
    attached_ = true;
    return usedAsIs;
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
    if (!ReplaceFile(file_, temp_, EncodePrefs(values_), durable, why)) {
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
