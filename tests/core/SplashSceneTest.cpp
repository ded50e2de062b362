/*
 * Loads the Splash scene and checks that its GameManager arrives with its chapter list and audio
 * sources filled in, and that the manager, login counter and tracker are still reachable after
 * another scene is loaded.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/GameManager.h"
#include "core/TrackerController.h"
#include "core/UILogin7Day.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/SceneManager.h"

namespace pr::test {
namespace {

TEST(StartUpScene, PlacesTheLongLivedServicesWithTheirSceneData) {
    GameWorld g(R"({"clock": "2026-03-05T09:00:00"})", "Splash");
    g.Frame();
    GameManager* gm = FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->gameObject()->name, "GameManager");
    EXPECT_FALSE(gm->isIOS);
    EXPECT_GT(gm->maxLevel, 0);
    ASSERT_EQ(gm->listChapter.size(), 6u);
    // Each entry sits at the index equal to its chapter's value, so the list can be indexed by
    // chapter.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int>(gm->listChapter[i].chapter_Name), i);
    for (int i = 0; i < 4; ++i) EXPECT_GT(gm->listChapter[i].maxLevel, 0) << i;
    for (auto* source : {&gm->audioBG, &gm->audioButton, &gm->audioWin, &gm->audioOutLevel,
                         &gm->audioAchieved, &gm->audioNext, &gm->audioItems}) {
        // Stops the test on an unset reference, because the next line dereferences it.
        ASSERT_TRUE(*source);
        EXPECT_NE((*source)->clip, nullptr) << (*source)->gameObject()->name;
    }
    EXPECT_TRUE(gm->audioBG->loop);
    EXPECT_FLOAT_EQ(gm->audioNext->volume, 0.5f);

    // Later scenes still reach the counter and the tracker.
    SceneManagement::LoadScene("NoSuchScene");
    g.Frame(2);
    ASSERT_TRUE(UILogin7Day::instance);
    // With no earlier visit stored, the first run counts as day 1.
    EXPECT_EQ(UILogin7Day::instance->countLogin, 1);
    EXPECT_NE(Analytics::TrackerController::Instance(), nullptr);
    EXPECT_EQ(FindObjectOfType<GameManager>(), gm);
}

}  // namespace
}  // namespace pr::test
