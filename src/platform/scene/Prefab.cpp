/*
 * Reads a template file and, when a world exists, proves it with a trial build that is destroyed
 * again; live copies are later built from the same JSON. The loader is registered for ".json"
 * during static initialisation.
 */
#include "platform/scene/Prefab.h"

#include "platform/assets/Assets.h"
#include "platform/object/World.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/TreeBuilder.h"

namespace pr {

Prefab::Prefab(std::string path, std::filesystem::path file, nlohmann::json root)
    : path_(std::move(path)), file_(std::move(file)), root_(std::move(root)) {}

std::shared_ptr<Prefab> Prefab::FromFile(const AssetFile& file, std::string& error) {
    std::optional<nlohmann::json> j = ReadJsonFile(file.file, error);
    if (!j) return nullptr;
    if (!j->is_object()) {
        error = "/: a template is one object";
        return nullptr;
    }
    if (j->contains("objects")) {
        error = "/objects: a template has one root object (\"objects\" is for scenes)";
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>(file.path, file.file, std::move(*j));
    // Without a world there is nowhere to put the trial's objects, so a wrong type or field shows
    // up only at Instantiate. A failed Build has already cleaned up, which is why Check can be
    // skipped then.
    if (World::Current()) {
        TreeBuilder trial;
        if (!trial.Build(prefab->root(), nullptr, "") || !trial.Check()) {
            error = trial.error();
            return nullptr;
        }
    }
    return prefab;
}

static const bool registered = (Assets::Register<Prefab>({".json"}, &Prefab::FromFile), true);

}  // namespace pr
