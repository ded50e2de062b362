/*
 * Turns the --level and --chapter options into a changed start. Both are checked before anything
 * is written, so a refused run leaves the saved progress as it was. The level goes into
 * PlayerPrefs at once; a chapter outside the main sequence waits on a TesterStart object until the
 * game manager exists, is copied into it, and the object then destroys itself.
 */
#include "game/TesterStart.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "gameplay/LevelPaths.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

namespace {

constexpr std::array kOffered = {Chapter::Circle, Chapter::Human, Chapter::Around, Chapter::Cut};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Lowers both sides, so the option matches in whatever case it is typed.
std::optional<Chapter> OfferedChapter(const std::string& name) {
    for (Chapter c : kOffered)
        if (Lower(ChapterName(c)) == Lower(name)) return c;
    return std::nullopt;
}

bool LevelExists(Chapter chapter, int level) {
    const std::string path =
        IsMainSequence(chapter) ? MainLevelPath(level) : ChapterLevelPath(chapter, level);
    return Assets::Find(path, {".json"}).has_value();
}

// The highest level of the sequence, for the message: the last of an unbroken run from 1.
int LastLevel(Chapter chapter) {
    // Probes n + 1 before counting it: with levels 1, 2, 3 and 5 present the answer is 3, and
    // without a level 1 it is 0.
    int n = 0;
    while (LevelExists(chapter, n + 1)) ++n;
    return n;
}

}  // namespace

std::optional<std::string> ApplyTesterStart(World&, const CommandLine& cmd) {
    if (!cmd.level && cmd.chapter.empty()) return std::nullopt;
    Chapter chapter = Chapter::Max;
    if (!cmd.chapter.empty()) {
        auto found = OfferedChapter(cmd.chapter);
        if (!found)
            return "--chapter takes Circle, Human, Around or Cut, not \"" + cmd.chapter + "\"";
        chapter = *found;
    }
    const std::string sequence = IsMainSequence(chapter) ? std::string("the main sequence")
                                                         : "chapter " + ChapterName(chapter);
    if (cmd.level && !LevelExists(chapter, *cmd.level))
        return "--level " + std::to_string(*cmd.level) + ": " + sequence + " has levels 1 to " +
               std::to_string(LastLevel(chapter));
    if (cmd.level) {
        // These are the keys a win writes in GamePlayManager, so the next win carries on from
        // here.
        const std::string key = IsMainSequence(chapter)
                                    ? std::string(Constant::CURRENT_LEVEL)
                                    : ChapterKey(Constant::CURRENT_LEVEL_CHAPTER, chapter);
        PlayerPrefs::SetInt(key, *cmd.level);
    }
    Debug::Log("tester start: " + sequence +
               (cmd.level ? ", level " + std::to_string(*cmd.level) : std::string()));
    if (!IsMainSequence(chapter)) {
        GameObject* go = GameObject::Create("TesterStart");
        go->AddComponent<TesterStart>()->chapter = chapter;
        // Without this the load of the next scene could remove the object before it has handed
        // over its chapter.
        DontDestroyOnLoad(go);
    }
    return std::nullopt;
}

void TesterStart::Update() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->currentChapter = chapter;
    // One hand-over is enough; staying would overwrite the current chapter again in the next
    // frame.
    Destroy(gameObject());
}

namespace {
const bool registered = RegisterType<TesterStart, Behaviour>("TesterStart");
}  // namespace

}  // namespace pr
