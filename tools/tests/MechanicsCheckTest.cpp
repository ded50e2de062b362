// The level checker on small levels that use the decoy, several-answer and payoff options:
// each is won by its solutions and refuses its wrong attempts, and the same attempt wins (so
// the checker fails the level) when the option is taken away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "levels/LevelEntry.h"
#include "levels/LevelPlayer.h"

namespace pr {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr double kParentY = -0.3;  // the level parent's world y

json Ref(const std::string& path) {
    return {{"ref", path}};
}

json At(const std::string& name, double x, double y, json components = json::array(),
        json children = json::array()) {
    json o{{"name", name}, {"transform", {{"position", {x, y}}}}};
    if (!components.empty()) o["components"] = components;
    if (!children.empty()) o["children"] = children;
    return o;
}

json Sprite(const char* picture = "art/test/piece.svg", int order = 3) {
    return {{"type", "SpriteRenderer"}, {"sprite", picture}, {"sortingOrder", order}};
}

json Box(double w, double h, bool trigger = false) {
    return {{"type", "BoxCollider2D"}, {"size", {w, h}}, {"isTrigger", trigger}};
}

// A level root: the LevelManager with these fields over pictures first / success and the
// success marker.
json Level(const std::string& mode, json fields, json children) {
    json manager{
        {"type", "LevelManager"},           {"mode", mode},          {"typeEmoji", "Like"},
        {"textQuest", "A question."},       {"first", Ref("first")}, {"success", Ref("success")},
        {"iconSuccess", Ref("IconSuccess")}};
    for (auto& [k, v] : fields.items()) manager[k] = v;
    json kids = json::array({{{"name", "first"}, {"components", {Sprite("art/test/card.svg", 0)}}},
                             {{"name", "success"}, {"active", false}},
                             At("IconSuccess", 3, 3)});
    for (auto& c : children) kids.push_back(c);
    return {{"name", "TestLevel"}, {"components", {manager}}, {"children", kids}};
}

// Automation commands in world units, from template points (the level parent's offset added).
struct Script {
    std::string text;
    Script& Down(double x, double y) { return Say("pointer down", x, y).Frames(1); }
    Script& Move(double x, double y) { return Say("pointer move", x, y); }
    Script& Frames(int n) {
        text += "frames " + std::to_string(n) + "\n";
        return *this;
    }
    Script& Up() {
        text += "pointer up\n";
        return Frames(2);
    }
    // One move a frame from (ax, ay) to (bx, by), 0.1 units apart at most.
    Script& Glide(double ax, double ay, double bx, double by) {
        const int n = 1 + static_cast<int>(std::hypot(bx - ax, by - ay) / 0.1);
        for (int i = 1; i <= n; ++i) Move(ax + (bx - ax) * i / n, ay + (by - ay) * i / n).Frames(1);
        return *this;
    }
    Script& Header(const char* kind, const char* name) {
        text += std::string("## ") + kind + " " + name + "\n";
        return *this;
    }
    Script& Say(const char* what, double x, double y) {
        char line[96];
        std::snprintf(line, sizeof line, "%s %.3f %.3f world\n", what, x, y + kParentY);
        text += line;
        return *this;
    }
};

class MechanicsCheck : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("mechanics-check-" + std::to_string(getpid()));
    fs::path assets = dir / "assets";

    void SetUp() override {
        Svg("art/test/piece.svg", 100, 100);
        Svg("art/test/plank.svg", 300, 60);
        Svg("art/test/card.svg", 900, 900);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Svg(const std::string& path, int w, int h) {
        fs::create_directories((assets / path).parent_path());
        std::ofstream(assets / path)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
            << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"#c97\"/></svg>\n";
    }
    // Each level its own number: templates are cached by path for the whole process.
    LevelReport Check(int number, const json& level, const Script& solutions, const Script& wrong) {
        const LevelEntry e = LevelEntry::Main(number);
        fs::create_directories(assets / "Levels");
        std::ofstream(assets / (e.path + ".json")) << level.dump(1);
        std::ofstream(assets / e.solutionPath()) << solutions.text;
        std::ofstream(assets / e.wrongPath()) << wrong.text;
        PlayOptions o;
        o.workDir = dir / "work" / std::to_string(number);
        o.assetsDir = assets.string();
        return LevelPlayer::Play(e, o);
    }
    static std::string All(const LevelReport& r) {
        std::string s;
        for (const auto& p : r.problems) s += p + "\n";
        return s;
    }
    // The level passed: every solution won and every attempt was refused.
    static void Passed(const LevelReport& r, int solutions, int attempts) {
        EXPECT_TRUE(r.passed()) << All(r);
        EXPECT_EQ(r.solutionsWon, solutions) << All(r);
        EXPECT_EQ(r.attemptsRefused, attempts) << All(r);
    }
    // The same attempts without the option: the named one wins.
    static void AttemptWins(const LevelReport& r, const char* attempt) {
        EXPECT_FALSE(r.passed());
        EXPECT_NE(All(r).find(std::string("attempt \"") + attempt + "\": a wrong attempt won"),
                  std::string::npos)
            << All(r);
    }
};

// The decoy at (-3, 0), the answer at (0, 3), the destination at (3, 0).
json DragLevel(bool decoy) {
    json decoyDrag{{"type", "ItemDrag"}, {"decoy", decoy}};
    return Level("Drag", {{"itemDrag", Ref("Item")}, {"posSuccessDrag", Ref("Goal")}},
                 json::array({At("Item", 0, 3, {Sprite(), {{"type", "ItemDrag"}}}),
                              At("Decoy", -3, 0, {Sprite(), decoyDrag}), At("Goal", 3, 0)}));
}

TEST_F(MechanicsCheck, DragDecoys) {
    Script solution, wrong;
    solution.Down(0, 3).Glide(0, 3, 3, 0).Frames(20).Up();
    wrong.Header("attempt", "the decoy onto the destination")
        .Down(-3, 0)
        .Glide(-3, 0, 3, 0)
        .Frames(20)
        .Up()
        .Header("attempt", "the decoy anywhere")
        .Down(-3, 0)
        .Glide(-3, 0, -1, -3)
        .Up();
    Passed(Check(921, DragLevel(true), solution, wrong), 1, 2);
    AttemptWins(Check(922, DragLevel(false), solution, wrong), "the decoy onto the destination");
}

// The lens centre sits 1.5 left of and above the finger.
constexpr double kLensX = -1.5, kLensY = 1.5;

json Findable(const std::string& name, double x, double y, bool decoy) {
    json o = At(name, x, y, {Sprite(), Box(0.6, 0.6), {{"type", "ItemSearch"}, {"decoy", decoy}}});
    o["tag"] = "ObjectSearch";
    return o;
}

// Lets the glass go with its lens over (x, y), from a press that starts it there.
Script& LetGoOver(Script& s, double x, double y) {
    return s.Down(x - kLensX, y - kLensY).Frames(60).Up();
}

// Two items at (-3, 2) and (3, 2), a look-alike at (0, -1).
json SearchLevel(bool atRelease) {
    json slots = json::array({At("S0", -1, 0), At("S1", 1, 0)});
    return Level("Search",
                 {{"findAtRelease", atRelease},
                  {"listObjectItem", {Ref("A"), Ref("B")}},
                  {"Destination", Ref("Slots")}},
                 json::array({Findable("A", -3, 2, false), Findable("B", 3, 2, false),
                              Findable("LookAlike", 0, -1, true), At("Slots", 0, -5, {}, slots)}));
}

TEST_F(MechanicsCheck, SearchDecoysAndFindAtRelease) {
    Script solution, wrong;
    LetGoOver(solution, -3, 2);
    LetGoOver(solution, 3, 2);
    wrong.Header("attempt", "sweep over everything");
    wrong.Down(-3 - kLensX, 2 - kLensY).Frames(60);
    wrong.Glide(-3 - kLensX, 2 - kLensY, 3 - kLensX, 2 - kLensY).Frames(40);
    wrong.Glide(3 - kLensX, 2 - kLensY, 0 - kLensX, 4 - kLensY).Frames(40).Up();
    wrong.Header("attempt", "the look-alike between the two");
    LetGoOver(wrong, -3, 2);
    LetGoOver(wrong, 0, -1);
    LetGoOver(wrong, 3, 2);
    Passed(Check(923, SearchLevel(true), solution, wrong), 1, 2);
    AttemptWins(Check(924, SearchLevel(false), solution, wrong), "sweep over everything");
}

// The item under the left box, a look-alike under the right one.
json XrayLevel(bool atRelease) {
    return Level("Xray",
                 {{"findAtRelease", atRelease},
                  {"listObjectRemove_Xray", {Ref("BoxLeft"), Ref("BoxRight")}},
                  {"posSuccessXray", Ref("Rest")}},
                 json::array({At("BoxLeft", -2, 1, {Sprite("art/test/piece.svg", 4)}),
                              At("BoxRight", 2, 1, {Sprite("art/test/piece.svg", 4)}),
                              Findable("Puppy", -2, 1, false), Findable("Toy", 2, 1, true),
                              At("Rest", 0, 4)}));
}

TEST_F(MechanicsCheck, XrayLookAlikes) {
    Script solution, wrong;
    LetGoOver(solution, -2, 1);
    wrong.Header("attempt", "look through both, choose the toy");
    wrong.Down(-2 - kLensX, 1 - kLensY).Frames(60);
    wrong.Glide(-2 - kLensX, 1 - kLensY, 2 - kLensX, 1 - kLensY).Frames(40).Up();
    Passed(Check(925, XrayLevel(true), solution, wrong), 1, 1);
    AttemptWins(Check(926, XrayLevel(false), solution, wrong), "look through both, choose the toy");
}

// Two planks on posts over a floor, each opening with a candy inside; the bowl (a zone on the
// floor) is under the left one and wants its candy.
json CutLevel(bool zone) {
    auto plank = [](const std::string& side, double x) {
        json open{{"type", "CutOpen"},
                  {"opened", Ref("Open" + side)},
                  {"contents", {Ref("Items/Candy" + side)}}};
        json o = At("Plank" + side, x, 0, {Sprite("art/test/plank.svg"), open});
        o["tag"] = "itemCut";
        return o;
    };
    auto candy = [](const std::string& side, double x) {
        json o = At("Candy" + side, x, 0.1, {Sprite(), {{"type", "Rigidbody2D"}}, Box(0.4, 0.4)});
        o["active"] = false;
        return o;
    };
    auto opened = [](const std::string& side, double x) {
        json o = At("Open" + side, x, 0, {Sprite("art/test/plank.svg")});
        o["active"] = false;
        return o;
    };
    json kids = json::array(
        {At("Blade", 0, 0, {{{"type", "CutSwipe"}}}), At("WinLine", 0, -2),
         At("Items", 0, 0, {},
            {plank("Left", -3), plank("Right", 3), candy("Left", -3), candy("Right", 3)}),
         opened("Left", -3), opened("Right", 3), At("PostLeft", -3.5, -0.8, {Box(0.2, 1)}),
         At("PostRight", 3.5, -0.8, {Box(0.2, 1)}), At("Floor", 0, -4, {Box(12, 1)})});
    if (zone)
        kids.push_back(At(
            "Bowl", -3, -3,
            {Box(3, 1.5, true), {{"type", "CutLanding"}, {"landers", {Ref("Items/CandyLeft")}}}}));
    return Level("Cut", {{"modeCut_posWin", Ref("WinLine")}, {"modeCut_parentItems", Ref("Items")}},
                 kids);
}

TEST_F(MechanicsCheck, CutLandingAndOpening) {
    Script solution, wrong;
    solution.Down(-3, 1).Glide(-3, 1, -3, -0.6).Up().Frames(20);
    wrong.Header("attempt", "the other plank");
    wrong.Down(3, 1).Glide(3, 1, 3, -0.6).Up().Frames(20);
    Passed(Check(927, CutLevel(true), solution, wrong), 1, 1);
    // Without the zone the win line decides: the uncut plank keeps the level from being won,
    // so the solution fails.
    const LevelReport r = Check(928, CutLevel(false), solution, wrong);
    EXPECT_EQ(r.solutionsWon, 0) << All(r);
}

// `hint` along y = 0, an alternative along y = 2; `pictures` solved pictures for the
// alternatives (successAlternatives).
json DrawLevel(bool alternative, int pictures = 0) {
    json walls = json::array(), refs = json::array();
    for (const char* w : {"WallLeft", "WallRight", "WallBottom", "WallTop"}) {
        const bool upright = std::string(w).find("Left") != std::string::npos ||
                             std::string(w).find("Right") != std::string::npos;
        walls.push_back(
            At(w, 0, 0, {Box(upright ? 0.3 : 40, upright ? 40 : 0.3, true), {{"type", "Wall"}}}));
        refs.push_back(Ref(std::string("Walls/") + w));
    }
    json fields{{"hint", Ref("Hint")}, {"hintInstan", Ref("HintInstan")}, {"listWall", refs}};
    if (alternative) fields["hintAlternatives"] = {Ref("Above")};
    json children = json::array({At("Hint", 0, 0, {}, {At("P0", 0, 0), At("P1", 1, 0)}),
                                 At("Above", 0, 0, {}, {At("Q0", 0, 2), At("Q1", 1, 2)}),
                                 At("HintInstan", 0, 0), At("Walls", 0, 0, {}, walls)});
    for (int i = 0; i < pictures; ++i) {
        const std::string name = "SolvedAbove" + std::to_string(i);
        fields["successAlternatives"].push_back(Ref(name));
        children.push_back(At(name, 0, 0));
    }
    return Level("Draw", fields, children);
}

Script& Stroke(Script& s, double ax, double ay, double bx, double by) {
    return s.Down(ax, ay).Glide(ax, ay, bx, by).Frames(4).Up();
}

TEST_F(MechanicsCheck, DrawAlternatives) {
    Script solutions, wrong;
    Stroke(solutions.Header("solution", "along the bottom"), -0.6, 0, 1.6, 0);
    Stroke(solutions.Header("solution", "along the top"), -0.6, 2, 1.6, 2);
    Stroke(wrong.Header("attempt", "one point of each"), -0.3, -0.3, 1.3, 2.3);
    Passed(Check(929, DrawLevel(true), solutions, wrong), 2, 1);
    const LevelReport r = Check(930, DrawLevel(false), solutions, wrong);
    EXPECT_EQ(r.solutionsWon, 1) << All(r);
    EXPECT_NE(All(r).find("solution \"along the top\": not won"), std::string::npos) << All(r);
    Passed(Check(931, DrawLevel(true, 1), solutions, wrong), 2, 1);
    const LevelReport extra = Check(932, DrawLevel(true, 2), solutions, wrong);
    EXPECT_NE(All(extra).find("successAlternatives has 2 pictures for 1 hintAlternatives"),
              std::string::npos)
        << All(extra);
}

}  // namespace
}  // namespace pr
