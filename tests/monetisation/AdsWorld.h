#pragma once
// A headless game world holding the surviving objects of the start-up scene, built by hand:
// the game manager with its login counter, the event tracker, and the ad manager carrying the
// remote configuration holder. Events and log lines read back as short texts.
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "GameWorld.h"
#include "core/GameManager.h"
#include "core/TrackerController.h"
#include "core/UILogin7Day.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"

namespace pr::test {

class AdsWorld {
  public:
    explicit AdsWorld(const std::string& simJson = "", const std::string& dataDir = "")
        : g(simJson, "", dataDir) {
        Debug::TakeNew();
        GameObject* managerObject = GameObject::Create("GameManager");
        gm = managerObject->AddComponent<GameManager>();
        login = GameObject::Create("UILogin7Day", managerObject)->AddComponent<UILogin7Day>();
        tracker =
            GameObject::Create("TrackerController")->AddComponent<Analytics::TrackerController>();
        GameObject* adsObject = GameObject::Create("AdsManager");
        ads = adsObject->AddComponent<AdsManager>();
        config = GameObject::Create("RemoteConfigControl", adsObject)
                     ->AddComponent<RemoteConfigControl>();
    }

    // Analytics deliveries since the last call: "name" or "name{param=value,...}".
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const AnalyticsDelivery& d : g.services().Analytics().TakeNewDeliveries()) {
            if (d.kind != AnalyticsDelivery::Kind::Event) continue;
            std::string text = d.name;
            if (!d.parameters.empty()) {
                text += "{";
                for (size_t i = 0; i < d.parameters.size(); ++i) {
                    text +=
                        (i ? "," : "") + d.parameters[i].name + "=" + ValueText(d.parameters[i]);
                }
                text += "}";
            }
            out.push_back(text);
        }
        return out;
    }

    // The game's own debug log lines since the last call (the services' "[...]" lines left out).
    static std::vector<std::string> Log() {
        std::vector<std::string> out;
        for (std::string& line : Debug::TakeNew())
            if (line.empty() || line[0] != '[') out.push_back(std::move(line));
        return out;
    }

    void Frame(int n = 1) { g.Frame(n); }
    void Run(double seconds) { g.Run(std::chrono::duration<double>(seconds)); }
    Services& services() { return g.services(); }
    SimAdMediation& sdk() { return g.services().Ads(); }
    void Knob(const std::string& name, const std::string& value) {
        const std::string error = g.services().SetKnob(name, value);
        if (!error.empty()) throw std::runtime_error(error);
    }

    GameWorld g;
    GameManager* gm = nullptr;
    UILogin7Day* login = nullptr;
    Analytics::TrackerController* tracker = nullptr;
    AdsManager* ads = nullptr;
    RemoteConfigControl* config = nullptr;

  private:
    static std::string ValueText(const AnalyticsParameter& p) {
        if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
        std::ostringstream out;
        out << std::get<double>(p.value);
        return out.str();
    }
};

}  // namespace pr::test
