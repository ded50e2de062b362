#pragma once
// A headless game world with the gameplay screen built by hand, its objects named after the
// screen's fields, the start-up scene's surviving objects beside it, and level templates
// written into a fresh asset folder that is searched before the shipped one.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "gameplay/GamePlayManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzles/LevelManager.h"
#include "puzzles/draw/DrawLine.h"
#include "world/Deliveries.h"
#include "world/ScratchFolder.h"
#include "world/StartupObjects.h"

namespace pr::test {

using nlohmann::json;

// An object of a template: name, optional position, components and children.
inline json Obj(const std::string& name, json components = json::array(),
                json children = json::array(), std::vector<float> position = {}) {
    json o{{"name", name}};
    if (!position.empty()) o["transform"] = {{"position", position}};
    if (!components.empty()) o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

inline json RefTo(const std::string& path) {
    return json{{"ref", path}};
}

// A level template: the LevelManager's own fields over pictures "first" and "success" and an
// "IconSuccess" marker.
inline json LevelTemplate(const std::string& mode, json fields = json::object(),
                          json children = json::array()) {
    json manager{{"type", "LevelManager"},
                 {"mode", mode},
                 {"textQuest", "Question of the " + mode + " level"},
                 {"first", RefTo("first")},
                 {"success", RefTo("success")},
                 {"iconSuccess", RefTo("IconSuccess")}};
    for (auto& [k, v] : fields.items()) manager[k] = v;
    json kids = json::array({Obj("first"), Obj("success"), Obj("IconSuccess", {}, {}, {1, 2, 0})});
    for (auto& c : children) kids.push_back(c);
    return Obj("Level", json::array({manager}), kids);
}

// A draw level with one hint marker per point and four walls.
inline json DrawTemplate(const std::vector<std::pair<float, float>>& points,
                         json fields = json::object()) {
    json markers = json::array();
    for (size_t i = 0; i < points.size(); ++i)
        markers.push_back(
            Obj("P" + std::to_string(i), {}, {}, {points[i].first, points[i].second, 0}));
    json walls = json::array();
    for (const char* w : {"WallLeft", "WallRight", "WallBottom", "WallTop"}) {
        bool upright = std::string(w) == "WallLeft" || std::string(w) == "WallRight";
        json box{{"type", "BoxCollider2D"}, {"isTrigger", true}};
        box["size"] = upright ? json::array({0.3, 40}) : json::array({40, 0.3});
        walls.push_back(Obj(w, json::array({box, {{"type", "Wall"}}})));
    }
    fields["hint"] = RefTo("Hint");
    fields["hintInstan"] = RefTo("HintInstan");
    fields["listWall"] = json::array({RefTo("Walls/WallLeft"), RefTo("Walls/WallRight"),
                                      RefTo("Walls/WallBottom"), RefTo("Walls/WallTop")});
    return LevelTemplate(
        "Draw", fields,
        json::array({Obj("Hint", {}, markers), Obj("HintInstan"), Obj("Walls", {}, walls)}));
}

// A cut level: pieces under "Items" at these heights, the win line at lineY.
inline json CutTemplate(const std::vector<float>& heights, float lineY) {
    json pieces = json::array();
    for (size_t i = 0; i < heights.size(); ++i)
        pieces.push_back(Obj("Piece" + std::to_string(i), {}, {}, {0, heights[i], 0}));
    json fields{{"modeCut_posWin", RefTo("WinLine")}, {"modeCut_parentItems", RefTo("Items")}};
    return LevelTemplate(
        "Cut", fields,
        json::array({Obj("WinLine", {}, {}, {0, lineY, 0}), Obj("Items", {}, pieces)}));
}

class GameplayWorld : public FrameClock<GameplayWorld>, public StartupObjects {
  public:
    // The simulated interstitial never fills unless asked, so forced ads run their action at
    // once; AdsManager::forceAdsPosition tells whether one was asked for.
    explicit GameplayWorld(
        const std::string& simJson = R"({"ads": {"interstitial": {"fill": false}}})")
        : templates("pr-templates"), g(simJson) {
        templates.Install();
        Debug::TakeNew();
        AdsManager::forceAdsPosition.reset();
        const ChapterTable table{20,
                                 {{Chapter::Circle, 5, 4},
                                  {Chapter::Human, 8, 3},
                                  {Chapter::Around, 8, 3},
                                  {Chapter::Cut, 12, 3},
                                  {Chapter::Max, 0, 0},
                                  {Chapter::PullPin, 1, 3}}};
        BuildStartup(true, &table);
        BuildScreen();
    }

    GameObject* Named(const std::string& name) { return objects_.at(name); }
    bool Active(const std::string& name) { return Named(name)->activeSelf(); }
    LevelManager* Level() { return LevelManager::Live(); }
    int LevelCount() { return screen->parentLevel->childCount(); }

    void StepFrame(double dt) { g.StepFrame(dt); }
    World& ClockWorld() { return g.world(); }
    // A press and release of the primary pointer at a screen point, one frame each.
    void Tap(Vec2 screenPoint = {540, 300}) {
        g.world().input().Inject({InputEvent::Kind::PointerDown, screenPoint});
        Frame();
        g.world().input().Inject({InputEvent::Kind::PointerUp, screenPoint});
        Frame();
    }

    // Analytics events and user properties since the last call: "name",
    // "name{param=value,...}" or "property name=value".
    std::vector<std::string> Events() { return DeliveryTexts(g.services(), true); }
    // Only the "level_status" events and the user properties.
    std::vector<std::string> LevelEvents() {
        std::vector<std::string> out;
        for (auto& e : Events())
            if (e.rfind("level_status", 0) == 0 || e.rfind("property unlock_level", 0) == 0)
                out.push_back(e);
        return out;
    }

    AssetFolder templates;
    GameWorld g;
    GamePlayManager* screen = nullptr;
    DrawLine* drawer = nullptr;

  protected:
    // A screen object under its own name, switched on or off, with a rect transform if asked.
    GameObject* Make(const std::string& name, GameObject* parent, bool on = true,
                     bool rect = false) {
        GameObject* go = GameObject::Create(name, parent, rect);
        go->SetActive(on);
        objects_[name] = go;
        return go;
    }

  private:
    void BuildScreen() {
        GameObject* root = Make("GamePlayManager", nullptr);
        screen = root->AddComponent<GamePlayManager>();
        GamePlayManager& s = *screen;
        s.textLevel = Make("textLevel", root)->AddComponent<Text>();
        s.textQuest = Make("textQuest", root)->AddComponent<Text>();
        s.btnHint = Make("btnHint", root);
        s.btnReplay = Make("btnReplay", root);
        s.btnNext = Make("btnNext", root, false);
        s.fxWin = Make("fxWin", root, false)->AddComponent<ParticleSystem>();
        s.commingSoon = Make("commingSoon", root, false);
        s.iconSuccess = Make("iconSuccess", root, false);
        s.parentLevel = Make("parentLevel", root)->transform();
        s.transitionNext = Make("transitionNext", root, false);
        s.tutorial_lv1 = Make("tutorial_lv1", root, false);
        s.tutorial_lv2 = Make("tutorial_lv2", root, false);
        s.tutorial_lv3 = Make("tutorial_lv3", root, false);
        s.tutorial_lv7 = Make("tutorial_lv7", root, false);
        s.tutorial_lv8 = Make("tutorial_lv8", root, false);
        s.tutorial_lv13 = Make("tutorial_lv13", root, false);
        s.fx_emoji = Make("fx_emoji", root, false)->AddComponent<ParticleSystem>();
        for (int i = 0; i < 12; ++i) s.listMaterialEmoji.push_back("emoji" + std::to_string(i));
        Make("Main Camera", nullptr)->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
        s.modeDraw_Line = Make("modeDraw_Line", root, false);
        drawer = s.modeDraw_Line->AddComponent<DrawLine>();
        drawer->linePrefab = Assets::Load<Prefab>("prefabs/Line");
        drawer->Pen = Make("Pen", s.modeDraw_Line.get(), false)->transform();
        s.modeDelete_onMouseEvent = Make("modeDelete_onMouseEvent", root, false);
        s.modeDelete_Erase = Make("modeDelete_Erase", root, false);
        s.modeSearch_Glass = Make("modeSearch_Glass", root, false);
        s.modeXray_Glass = Make("modeXray_Glass", root, false);
        for (int i = 0; i < 4; ++i)
            s.listUIMode.emplace_back(Make("panel" + std::to_string(i), root, false));
        s.popupCompleteChapter = Make("popupCompleteChapter", root, false);
        s.contentPopupCompleteChapter =
            Make("contentPopupCompleteChapter", Named("popupCompleteChapter"))->transform();
        s.avatarChapter =
            Make("avatarChapter", Named("contentPopupCompleteChapter"))->AddComponent<Image>();
        s.textChapter =
            Make("textChapter", Named("contentPopupCompleteChapter"))->AddComponent<Text>();
        s.popupUnlockChapter = Make("popupUnlockChapter", root, false);
        s.contentPopupUnlockChapter =
            Make("contentPopupUnlockChapter", Named("popupUnlockChapter"))->transform();
        s.hintObject = Assets::Load<Prefab>("prefabs/HintPoint");
    }

    std::map<std::string, GameObject*> objects_;
};

}  // namespace pr::test
