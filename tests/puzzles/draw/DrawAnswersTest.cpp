// A draw level with more than one answer: any one set of hidden points wins.
#include <gtest/gtest.h>

#include "gameplay/GameplayWorld.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "puzzles/draw/Point.h"

namespace pr::test {
namespace {

// `hint` has two points, the alternative three; the line is an object tagged "line". With
// `pictures`, a third answer (one point) is added and the template's successAlternatives hold
// those names (an empty name a null entry).
struct AnswersWorld : GameplayWorld {
    // Everything about the level must be in the template before Frame() brings it up; the points
    // are collected only afterwards, because they are made from the hidden markers at load.
    explicit AnswersWorld(std::vector<std::string> pictures = {}) {
        for (const char* f : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3"})
            PlayerPrefs::SetInt(f, 1);
        json alternatives = json::array({RefTo("Other")});
        if (!pictures.empty()) alternatives.push_back(RefTo("Third"));
        json level = DrawTemplate({{-2, 1}, {3, 4}}, {{"hintAlternatives", alternatives}});
        json markers = json::array();
        // These markers lie outside the box of the first answer's points (x from -2 to 3, y from 1
        // to 4) on the left, right and bottom, so the fence has to take in both sets.
        for (float x : {-4.0f, 0.0f, 4.0f}) markers.push_back(Obj("Q", {}, {}, {x, -3, 0}));
        level["children"].push_back(Obj("Other", {}, markers));
        if (!pictures.empty()) {
            level["children"].push_back(Obj("Third", {}, {Obj("R", {}, {}, {1, 0, 0})}));
            json refs = json::array();
            // An empty name still takes up an entry, which keeps the later ones in place: entry 0
            // belongs to "Other" and entry 1 to "Third". The pictures start switched off so that a
            // test can see which one the win turns on.
            for (const std::string& name : pictures) {
                refs.push_back(name.empty() ? json(nullptr) : RefTo(name));
                if (!name.empty()) {
                    json picture = Obj(name);
                    picture["active"] = false;
                    level["children"].push_back(picture);
                }
            }
            level["components"][0]["successAlternatives"] = refs;
        }
        templates.Write("Levels/Level1", level);
        Frame();
        GameObject* lineObject = GameObject::Create("Line");
        lineObject->tag = "line";
        line = lineObject->AddComponent<CircleCollider2D>();
        // The indices used by Meet() rely on the order of these children: the first answer's
        // points, then those of each alternative in turn.
        Transform* made = screen->parentLevel->GetChild(0)->Find("HintInstan");
        for (int i = 0; i < made->childCount(); ++i)
            points.push_back(made->GetChild(i)->gameObject()->GetComponent<Point>());
    }
    // The line meets these points (indices into `points`: 0-1 `hint`'s, 2-4 the other's, 5 the
    // third's).
    void Meet(std::initializer_list<int> which) {
        // Calls the trigger handler directly, so contacts do not depend on physics or on where the
        // line is.
        for (int i : which) points[i]->OnTriggerEnter2D(line);
    }
    GameState state() const { return screen->gameState; }
    // Gives null for a name the level lacks, which lets a test go through all picture names and
    // skip those its case left out.
    GameObject* InLevel(const std::string& name) {
        Transform* t = screen->parentLevel->GetChild(0)->Find(name);
        return t ? t->gameObject() : nullptr;
    }

    CircleCollider2D* line = nullptr;
    std::vector<Point*> points;
};

// Left -4 and bottom -3 come from the alternative's markers, top 4 from the first answer. The
// totals are kept apart, 2 for the first answer and 3 for the alternative, and the hint reveals
// only the first answer's points.
TEST(DrawAnswers, EverySetGetsItsPointsAndTheWallsFenceThemAll) {
    AnswersWorld w;
    ASSERT_EQ(w.points.size(), 5u);
    EXPECT_EQ(w.Level()->listHint.size(), 2u) << "the hint shows the first answer";
    EXPECT_EQ(w.Level()->totalpoint, 2);
    EXPECT_EQ(w.Level()->alternativeTotals, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(w.Level()->posX_left, -4);
    EXPECT_EQ(w.Level()->posY_bottom, -3);
    EXPECT_EQ(w.Level()->posY_top, 4);
    w.Level()->ShowHintDraw();
    EXPECT_TRUE(w.points[0]->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(w.points[2]->GetComponent<SpriteRenderer>()->enabled());
}

TEST(DrawAnswers, AStrokeWinsByMeetingEveryPointOfAnyOneSet) {
    struct Case {
        const char* what;
        std::initializer_list<int> met;
        bool wall, wins;
    };
    // "Half of each" makes three contacts, as many as the other answer needs, yet completes
    // neither set, so contacts must be counted per set. The last case shows that a wall spoils
    // even a complete set.
    for (const Case& c : {Case{"the first answer", {0, 1}, false, true},
                          Case{"the other answer", {2, 3, 4}, false, true},
                          Case{"half of each", {0, 2, 3}, false, false},
                          Case{"the other answer but a wall", {2, 3, 4}, true, false}}) {
        SCOPED_TRACE(c.what);
        AnswersWorld w;
        w.Meet(c.met);
        if (c.wall) w.Level()->CollisionWall();
        w.Tap();
        EXPECT_EQ(w.state(), c.wins ? GameState::Success : GameState::Playing);
    }
}

// Points 2, 3 and 4 would complete the alternative together, but the strokes bring two of three
// and then one of three, so neither wins.
TEST(DrawAnswers, EachStrokeIsJudgedOnItsOwnForEverySet) {
    AnswersWorld w;
    w.Meet({2, 3});
    w.Tap();
    ASSERT_EQ(w.state(), GameState::Playing);
    w.Meet({4});
    w.Tap();
    EXPECT_EQ(w.state(), GameState::Playing) << "the first stroke's contacts are gone";
}

// Each answer shows its own solved picture; an answer without one (no entry, or a null one)
// shows `success`.
TEST(DrawAnswers, TheWinShowsThePictureOfTheAnswerDrawn) {
    struct Case {
        const char* what;
        std::vector<std::string> pictures;
        std::initializer_list<int> met;
        int answer;
        const char* shown;
    };
    // `answer` is 0 for the first answer and counts the alternatives from 1, so answer n takes
    // entry n - 1 of the list. With only "OtherSuccess" listed, answer 2 looks for entry 1, finds
    // none and falls back to `success`.
    for (const Case& c :
         {Case{"the first answer", {"OtherSuccess", "ThirdSuccess"}, {0, 1}, 0, "success"},
          Case{"the other answer", {"OtherSuccess", "ThirdSuccess"}, {2, 3, 4}, 1, "OtherSuccess"},
          Case{"the third answer", {"OtherSuccess", "ThirdSuccess"}, {5}, 2, "ThirdSuccess"},
          Case{"the third, no entry", {"OtherSuccess"}, {5}, 2, "success"},
          Case{"the other, a null entry", {"", "ThirdSuccess"}, {2, 3, 4}, 1, "success"}}) {
        SCOPED_TRACE(c.what);
        AnswersWorld w(c.pictures);
        ASSERT_EQ(w.points.size(), 6u);
        const std::vector<std::string> all{"success", "OtherSuccess", "ThirdSuccess"};
        for (const std::string& name : all) {
            if (GameObject* picture = w.InLevel(name)) {
                EXPECT_FALSE(picture->activeSelf()) << name;
            }
        }
        w.Meet(c.met);
        w.Tap();
        ASSERT_EQ(w.state(), GameState::Success);
        EXPECT_EQ(w.Level()->wonAnswer, c.answer);
        // Checks every picture, not just the expected one, so a win that turned on two of them
        // would fail.
        for (const std::string& name : all) {
            if (GameObject* picture = w.InLevel(name)) {
                EXPECT_EQ(picture->activeSelf(), name == c.shown) << name;
            }
        }
        // Whichever answer wins, the level's `first` object ends up switched off.
        EXPECT_FALSE(w.InLevel("first")->activeSelf());
    }
}

}  // namespace
}  // namespace pr::test
