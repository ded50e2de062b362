#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace pr {

struct AssetFile;

// A template of objects (a level template, a prefab): one root object in the scene/template
// format, loaded by resource path from <path>.json under the asset roots and checked when
// loaded, so a template that loads also builds. Instantiate makes live copies.
class Prefab {
  public:
    Prefab(std::string path, std::filesystem::path file, nlohmann::json root);

    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return file_; }
    const nlohmann::json& root() const { return root_; }

    // The asset loader: parses the file and, when a world is running, builds it once without
    // waking it to check types, fields and references. nullptr and the reason when not valid.
    static std::shared_ptr<Prefab> FromFile(const AssetFile& file, std::string& error);

  private:
    std::string path_;
    std::filesystem::path file_;
    nlohmann::json root_;
};

}  // namespace pr
