#pragma once
// Files of the game's data by resource path ("Levels/Level12", "art/ui/next.svg"), searched in
// the asset roots: an --assets folder first, then the shipped assets/ folder. Each asset type
// registers a loader; an asset is loaded once and shared. A path that names no file gives
// nothing; a refused path or an invalid file gives nothing and one log line.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace pr {

// A file found for a resource path: the path as asked for and where it is on disk.
struct AssetFile {
    std::string path;
    std::filesystem::path file;
};

// Makes an asset from its file; nullptr with a reason in error when the file is not valid.
template <class T>
using AssetLoader = std::function<std::shared_ptr<T>(const AssetFile& file, std::string& error)>;

class Assets {
  public:
    // The roots, searched in order. Until set, the shipped folder alone.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    // Back to the shipped folder alone.
    static void ResetRoots();
    // The host's set-up: an override folder (may be empty) searched before the shipped one.
    // An error text when the override is not a folder.
    static std::optional<std::string> ConfigureRoots(const std::string& overrideDir);
    static std::vector<std::filesystem::path> Roots();
    // The shipped assets/ folder: beside or above the executable, else the source tree's.
    static std::filesystem::path ShippedRoot();

    // The file for a resource path. A path without one of the extensions gets each appended in
    // turn. Nothing when no file is there; a refused path also sets refused to the reason.
    static std::optional<std::filesystem::path> Find(const std::string& path,
                                                     const std::vector<std::string>& extensions,
                                                     std::string* refused = nullptr);

    // Registers the loader of T for files with these extensions (".svg", ".png").
    template <class T>
    static void Register(std::vector<std::string> extensions, AssetLoader<T> loader) {
        RegisterErased(typeid(T), std::move(extensions),
                       [loader = std::move(loader)](const AssetFile& f, std::string& error) {
                           return std::shared_ptr<void>(loader(f, error));
                       });
    }
    // Gives T a stand-in: from now on a T that is missing, refused or not valid loads as
    // `make()` (made once), with one warning line naming it and saying `standsIn` ("silence").
    // Kinds without one (templates, materials) keep failing: their absence is a structural error.
    template <class T>
    static void RegisterStandIn(std::function<std::shared_ptr<T>()> make, std::string standsIn) {
        RegisterStandInErased(
            typeid(T), [make = std::move(make)] { return std::shared_ptr<void>(make()); },
            std::move(standsIn));
    }
    // The shared asset, loaded on first use; nullptr when missing or not valid (the latter
    // logged once), or its stand-in.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path, nullptr));
    }
    // As Load, but a missing, refused or invalid asset sets error instead of logging.
    template <class T>
    static std::shared_ptr<T> TryLoad(const std::string& path, std::string& error) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path, &error));
    }
    // The path an asset was first loaded by; empty for assets made at run time.
    template <class T>
    static std::string PathOf(const std::shared_ptr<T>& asset) {
        return PathOfErased(typeid(T), asset.get());
    }
    static bool HasLoader(std::type_index type);
    // Forgets every loaded asset (loaders stay).
    static void Clear();

  private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const AssetFile&, std::string&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader);
    static void RegisterStandInErased(std::type_index type,
                                      std::function<std::shared_ptr<void>()> make,
                                      std::string standsIn);
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path,
                                            std::string* error);
    static std::string PathOfErased(std::type_index type, const void* asset);
};

}  // namespace pr
