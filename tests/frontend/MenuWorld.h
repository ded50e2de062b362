#pragma once
// A headless game world on the shipped "Menu1" scene: the start-up scene's surviving objects
// built by hand (game manager with a chapter table, ready event tracker, ad manager), a
// stand-in "GamePlay" scene in an asset folder searched first, and a chosen screen size.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/GameManager.h"
#include "core/TrackerController.h"
#include "core/UILogin7Day.h"
#include "frontend/MenuManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/host/ObjectPath.h"
#include "platform/render/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/AnalyticsDelivery.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {

// Switches the screen size for one test and back to the reference screen afterwards.
class ScreenSize {
  public:
    ScreenSize(int width, int height) { Screen::SetResolution(width, height); }
    ~ScreenSize() { Screen::ResetResolution(); }
};

class MenuWorld {
  public:
    // Chapter table of the tests: unlock levels 10, 20, 30, 40; three levels each.
    MenuWorld() : root_(FreshRoot()) {
        Assets::SetRoots({root_, Assets::ShippedRoot()});
        Assets::Clear();
        Debug::TakeNew();
        GameObject* managerObject = GameObject::Create("GameManager");
        gm = managerObject->AddComponent<GameManager>();
        gm->maxLevel = 50;
        gm->listChapter = {{Chapter::Circle, 10, 3}, {Chapter::Human, 20, 3},
                           {Chapter::Around, 30, 3}, {Chapter::Cut, 40, 3},
                           {Chapter::Max, 0, 0},     {Chapter::PullPin, 0, 0}};
        GameObject::Create("UILogin7Day", managerObject)->AddComponent<UILogin7Day>();
        tracker =
            GameObject::Create("TrackerController")->AddComponent<Analytics::TrackerController>();
        tracker->beaconIsReady = true;
        GameObject* adsObject = GameObject::Create("AdsManager");
        ads = adsObject->AddComponent<AdsManager>();
        GameObject::Create("RemoteConfigControl", adsObject)->AddComponent<RemoteConfigControl>();
    }
    ~MenuWorld() {
        Assets::ResetRoots();
        Assets::Clear();
        std::filesystem::remove_all(root_);
    }

    // Loads the menu (after the preferences a test has set) and lets it start.
    MenuManager* OpenMenu() {
        SceneManagement::LoadScene("Menu1");
        Frame(2);
        menu = MenuManager::Instance();
        return menu;
    }
    // Lets the simulated ad SDK start and load its rewarded ad.
    void LoadAds() { Run(3.0); }

    GameObject* Find(const std::string& name) { return FindByPath("//" + name); }
    bool Active(const std::string& name) {
        GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    std::string SceneName() { return SceneManagement::ActiveSceneName(); }

    // Names of the analytics events since the last call.
    std::vector<std::string> EventNames() {
        std::vector<std::string> out;
        for (const AnalyticsDelivery& d : g.services().Analytics().TakeNewDeliveries())
            if (d.kind == AnalyticsDelivery::Kind::Event) out.push_back(d.name);
        return out;
    }
    // The game's own log lines since the last call (the services' "[...]" lines left out).
    static std::vector<std::string> Log() {
        std::vector<std::string> out;
        for (std::string& line : Debug::TakeNew())
            if (line.empty() || line[0] != '[') out.push_back(std::move(line));
        return out;
    }

    void Frame(int n = 1) { g.Frame(n); }
    void Run(double seconds) { g.Run(std::chrono::duration<double>(seconds)); }

    GameWorld g;
    GameManager* gm = nullptr;
    Analytics::TrackerController* tracker = nullptr;
    AdsManager* ads = nullptr;
    MenuManager* menu = nullptr;

  private:
    static std::filesystem::path FreshRoot() {
        static int counter = 0;
        auto root = std::filesystem::temp_directory_path() /
                    ("pr-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "GamePlay.json")
            << R"({"objects": [{"name": "GamePlayStandIn"}]})";
        return root;
    }

    std::filesystem::path root_;
};

}  // namespace pr::test
