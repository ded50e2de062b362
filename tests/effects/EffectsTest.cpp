/*
 * Checks the timing and end state of small visual effects: coin flights, the shine sweep, the
 * score label, the frame-rate label and a panel that hides itself. The tests advance the world by
 * fixed frames of 0.02 s and inspect the objects afterwards, so a duration becomes an exact frame
 * count, 50 for one second. Components that read their settings when they start or are enabled get
 * them first, which is why the order of set-up steps matters in the helpers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "effects/BoxGiftProcess.h"
#include "effects/EffectCoin.h"
#include "effects/EffectUpScore.h"
#include "effects/Shining.h"
#include "effects/ShowFps.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pr::test {
namespace {

// ---- Coin flights ----

TEST(EffectCoin, FlightsEndSwitchedOffAtTheirEnd) {
    // The one-leg flight takes 25 frames, or 0.5 s, and the two forms with a middle point take 50,
    // or 1 s. The last frame must both put the coin exactly on its end and switch it off.
    struct Case {
        const char* form;
        int frames;  // of 0.02 s
    };
    const Vec3 mid{2, 3, 0}, end{-4, 5, 0};
    for (Case c :
         {Case{"SetUp(posEnd)", 25}, Case{"SetUp(posMid, posEnd)", 50}, Case{"SetUpInGame", 50}}) {
        SCOPED_TRACE(c.form);
        GameWorld g;
        GameObject* go = GameObject::Create("Coin");
        // Starts switched off to show that setting up a flight activates the coin itself.
        go->SetActive(false);
        auto* coin = go->AddComponent<EffectCoin>();
        // Copied into a string so that == compares the text and not two pointers.
        const std::string form = c.form;
        if (form == "SetUp(posEnd)")
            coin->SetUp(end);
        else if (form == "SetUpInGame")
            coin->SetUpInGame(mid, end);
        else
            coin->SetUp(mid, end);
        EXPECT_TRUE(go->activeSelf());
        g.Frame(c.frames - 1);
        EXPECT_TRUE(go->activeSelf()) << "one frame before the end";
        g.Frame();
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform()->position(), end);
    }
}

// Thirty frames are 0.6 s, which leaves 0.4 s of the one-second flight for the second leg.
TEST(EffectCoin, TwoLegFlightPassesItsMiddleAtSixTenths) {
    GameWorld g;
    GameObject* go = GameObject::Create("Coin");
    auto* coin = go->AddComponent<EffectCoin>();
    coin->SetUp(Vec3{2, 3, 0}, Vec3{-4, 5, 0});
    g.Frame(30);
    EXPECT_EQ(go->transform()->position(), (Vec3{2, 3, 0}));
    EXPECT_TRUE(go->activeSelf());
}

// ---- Shine sweep ----

class ShiningTest : public ::testing::Test {
  protected:
    // A shining UI image whose material is a shared shine asset.
    Shining* MakeImage(const std::string& name, std::shared_ptr<Material> shared) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        // Kept inactive until the material and the Shining component are in place, so that
        // enabling it finds a complete image.
        go->SetActive(false);
        auto* image = go->AddComponent<Image>();
        image->material = std::move(shared);
        auto* shining = go->AddComponent<Shining>();
        go->SetActive(true);
        return shining;
    }
    // Falls back to -1, a value outside the sweep, when the material has no such float yet.
    float Sweep(Shining* s) { return s->image->material->GetFloat("_TimeController", -1); }

    GameWorld g;
    std::shared_ptr<Material> asset = std::make_shared<Material>(Material::kShineShader);
};

// The 120 frames cover 2.4 s, enough for one sweep, the hold at 1 and the start of the next sweep.
TEST_F(ShiningTest, SweepReachesExactlyOneThenHoldsForASecond) {
    Shining* s = MakeImage("Card", asset);
    std::vector<float> values;
    for (int i = 0; i < 120; ++i) {
        g.Frame();
        values.push_back(Sweep(s));
    }
    EXPECT_EQ(s->image->material->GetFloat("_Width"), 0.2f);
    size_t first = 0;
    while (first < values.size() && values[first] != 1.0f) ++first;
    ASSERT_LT(first, values.size()) << "the sweep never reached 1";
    for (size_t i = 1; i < first; ++i) EXPECT_GT(values[i], values[i - 1]) << i;
    // The sweep's last frame, then a 1 s hold (50 frames), then a new sweep from the start.
    size_t end = first;
    while (end < values.size() && values[end] == 1.0f) ++end;
    EXPECT_EQ(end - first, 1u + 50u);
    ASSERT_LT(end, values.size());
    EXPECT_LT(values[end], 0.1f);
}

// The first image starts 20 frames ahead, so its sweep must be further along. Had both written to
// the shared material, the two values would be equal. The asset itself must stay untouched.
TEST_F(ShiningTest, ImagesSharingAMaterialSweepTheirOwnCopies) {
    Shining* a = MakeImage("CardA", asset);
    g.Frame(20);
    Shining* b = MakeImage("CardB", asset);
    g.Frame(5);
    EXPECT_NE(a->image->material, b->image->material);
    EXPECT_GT(Sweep(a), Sweep(b));
    EXPECT_FALSE(asset->HasFloat("_TimeController"));
}

// The sweep writes to the renderer's own material, not the shared one. While the object is off the
// value stays frozen, and switching it on starts a new sweep instead of going on from the frozen
// value.
TEST_F(ShiningTest, SpriteSweepsItsRendererInstanceAndReenablingRestarts) {
    GameObject* go = GameObject::Create("Next");
    go->SetActive(false);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sharedMaterial = asset;
    go->AddComponent<Shining>();
    go->SetActive(true);
    g.Frame(30);
    const float midway = renderer->material()->GetFloat("_TimeController");
    EXPECT_GT(midway, 0.5f);
    EXPECT_FALSE(asset->HasFloat("_TimeController"));

    go->SetActive(false);
    g.Frame(10);
    EXPECT_EQ(renderer->material()->GetFloat("_TimeController"), midway);
    go->SetActive(true);
    g.Frame();
    EXPECT_LT(renderer->material()->GetFloat("_TimeController"), 0.1f);
}

// Shining looks for an image on its own object only; with none there, the child's material is
// neither replaced nor animated.
TEST_F(ShiningTest, NothingToShineOnLeavesChildrenAlone) {
    GameObject* go = GameObject::Create("Empty", nullptr, true);
    auto* child = GameObject::Create("Child", go, true)->AddComponent<Image>();
    child->material = asset;
    go->AddComponent<Shining>();
    g.Frame(10);
    EXPECT_EQ(child->material, asset);
    EXPECT_FALSE(asset->HasFloat("_TimeController"));
}

// ---- Score label ----

class EffectUpScoreTest : public ::testing::Test {
  protected:
    EffectUpScore* MakeLabel(int fontSize, int timeEffect = 10) {
        GameObject* go = GameObject::Create("Score", nullptr, true);
        text = go->AddComponent<Text>();
        text->fontSize = fontSize;
        text->color = Color::white();
        auto* effect = go->AddComponent<EffectUpScore>();
        // Must be set before the frame below, because half of it is computed when the effect
        // starts and is not updated by later changes.
        effect->timeEffect = timeEffect;
        g.Frame();  // starts
        return effect;
    }
    // The label after each physics step (one per frame) until the effect is over.
    void Steps(EffectUpScore* e, std::vector<std::string>& texts, std::vector<int>& sizes) {
        // The limit of 40 keeps an effect that never ends from hanging the test.
        for (int i = 0; i < 40 && e->mesEffect; ++i) {
            g.Frame();
            texts.push_back(text->text);
            sizes.push_back(text->fontSize);
        }
    }

    GameWorld g;
    Text* text = nullptr;
};

// From 40 to 100 in 10 steps adds 6 a step: the tenth shows 100, the eleventh overshoots to 106,
// and the twelfth sets the exact score. The size grows by 1 for five steps from 20 to 25, holds
// for one, then shrinks back to 20.
TEST_F(EffectUpScoreTest, CountsPastTheScoreThenShowsItExactly) {
    EffectUpScore* e = MakeLabel(20);
    e->StartEffect(100, 40);
    std::vector<std::string> texts;
    std::vector<int> sizes;
    Steps(e, texts, sizes);
    EXPECT_EQ(texts, (std::vector<std::string>{"46", "52", "58", "64", "70", "76", "82", "88", "94",
                                               "100", "106", "100"}));
    EXPECT_EQ(sizes, (std::vector<int>{21, 22, 23, 24, 25, 25, 24, 23, 22, 21, 20, 20}));
    EXPECT_EQ(text->color, Color::white());
}

// Five steps are half of the default ten, where colour and size are at their peak.
TEST_F(EffectUpScoreTest, PulseReachesTheEffectColourAtItsTop) {
    EffectUpScore* e = MakeLabel(20);
    e->StartEffect(10);
    g.Frame(5);
    EXPECT_NEAR(text->color.g, 235.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(text->color.b, 4.0f / 255.0f, 1e-5f);
    EXPECT_EQ(text->fontSize, 25);
}

// The running value goes 0.5, 1, 1.5, 2, 2.5, 3 and so on. Rounding halves to even shows 0.5 as 0,
// but both 1.5 and 2.5 as 2, which is why some numbers repeat.
TEST_F(EffectUpScoreTest, HalvesRoundToTheEvenNeighbour) {
    EffectUpScore* e = MakeLabel(20);
    e->StartEffect(5, 0);  // steps of 0.5
    std::vector<std::string> texts;
    std::vector<int> sizes;
    Steps(e, texts, sizes);
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "1", "2", "2", "2", "3", "4", "4", "4", "5",
                                               "6", "5"}));
}

// The half is a whole-number division, so 7 steps give 3 and 3 steps give 1.
TEST_F(EffectUpScoreTest, HalfOfTheStepsIsTakenWhenItStarts) {
    struct Case {
        int timeEffect, half;
    };
    for (Case c : {Case{3, 1}, Case{10, 5}, Case{7, 3}}) {
        SCOPED_TRACE(c.timeEffect);
        EXPECT_EQ(MakeLabel(20, c.timeEffect)->timeHalfEffect, c.half);
    }
}

// The restart begins at size 23, so five growing steps peak at 28. The size restored at the end is
// the original 20, not the 23 found at the restart, so repeated restarts do not make the label
// creep larger.
TEST_F(EffectUpScoreTest, RestartMidwayGrowsFromTheCurrentSizeAndRestoresTheOldOne) {
    EffectUpScore* e = MakeLabel(20);
    e->StartEffect(50);
    g.Frame(3);
    EXPECT_EQ(text->fontSize, 23);
    e->StartEffect(80, 50);
    std::vector<std::string> texts;
    std::vector<int> sizes;
    Steps(e, texts, sizes);
    ASSERT_EQ(sizes.size(), 12u);
    EXPECT_EQ(sizes[4], 28);
    EXPECT_EQ(sizes.back(), 20);
    EXPECT_EQ(texts.back(), "80");
    EXPECT_EQ(text->color, Color::white());
}

TEST_F(EffectUpScoreTest, ZeroStepsShowTheScoreWithoutDividingByZero) {
    EffectUpScore* e = MakeLabel(20, 0);
    e->StartEffect(30, 10);
    std::vector<std::string> texts;
    std::vector<int> sizes;
    Steps(e, texts, sizes);
    EXPECT_EQ(texts.back(), "30");
    EXPECT_EQ(sizes.back(), 20);
    // Only digits and a minus sign may appear, so an infinite or undefined step would show up here
    // as letters.
    for (const std::string& t : texts) EXPECT_EQ(t.find_first_not_of("-0123456789"), t.npos) << t;
}

// ---- Frame-rate label and self-hiding panel ----

TEST(ShowFps, FirstValueAfterHalfASecondThenEveryHalfSecond) {
    GameWorld g;
    GameObject* go = GameObject::Create("FPS", nullptr, true);
    auto* label = go->AddComponent<Text>();
    label->text = "";
    auto* fps = go->AddComponent<ShowFps>();
    fps->textFPS = label;
    g.Frame(25);
    EXPECT_EQ(label->text, "");
    g.Frame();
    EXPECT_EQ(label->text, "FPS: 50");
    label->text = "";
    g.Frame(24);
    EXPECT_EQ(label->text, "");
    g.Frame();
    EXPECT_EQ(label->text, "FPS: 50");
}

// The label is written in frame 26, so four frames of the next wait have passed when the panel
// goes off. Were they carried over, the text would be back after 21 frames; staying empty for 24
// shows that the wait starts afresh.
TEST(ShowFps, ShownAgainAfterBeingSwitchedOffItResumes) {
    GameWorld g;
    GameObject* panel = GameObject::Create("DevMode", nullptr, true);
    auto* label = GameObject::Create("FPS", panel, true)->AddComponent<Text>();
    auto* fps = label->gameObject()->AddComponent<ShowFps>();
    fps->textFPS = label;
    g.Frame(30);
    panel->SetActive(false);
    g.Frame(5);
    label->text = "";
    panel->SetActive(true);
    g.Frame(24);
    EXPECT_EQ(label->text, "");
    g.Frame(2);
    EXPECT_EQ(label->text, "FPS: 50");
}

// The rate is one divided by the frame time, so 0.4 s gives 2.5. Whole rates are shown without a
// decimal point.
TEST(ShowFps, RateTextIsTheShortestFloatForm) {
    struct Case {
        float frame;
        const char* text;
    };
    for (Case c : {Case{0.02f, "FPS: 50"}, Case{0.4f, "FPS: 2.5"}, Case{0.03125f, "FPS: 32"},
                   Case{0.025f, "FPS: 40"}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(ShowFps::FpsText(c.frame), c.text);
    }
}

// Only the panel's own flag changes; the child's stays set.
TEST(BoxGiftProcess, HideSwitchesItsOwnObjectOff) {
    GameWorld g;
    GameObject* panel = GameObject::Create("Gift");
    GameObject* child = GameObject::Create("Inside", panel);
    panel->AddComponent<BoxGiftProcess>()->Hide();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace
}  // namespace pr::test
