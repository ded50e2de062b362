#pragma once
// The objects of the start-up scene that live on through every scene, built by hand: the game
// manager with its login counter, the event tracker, and the ad manager carrying the remote
// configuration holder. A test world derives from it and builds them once its game runs.
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/TrackerController.h"
#include "core/UILogin7Day.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/object/GameObject.h"

namespace pr::test {

inline Analytics::TrackerController* AddTracker(bool ready, const std::string& name = "Tracker") {
    auto* tracker = GameObject::Create(name)->AddComponent<Analytics::TrackerController>();
    tracker->beaconIsReady = ready;
    return tracker;
}

// The game manager's level and chapter table, where a world sets one.
struct ChapterTable {
    int maxLevel = 0;
    std::vector<DataChapter> chapters;
};

struct StartupObjects {
    // Builds the objects in the start-up scene's order; the table goes to the game manager
    // before anything else is made.
    void BuildStartup(bool trackerReady, const ChapterTable* table = nullptr) {
        GameObject* managerObject = GameObject::Create("GameManager");
        gm = managerObject->AddComponent<GameManager>();
        if (table) {
            gm->maxLevel = table->maxLevel;
            gm->listChapter = table->chapters;
        }
        login = GameObject::Create("UILogin7Day", managerObject)->AddComponent<UILogin7Day>();
        tracker = AddTracker(trackerReady, "TrackerController");
        GameObject* adsObject = GameObject::Create("AdsManager");
        ads = adsObject->AddComponent<AdsManager>();
        config = GameObject::Create("RemoteConfigControl", adsObject)
                     ->AddComponent<RemoteConfigControl>();
    }

    GameManager* gm = nullptr;
    UILogin7Day* login = nullptr;
    Analytics::TrackerController* tracker = nullptr;
    AdsManager* ads = nullptr;
    RemoteConfigControl* config = nullptr;
};

}  // namespace pr::test
