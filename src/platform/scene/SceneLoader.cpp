/*
 * Finds a scene's JSON file, checks its top level and builds its roots with one shared
 * TreeBuilder, so a bad root takes the others down with it and nothing wakes until the whole file
 * is built. The helpers return an error text or nothing, and Build logs the one it gets.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/TreeBuilder.h"

namespace pr {

using nlohmann::json;

namespace {

// Keys starting with "_" are let through as comments; another unknown key is an error, so a
// misspelt "objects" is named in the message.
std::optional<std::string> CheckTop(const json& j) {
    if (!j.is_object()) return "/: a scene file is {\"objects\": [...]}";
    for (auto& [key, value] : j.items())
        if (key != "objects" && (key.empty() || key[0] != '_')) return "/" + key + ": unknown key";
    if (!j.contains("objects") || !j["objects"].is_array())
        return "/objects: expected a list of objects";
    return std::nullopt;
}

// Builds every root; the first error text, with everything built destroyed.
std::optional<std::string> BuildRoots(const json& objects) {
    // One builder for the whole file lets a field in one root refer to an object in another,
    // whichever comes first.
    TreeBuilder builder;
    for (size_t i = 0; i < objects.size(); ++i)
        if (!builder.Build(objects[i], nullptr, "/objects/" + std::to_string(i)))
            return builder.error();
    if (!builder.Finish()) return builder.error();
    return std::nullopt;
}

}  // namespace

bool SceneLoader::Build(const std::string& name, Scene& scene) {
    // Roots are built with no parent, which puts them in the active scene, so building for another
    // scene would fill the wrong one.
    if (World::Current()->scenes().activeScene() != &scene) {
        Debug::LogError("Scene \"" + name + "\" can only be built as the active scene.");
        return false;
    }
    std::string path = "scenes/" + name, refused;
    // A file that is merely absent returns false in silence, while a path that Assets refuses is
    // logged.
    std::optional<std::filesystem::path> file = Assets::Find(path, {".json"}, &refused);
    if (!file) {
        if (!refused.empty()) Debug::LogError("Refused asset path \"" + path + "\": " + refused);
        return false;
    }
    std::string error;
    std::optional<json> j = ReadJsonFile(*file, error);
    std::optional<std::string> problem;
    // The assignment in the second condition is meant: CheckTop's result is stored and tested at
    // once, and roots are built only when it is empty.
    if (!j) {
        problem = error;
    } else if (!(problem = CheckTop(*j))) {
        problem = BuildRoots((*j)["objects"]);
    }
    if (problem) {
        Debug::LogError("Cannot load scene \"" + name + "\" (" + file->string() + "): " + *problem);
        return false;
    }
    return true;
}

// The file is not parsed, so Build can still fail for a name that exists.
bool SceneLoader::Exists(const std::string& name) {
    return !name.empty() && Assets::Find("scenes/" + name, {".json"}).has_value();
}

SceneBuilder SceneLoader::Builder() {
    return [](const std::string& name, Scene& scene) { return Build(name, scene); };
}

}  // namespace pr
