/*
 * Resolves resource paths to files, loads them through type-erased loaders and caches the results
 * per type in one process-wide State. LoadErased looks in the path cache, asks Find for a file,
 * looks in the file cache and only then runs the loader. Find tries the roots in order and refuses
 * paths that leave them. A type's loader must be registered before its first load. Nothing here
 * locks, so calls from several threads must not overlap.
 */
#include "platform/assets/Assets.h"

#include <SDL.h>

#include <map>
#include <system_error>
#include <unordered_map>

#include "platform/assets/AssetPath.h"
#include "platform/assets/TypeName.h"
#include "platform/base/Debug.h"

namespace pr {

namespace {

// The state of one requested path: loaded, failed with a reason, or loading while its loader is
// still running.
struct Entry {
    std::shared_ptr<void> asset;
    std::string error;  // why it failed, remembered so the log line is not repeated
    bool loading = false;
};

// byPath is keyed by the text asked for and byFile by the place on disk, so "art/a" and
// "art/a.svg" share one object. pathOf uses raw addresses as keys, which stay valid because the
// other two maps own the assets.
struct Kind {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const AssetFile&, std::string&)> load;
    std::unordered_map<std::string, Entry> byPath;
    std::map<std::filesystem::path, std::shared_ptr<void>> byFile;
    std::unordered_map<const void*, std::string> pathOf;
};

struct State {
    std::map<std::type_index, std::unique_ptr<Kind>> kinds;
    std::vector<std::filesystem::path> roots;
    bool configured = false;
};

State& S() {
    // Built on first use, so loaders can be registered from static initialisers in any order.
    static State state;
    return state;
}

void Report(const std::string& text, std::string* error) {
    // A caller that passes error receives the text and nothing is logged.
    if (error) {
        *error = text;
    } else {
        Debug::LogError(text);
    }
}

std::vector<std::string> Candidates(const std::string& path, const std::vector<std::string>& exts) {
    // With ".wav" and ".ogg", "a/b" becomes "a/b.wav" then "a/b.ogg", while "a/b.OGG" is kept as
    // it is.
    for (auto& e : exts)
        if (HasExtension(path, e)) return {path};
    if (exts.empty()) return {path};
    std::vector<std::string> out;
    for (auto& e : exts) out.push_back(path + e);
    return out;
}

}  // namespace

void Assets::SetRoots(std::vector<std::filesystem::path> roots) {
    S().roots = std::move(roots);
    S().configured = true;
}

void Assets::ResetRoots() {
    S().roots.clear();
    S().configured = false;
}

std::optional<std::string> Assets::ConfigureRoots(const std::string& overrideDir) {
    std::vector<std::filesystem::path> roots;
    if (!overrideDir.empty()) {
        std::error_code ec;
        // Checked before SetRoots, so a bad override leaves the current roots unchanged.
        if (!std::filesystem::is_directory(overrideDir, ec))
            return "--assets " + overrideDir + " is not a folder";
        roots.push_back(overrideDir);
    }
    roots.push_back(ShippedRoot());
    SetRoots(std::move(roots));
    return std::nullopt;
}

std::vector<std::filesystem::path> Assets::Roots() {
    // The flag tells roots never set from an empty list set on purpose, which is returned empty.
    if (!S().configured) return {ShippedRoot()};
    return S().roots;
}

std::filesystem::path Assets::ShippedRoot() {
    static const std::filesystem::path root = [] {
        std::error_code ec;
        if (char* base = SDL_GetBasePath()) {
            std::filesystem::path dir(base);
            SDL_free(base);
            for (const char* up :
                 {"assets", "../assets", "../../assets", "../share/pocket-riddles/assets"}) {
                std::filesystem::path p = (dir / up).lexically_normal();
                // A candidate must contain art or scenes, so an unrelated folder called assets is
                // passed over.
                if (std::filesystem::is_directory(p / "art", ec) ||
                    std::filesystem::is_directory(p / "scenes", ec))
                    return p;
            }
        }
        return std::filesystem::path(PR_SOURCE_DIR) / "assets";
    }();
    return root;
}

std::optional<std::filesystem::path> Assets::Find(const std::string& path,
                                                  const std::vector<std::string>& extensions,
                                                  std::string* refused) {
    if (auto problem = AssetPathProblem(path)) {
        if (refused) *refused = *problem;
        return std::nullopt;
    }
    std::error_code ec;
    // Roots form the outer loop, so an earlier root wins whatever the extension: "a.ogg" in the
    // override folder beats a shipped "a.wav".
    for (const auto& root : Roots()) {
        for (const auto& candidate : Candidates(path, extensions)) {
            std::filesystem::path file = root / candidate;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            if (!IsInsideFolder(root, file)) {
                if (refused) *refused = "it leads outside the asset roots";
                // A link leading out ends the search at once; later roots are not tried.
                return std::nullopt;
            }
            return file;
        }
    }
    return std::nullopt;
}

void Assets::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                            ErasedLoader loader) {
    auto kind = std::make_unique<Kind>();
    kind->extensions = std::move(extensions);
    kind->load = std::move(loader);
    // Registering a type again replaces its loader and drops its cached assets.
    S().kinds[type] = std::move(kind);
}

bool Assets::HasLoader(std::type_index type) {
    return S().kinds.count(type) != 0;
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, const std::string& path,
                                         std::string* error) {
    auto kindIt = S().kinds.find(type);
    if (kindIt == S().kinds.end()) {
        Report("Cannot load \"" + path + "\": no loader for " + ReadableTypeName(type), error);
        return nullptr;
    }
    Kind& kind = *kindIt->second;
    if (auto it = kind.byPath.find(path); it != kind.byPath.end()) {
        // The loader has asked for its own path again, directly or through another asset; without
        // this check it would recurse endlessly.
        if (it->second.loading) {
            Report("\"" + path + "\" includes itself", error);
            return nullptr;
        }
        // A load that failed is not tried again until Clear; the remembered reason is handed out
        // instead.
        if (!it->second.asset && error) *error = it->second.error;
        return it->second.asset;
    }
    std::string refused;
    std::optional<std::filesystem::path> file = Find(path, kind.extensions, &refused);
    // Missing and refused paths are not cached, so a file added later is found by the next
    // request.
    if (!file) {
        if (!refused.empty()) {
            Report("Refused asset path \"" + path + "\": " + refused, error);
        } else if (error) {
            *error = "no asset \"" + path + "\"";
        }
        return nullptr;
    }
    // The same file was already loaded under another spelling; this one is linked to the same
    // asset.
    if (auto it = kind.byFile.find(*file); it != kind.byFile.end()) {
        kind.byPath[path].asset = it->second;
        return it->second;
    }
    // Set before the loader runs, so that a nested request for this path can see it.
    kind.byPath[path].loading = true;
    std::string why;
    std::shared_ptr<void> asset;
    try {
        asset = kind.load(AssetFile{path, *file}, why);
    } catch (const std::exception& e) {
        asset = nullptr;
        why = e.what();
    }
    Entry& entry = kind.byPath[path];  // the loader may have loaded others meanwhile
    entry.loading = false;
    if (!asset) {
        if (why.empty()) why = "not a valid " + ReadableTypeName(type);
        entry.error = "Cannot load \"" + path + "\" (" + file->string() + "): " + why;
        Report(entry.error, error);
        return nullptr;
    }
    entry.asset = asset;
    kind.byFile[*file] = asset;
    // Other spellings return earlier through byFile, so this keeps the path of the first load.
    kind.pathOf[asset.get()] = path;
    return asset;
}

std::string Assets::PathOfErased(std::type_index type, const void* asset) {
    auto kindIt = S().kinds.find(type);
    if (!asset || kindIt == S().kinds.end()) return {};
    auto it = kindIt->second->pathOf.find(asset);
    return it == kindIt->second->pathOf.end() ? std::string() : it->second;
}

// Assets still held elsewhere stay alive but lose their recorded path, and the next load makes a
// new object.
void Assets::Clear() {
    for (auto& [type, kind] : S().kinds) {
        kind->byPath.clear();
        kind->byFile.clear();
        kind->pathOf.clear();
    }
}

}  // namespace pr
