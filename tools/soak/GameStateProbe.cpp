/*
 * Gathers a snapshot of the running game into one JSON object for a driver outside the process.
 * ProbeGameState fills in the parts that are there in any scene, then looks up the gameplay and
 * menu managers and adds a section for each one it finds. It reads the live objects afresh on each
 * call and keeps nothing between calls.
 */
#include "GameStateProbe.h"

#include <fstream>
#include <string>

#include "core/Chapter.h"
#include "core/GameManager.h"
#include "frontend/MenuManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/host/App.h"
#include "platform/object/EnumRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/services/AdKind.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PrefStore.h"
#include "puzzles/LevelManager.h"

namespace pr::soak {

namespace {

using nlohmann::json;

// A null reference counts as off, and so does an object whose parent is inactive, since the flag
// is the one for the whole hierarchy.
bool On(const Ref<GameObject>& obj) {
    return obj && obj->activeInHierarchy();
}

json GamePlay(GamePlayManager& g) {
    const GameManager* gm = FindObjectOfType<GameManager>();
    // The order of the tests matters: each pointer is checked before it is followed. An active
    // level manager is not enough, as the level parent must also have a child.
    const bool hasLevel = g.levelManager && g.levelManager->gameObject()->activeInHierarchy() &&
                          g.parentLevel && g.parentLevel->childCount() > 0;
    return {{"gameState", EnumRegistry::NameOf(g.gameState)},
            {"chapter", gm ? ChapterName(gm->currentChapter) : ""},
            {"level", g.currentLevel},
            {"hasLevel", hasLevel},
            {"levelCopies", g.parentLevel ? g.parentLevel->childCount() : 0},
            {"activeSetting", g.activeSetting},
            {"showTutLv2", g.showTutLv2},
            {"popupRate", On(g.popupRate)},
            {"popupQuit", On(g.popupQuit)},
            {"popupCompleteChapter", On(g.popupCompleteChapter)},
            {"popupUnlockChapter", On(g.popupUnlockChapter)},
            {"transitionNext", On(g.transitionNext)},
            {"btnNext", On(g.btnNext)},
            {"btnHint", On(g.btnHint)},
            {"commingSoon", On(g.commingSoon)},
            {"DevMode", On(g.DevMode)}};
}

json Menu(MenuManager& m) {
    return {{"popupUnlock", On(m.popupUnlock)}, {"popupSetting", On(m.popupSetting)}};
}

// Without a /proc file system the stream does not open, the loop never runs and the result is an
// empty object.
json Memory() {
    json out = json::object();
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        for (const char* key : {"VmRSS", "VmHWM"}) {
            // rfind with position 0 tests for a prefix. For "VmRSS:    1234 kB", stol skips the
            // blanks after the colon and stops before the unit, giving 1234.
            if (line.rfind(std::string(key) + ":", 0) == 0)
                out[key] = std::stol(line.substr(line.find(':') + 1));
        }
    }
    return out;
}

}  // namespace

json ProbeGameState(App& app) {
    World& world = app.world();
    // "ad" and "maxLevel" start as null so that their keys are present in every answer, while
    // "gameplay" and "menu" are left out when their manager is not found.
    json out{{"scene", world.scenes().activeScene()->name()},
             {"frame", world.time().frameCount},
             {"time", world.time().time},
             {"ad", nullptr},
             {"maxLevel", nullptr},
             {"memory", Memory()}};
    if (Services* services = GameServices()) {
        if (auto ad = services->Ads().CurrentShownAd())
            out["ad"] = {{"kind", AdKindFormat(ad->kind)},
                         {"placement", ad->placement},
                         {"left", ad->secondsLeft}};
    }
    // Asking for the key first keeps a stored 0 apart from a value that was never stored.
    if (world.prefs().HasKey("MaxLevel")) out["maxLevel"] = world.prefs().GetInt("MaxLevel");
    if (auto* g = FindObjectOfType<GamePlayManager>()) out["gameplay"] = GamePlay(*g);
    if (auto* m = FindObjectOfType<MenuManager>()) out["menu"] = Menu(*m);
    return out;
}

}  // namespace pr::soak
