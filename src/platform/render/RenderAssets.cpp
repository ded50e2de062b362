/*
 * Connects picture and material files to the asset system by registering a loader for each kind. A
 * static initialiser calls Register when the program loads; a later call builds a fresh
 * TextureCache and registers again. Loaders report failure by returning null with a reason in
 * `error`.
 */
#include "platform/render/RenderAssets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/Assets.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace pr {

namespace {

// Reads the whole file and leaves every check to ParseMaterial, so files and in-memory text obey
// the same rules.
std::shared_ptr<Material> LoadMaterial(const AssetFile& f, std::string& error) {
    std::ifstream in(f.file, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return RenderAssets::ParseMaterial(text.str(), error);
}

}  // namespace

std::shared_ptr<Material> RenderAssets::ParseMaterial(const std::string& text, std::string& error) {
    // The last argument turns exceptions off: bad syntax comes back as a discarded value, tested
    // next.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "expected a JSON object";
        return nullptr;
    }
    // Unknown keys are errors, so a misspelt "floats" is reported and not silently ignored.
    for (auto& [key, value] : j.items())
        if (key != "shader" && key != "floats") {
            error = "unknown material field \"" + key + "\"";
            return nullptr;
        }
    const std::string shader = j.value("shader", std::string());
    if (shader != Material::kDefaultShader && shader != Material::kShineShader) {
        error = "\"shader\" must be \"Default\" or \"Shine\"";
        return nullptr;
    }
    auto material = std::make_shared<Material>(shader);
    // "floats" is optional; without it the loop below sets nothing.
    const auto floats = j.value("floats", nlohmann::json::object());
    if (!floats.is_object()) {
        error = "\"floats\" must map names to numbers";
        return nullptr;
    }
    // One bad entry drops the whole material, so a half-filled one is never returned.
    for (auto& [name, value] : floats.items()) {
        if (!value.is_number()) {
            error = "float \"" + name + "\" is not a number";
            return nullptr;
        }
        material->SetFloat(name, value.get<float>());
    }
    return material;
}

void RenderAssets::Register(const std::filesystem::path& rasterCacheDir) {
    TextureCache::Options options;
    options.rasterCacheDir = rasterCacheDir;
    // Failures reach the log once, through the asset system, from lastError().
    auto pictures = std::make_shared<TextureCache>(options, [](const std::string&) {});
    // The loader captures the cache by shared pointer, which keeps it alive after Register
    // returns.
    Assets::Register<Sprite>(
        {".svg", ".png"},
        [pictures](const AssetFile& f, std::string& error) -> std::shared_ptr<Sprite> {
            std::shared_ptr<Texture> texture = pictures->Load(f.file.string(), 1.0f);
            if (!texture) {
                // A loader that fails must name a reason, so a general one stands in when the
                // cache gives none.
                error = pictures->lastError().empty() ? "not a picture" : pictures->lastError();
                return nullptr;
            }
            return std::make_shared<Sprite>(std::move(texture));
        });
    // A picture named by a scene or a template that is missing or broken is a transparent pixel:
    // the scene still loads and plays, with one warning naming the file.
    Assets::RegisterStandIn<Sprite>(
        [] { return std::make_shared<Sprite>(std::make_shared<Texture>(1, 1)); },
        "an empty picture");
    Assets::Register<Material>({".json"}, &LoadMaterial);
}

// Register returns void; the comma expression supplies the value that lets it run as a static
// initialiser.
static const bool registered = (RenderAssets::Register(), true);

}  // namespace pr
