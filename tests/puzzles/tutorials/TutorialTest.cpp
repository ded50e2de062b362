/*
 * Plays the two tutorial levels by calling their button handlers directly and reading the
 * animation state, the lock, the vibrations and the win that follow. The first answers a gesture
 * with the girl's own and ignores presses for three seconds after one it takes; the second accepts
 * taps only in rising order. Both fixtures write a level, run frames until the tutorial instance
 * exists, and only then attach animators, so that order matters. The delay tests run the clock to
 * just before and just past the moment they check.
 */
#include <gtest/gtest.h>

#include "core/Constant.h"
#include "gameplay/GameState.h"
#include "platform/render/Animator.h"
#include "platform/store/PlayerPrefs.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/tutorials/Level1_Tutorial.h"
#include "puzzles/tutorials/Level2_Tutorial.h"

namespace pr::test {
namespace {

// Gives the object an animator whose states are little more than names, which is enough because
// the tests compare only the current state's name.
Animator* AnimatorWith(GameObject* go, std::initializer_list<const char*> states) {
    auto* anim = go->AddComponent<Animator>();
    for (const char* s : states) anim->states.push_back(Animator::State{s, {}, false, 1});
    return anim;
}

// The rock-paper-scissors level: a pull-pin level component (its rules decide nothing), the
// boy and the girl with their gestures.
class RockPaperScissors : public ::testing::Test {
  protected:
    void SetUp() override {
        w.assets.Write(
            "Levels/Level1",
            LevelTemplate("PullPin", json::object(),
                          json::array({Obj("Tutorial", json::array({{{"type", "Level1_Tutorial"}}}),
                                           json::array({Obj("Boy"), Obj("Girl")}))})));
        w.Frame(2);
        tut = Level1_Tutorial::Instance();
        // The children are taken by position, so the order in the level JSON matters: the boy is 0
        // and the girl is 1.
        GameObject* boy = tut->gameObject()->GetChild(0);
        tut->boy_jean = boy;
        tut->anim_boy = AnimatorWith(boy, {"bua", "bao", "keo"});
        // The girl has one set of three names for each turn: no suffix for the first, then _2 and
        // _3.
        tut->anim_girl = AnimatorWith(tut->gameObject()->GetChild(1),
                                      {"anim_girl_bua", "anim_girl_bao", "anim_girl_keo",
                                       "anim_girl_bua_2", "anim_girl_bao_2", "anim_girl_keo_2",
                                       "anim_girl_bua_3", "anim_girl_bao_3", "anim_girl_keo_3"});
        w.Frame();
    }
    std::string boy() { return tut->anim_boy->currentStateName(); }
    std::string girl() { return tut->anim_girl->currentStateName(); }

    ModesWorld w;
    Level1_Tutorial* tut = nullptr;
};

TEST_F(RockPaperScissors, RockAndPaperOnlyPlayAndTheGirlLoses) {
    tut->Turn(1);
    EXPECT_EQ(boy(), "bua");
    EXPECT_EQ(girl(), "anim_girl_keo");
    // Just past the three-second lock, so the next press is heard.
    w.Run(3.02);
    tut->Turn(2);
    EXPECT_EQ(boy(), "bao");
    EXPECT_EQ(girl(), "anim_girl_bua");
    // Far longer than the one second a win takes, so a win wrongly started by either press would
    // show by now.
    w.Run(5);
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
    EXPECT_TRUE(tut->boy_jean->activeSelf());
}

TEST_F(RockPaperScissors, APressWithinThreeSecondsOfTheLastIsIgnored) {
    tut->Turn(1);
    w.Run(2.9);
    tut->Turn(3);
    EXPECT_EQ(boy(), "bua");
    // This makes 3.1 seconds since the first press but only 0.2 since the ignored one. The open
    // lock shows that an ignored press doesn't start the three seconds again.
    w.Run(0.2);
    EXPECT_FALSE(tut->checkClick);
    tut->Turn(2);
    EXPECT_EQ(boy(), "bao");
}

TEST_F(RockPaperScissors, AnyOtherButtonAlsoLocksButPlaysNothing) {
    tut->Turn(7);
    EXPECT_TRUE(tut->checkClick);
    EXPECT_EQ(boy(), "");
    // Button 1 would normally play "bua"; it stays silent because button 7 took the lock.
    tut->Turn(1);
    EXPECT_EQ(boy(), "");
}

TEST_F(RockPaperScissors, ScissorsHidesTheBoyAndWinsOneSecondLater) {
    tut->Turn(3);
    EXPECT_EQ(boy(), "keo");
    EXPECT_EQ(girl(), "anim_girl_bao");
    // 0.96 and then 0.1 more put the two checks on either side of the one-second mark.
    w.Run(0.96);
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
    w.Run(0.1);
    EXPECT_EQ(w.screen->gameState, GameState::Win);
    EXPECT_FALSE(tut->boy_jean->activeSelf());
    // The win has also saved progress, moving the current level on to 2.
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::CURRENT_LEVEL, 0), 2);
    ASSERT_FALSE(w.g.services().Device().VibrationCalls().empty());
    EXPECT_EQ(w.g.services().Device().VibrationCalls().back().milliseconds, 25);
}

TEST_F(RockPaperScissors, TheButtonsNeverWinAgainAfterTheWin) {
    tut->Turn(3);
    // Waits past both the win at one second and the lock at three, so the lock can't be what stops
    // the second press.
    w.Run(3.1);
    ASSERT_EQ(w.screen->gameState, GameState::Win);
    // Called for its side effect: it takes the events of the first win, so the last check sees
    // only new ones.
    w.LevelEvents();
    tut->Turn(3);
    w.Run(1.5);
    EXPECT_TRUE(w.LevelEvents().empty());
}

TEST_F(RockPaperScissors, LaterTurnsAnswerFromTheirOwnTables) {
    struct Row {
        int turn, button;
        const char* girl;
    };
    // The second turn follows the pattern of the first, with button 1 answered by keo. The third
    // is shifted: button 1 gets bao, 2 gets keo and 3 gets bua.
    for (Row r : {Row{2, 1, "anim_girl_keo_2"}, Row{2, 2, "anim_girl_bua_2"},
                  Row{2, 3, "anim_girl_bao_2"}, Row{3, 1, "anim_girl_bao_3"},
                  Row{3, 2, "anim_girl_keo_3"}, Row{3, 3, "anim_girl_bua_3"}}) {
        tut->turn = r.turn;
        // Opens the lock by hand, since the six presses come with no time passing between them.
        tut->checkClick = false;
        tut->Turn(r.button);
        EXPECT_EQ(girl(), r.girl) << "turn " << r.turn << ", button " << r.button;
    }
}

// A level with only the tapping tutorial, its animator on the same object. The number starts at 1;
// a tap is taken when its id equals the number, which then rises by one and names the state to
// play.
class TapsInOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        w.assets.Write(
            "Levels/Level1",
            LevelTemplate(
                "PullPin", json::object(),
                json::array({Obj("Tutorial", json::array({{{"type", "Level2_Tutorial"}}}))})));
        w.Frame(2);
        tut = Level2_Tutorial::Instance();
        tut->anim = AnimatorWith(tut->gameObject(), {"1", "2", "3", "4", "5"});
        w.Frame();
    }
    // A running total, so tests compare it with a value taken beforehand.
    size_t vibrations() { return w.g.services().Device().VibrationCalls().size(); }
    std::string state() { return tut->anim->currentStateName(); }

    ModesWorld w;
    Level2_Tutorial* tut = nullptr;
};

TEST_F(TapsInOrder, OutOfOrderTapsDoNothingNotEvenVibrate) {
    const size_t before = vibrations();
    tut->ChangeAnimation(2);
    EXPECT_EQ(tut->number, 1);
    EXPECT_EQ(vibrations(), before);
    tut->ChangeAnimation(1);
    tut->ChangeAnimation(1);
    tut->ChangeAnimation(2);
    // The taps 1, 1, 2 take the number from 1 to 2, leave it there, then take it to 3. Two were
    // accepted, hence two vibrations.
    EXPECT_EQ(tut->number, 3);
    EXPECT_EQ(state(), "3");
    EXPECT_EQ(vibrations(), before + 2);
}

TEST_F(TapsInOrder, TapsOutsideOneToFourAreNeverAccepted) {
    tut->ChangeAnimation(0);
    EXPECT_EQ(tut->number, 1);
    for (int id = 1; id <= 4; ++id) tut->ChangeAnimation(id);
    EXPECT_EQ(state(), "5");
    // After four taps the number is 5, so this tap does match it. It is refused by the upper
    // limit, not by the order.
    tut->ChangeAnimation(5);
    EXPECT_EQ(tut->number, 5);
}

TEST_F(TapsInOrder, TheFourthTapWinsTwoSecondsLater) {
    for (int id = 1; id <= 4; ++id) tut->ChangeAnimation(id);
    // 1.96 and then 0.1 more fall on either side of the two-second delay.
    w.Run(1.96);
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
    w.Run(0.1);
    EXPECT_EQ(w.screen->gameState, GameState::Win);
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::CURRENT_LEVEL, 0), 2);
}

TEST_F(TapsInOrder, VibrateOffSilencesTheTaps) {
    PlayerPrefs::SetInt(Constant::VIBRATE_OFF, 1);
    const size_t before = vibrations();
    tut->ChangeAnimation(1);
    // The setting silences only the vibration; the tap itself still counts.
    EXPECT_EQ(tut->number, 2);
    EXPECT_EQ(vibrations(), before);
}

}  // namespace
}  // namespace pr::test
