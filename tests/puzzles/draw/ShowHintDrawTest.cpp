// The draw hint: the points appear and pulse one after another, in child order, for ever.
#include <gtest/gtest.h>

#include "gameplay/GameplayWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

struct HintWorld : GameplayWorld {
    HintWorld() {
        for (const char* f : {"FirstTutLv1", "FirstTutLv2"}) PlayerPrefs::SetInt(f, 1);
        templates.Write("Levels/Level1", DrawTemplate({{-2, 0}, {0, 2}, {2, 0}}));
        Frame();
    }
    Animator* Anim(int i) { return Level()->listHint[i]->GetComponent<Animator>(); }
    bool Pulsing(int i) { return Anim(i)->IsInState("PointAnimation"); }
};

TEST(ShowHintDraw, PointsAppearAndPulseInTurn) {
    HintWorld w;
    ASSERT_EQ(w.Level()->listHint.size(), 3u);
    w.Level()->ShowHintDraw();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.Level()->listHint[i]->GetComponent<SpriteRenderer>()->enabled()) << i;
    // Called between frames at 0.02 s: the points start pulsing at 0.04, 0.28 and 0.52 s, each
    // for half a second, and the first again at 0.78 s.
    w.Frame();
    EXPECT_TRUE(w.Pulsing(0));
    EXPECT_FALSE(w.Pulsing(1));
    w.Run(0.2);
    EXPECT_FALSE(w.Pulsing(1));
    w.Run(0.04);
    EXPECT_TRUE(w.Pulsing(1));
    EXPECT_FALSE(w.Pulsing(2));
    w.Run(0.26);
    EXPECT_TRUE(w.Pulsing(2));
    w.Run(0.1);
    EXPECT_FALSE(w.Pulsing(0)) << "a pulse lasts half a second";
    w.Run(0.12);
    EXPECT_FALSE(w.Pulsing(0));
    w.Run(0.04);
    EXPECT_TRUE(w.Pulsing(0));
}

TEST(ShowHintDraw, InactivePointIgnoresItsPulse) {
    HintWorld w;
    w.Level()->listHint[1]->SetActive(false);
    w.Level()->ShowHintDraw();
    w.Run(0.5);
    w.Level()->listHint[1]->SetActive(true);
    EXPECT_FALSE(w.Pulsing(1));
}

}  // namespace
}  // namespace pr::test
