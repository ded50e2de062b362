#pragma once
// A headless game world on the shipped "Menu1" scene: the start-up scene's surviving objects
// (with a chapter table and a ready tracker), a stand-in "GamePlay" scene in an asset folder
// searched first, and a chosen screen size.
#include <string>
#include <vector>

#include "GameWorld.h"
#include "frontend/MenuManager.h"
#include "platform/base/Debug.h"
#include "platform/host/ObjectPath.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "world/Deliveries.h"
#include "world/ScratchFolder.h"
#include "world/StartupObjects.h"

namespace pr::test {

// Switches the screen size for one test and back to the reference screen afterwards.
class ScreenSize {
  public:
    ScreenSize(int width, int height) { Screen::SetResolution(width, height); }
    ~ScreenSize() { Screen::ResetResolution(); }
};

class MenuWorld : public FrameClock<MenuWorld>, public StartupObjects {
  public:
    // Chapter table of the tests: unlock levels 10, 20, 30, 40; three levels each.
    MenuWorld() : assets_("pr-menu") {
        assets_.WriteText("scenes/GamePlay.json", R"({"objects": [{"name": "GamePlayStandIn"}]})");
        assets_.Install();
        Debug::TakeNew();
        const ChapterTable table{50,
                                 {{Chapter::Circle, 10, 3},
                                  {Chapter::Human, 20, 3},
                                  {Chapter::Around, 30, 3},
                                  {Chapter::Cut, 40, 3},
                                  {Chapter::Max, 0, 0},
                                  {Chapter::PullPin, 0, 0}}};
        BuildStartup(true, &table);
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
    std::vector<std::string> EventNames() { return test::EventNames(g.services()); }
    static std::vector<std::string> Log() { return GameLog(); }

    void StepFrame(double dt) { g.StepFrame(dt); }
    World& ClockWorld() { return g.world(); }

    GameWorld g;
    MenuManager* menu = nullptr;

  private:
    AssetFolder assets_;
};

}  // namespace pr::test
