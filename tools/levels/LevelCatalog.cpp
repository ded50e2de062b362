/*
 * Builds the list of levels from the splash scene's GameManager component and the template files
 * on disk. Load takes the first scene found in the roots, reads the main level count and the
 * chapter rows from it, then calls List, which appends the main sequence followed by each chapter.
 * A sequence lists its configured numbers first and then the higher-numbered templates found on
 * disk, marked as out of sequence. Select resolves requested paths against that list.
 */
#include "levels/LevelCatalog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace pr {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
constexpr const char* kSplashScene = "scenes/Splash.json";

// The first component of type GameManager in a tree of scene objects.
const json* FindGameManager(const json& objects) {
    if (!objects.is_array()) return nullptr;
    // Depth first: an object's own components are looked at before its children.
    for (const json& o : objects) {
        if (!o.is_object()) continue;
        if (auto it = o.find("components"); it != o.end() && it->is_array())
            for (const json& c : *it)
                if (c.is_object() && c.value("type", "") == "GameManager") return &c;
        if (auto it = o.find("children"); it != o.end())
            if (const json* found = FindGameManager(*it)) return found;
    }
    return nullptr;
}

// A whole-number field of a component, 0 when absent or of another kind (as the game reads it).
int WholeNumber(const json& component, const char* key) {
    auto it = component.find(key);
    return it != component.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::optional<json> ReadJson(const fs::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        error = file.string() + " is not valid JSON";
        return std::nullopt;
    }
    return j;
}

// Level numbers of the "Level<N>.json" templates in `folder` of every root.
std::set<int> NumbersOnDisk(const std::vector<fs::path>& roots, const std::string& folder) {
    // A set, so a level present in several roots counts once and the numbers come out ascending.
    std::set<int> numbers;
    for (const fs::path& root : roots) {
        // With an error code, the iterator for a root that lacks this folder is simply empty
        // instead of throwing.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(root / folder, ec)) {
            if (e.path().extension() != ".json") continue;
            auto entry = LevelEntry::FromPath(folder + "/" + e.path().stem().string());
            if (entry) numbers.insert(entry->number);
        }
    }
    return numbers;
}
}  // namespace

std::optional<LevelCatalog> LevelCatalog::Load(const std::vector<fs::path>& roots,
                                               std::string& error) {
    std::optional<json> scene;
    // The first root that has the scene decides: if its file does not parse, Load fails rather
    // than trying the next root.
    for (const fs::path& root : roots) {
        if (!fs::exists(root / kSplashScene)) continue;
        scene = ReadJson(root / kSplashScene, error);
        if (!scene) return std::nullopt;
        break;
    }
    if (!scene) {
        error = std::string("no ") + kSplashScene + " in the asset roots";
        return std::nullopt;
    }
    // Kept in a local because gm points into it; a scene that is not an object gives null, in
    // which no GameManager is found.
    const json objects = scene->is_object() ? scene->value("objects", json::array()) : json();
    const json* gm = FindGameManager(objects);
    if (!gm) {
        error = std::string(kSplashScene) + " has no GameManager";
        return std::nullopt;
    }
    LevelCatalog catalog;
    catalog.maxLevel_ = WholeNumber(*gm, "maxLevel");
    const json rows = gm->value("listChapter", json::array());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto chapter = static_cast<Chapter>(i);
        // The row index alone decides the chapter. Chapter::Max stands for the main sequence in
        // ListSequence, so a row at that index is passed over.
        if (chapter == Chapter::Max || !rows[i].is_object()) continue;
        // A missing name defaults to the expected one and so raises no note; a name that is not a
        // string is compared as its JSON text.
        const json name = rows[i].value("chapter_Name", json(ChapterName(chapter)));
        const std::string named = name.is_string() ? name.get<std::string>() : name.dump();
        if (named != ChapterName(chapter))
            catalog.notes_.push_back("listChapter row " + std::to_string(i) + " names " + named +
                                     ", but the game reads it as chapter " + ChapterName(chapter));
        catalog.chapters_.push_back({chapter, WholeNumber(rows[i], "maxLevel")});
    }
    catalog.List(roots);
    return catalog;
}

std::optional<std::vector<LevelEntry>> LevelCatalog::Select(const std::vector<std::string>& paths,
                                                            std::string& error) const {
    std::vector<LevelEntry> out;
    for (const std::string& path : paths) {
        auto listed = std::find_if(levels_.begin(), levels_.end(),
                                   [&](const LevelEntry& e) { return e.path == path; });
        if (listed != levels_.end()) {
            out.push_back(*listed);
            continue;
        }
        std::optional<LevelEntry> entry = LevelEntry::FromPath(path);
        if (!entry) {
            error =
                "\"" + path + "\" is not a level path (Levels/Level12, LevelsChapterHuman/Level3)";
            return std::nullopt;
        }
        // Well formed but not in the list: still accepted, only marked as outside the sequence.
        entry->inSequence = false;
        out.push_back(*entry);
    }
    return out;
}

void LevelCatalog::List(const std::vector<fs::path>& roots) {
    ListSequence(roots, Chapter::Max, maxLevel_);
    for (const ChapterSize& c : chapters_) ListSequence(roots, c.chapter, c.levels);
}

void LevelCatalog::ListSequence(const std::vector<fs::path>& roots, Chapter chapter, int size) {
    auto make = [chapter](int n) {
        return chapter == Chapter::Max ? LevelEntry::Main(n) : LevelEntry::InChapter(chapter, n);
    };
    for (int n = 1; n <= size; ++n) levels_.push_back(make(n));
    // The folder is cut from a sample path: Levels/Level1 gives Levels.
    const std::string folder = make(1).path.substr(0, make(1).path.find('/'));
    for (int n : NumbersOnDisk(roots, folder)) {
        // Numbers up to size were listed above whether or not a template exists. With size 10,
        // templates 3 and 12 on disk add only 12.
        if (n <= size) continue;
        LevelEntry extra = make(n);
        extra.inSequence = false;
        levels_.push_back(extra);
    }
}

}  // namespace pr
