// Every shipped level's texts fit their boxes on the real gameplay screen: the question in at
// most two lines (more only at its smallest size), the level or chapter title on one line,
// and neither box reaching a button. Levels are found on disk, so levels added later are
// checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Chapter.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "gameplay/GamePlayManager.h"
#include "platform/assets/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiPass.h"
#include "platform/render/WorldView.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pr {

namespace {

// A level is known by its chapter and the number in its file name, since numbers repeat from one
// chapter to another.
struct ShippedLevel {
    Chapter chapter;
    int level;
};

// Every LevelN.json of the shipped main sequence and chapters, in order.
std::vector<ShippedLevel> ShippedLevels() {
    std::vector<ShippedLevel> out;
    // Chapter::Max stands for the main sequence here, paired with the plain Levels folder. A new
    // chapter folder has to be added to this table to be checked.
    const std::pair<const char*, Chapter> folders[] = {{"Levels", Chapter::Max},
                                                       {"LevelsChapterCircle", Chapter::Circle},
                                                       {"LevelsChapterHuman", Chapter::Human},
                                                       {"LevelsChapterAround", Chapter::Around},
                                                       {"LevelsChapterCut", Chapter::Cut}};
    const std::regex name("Level([0-9]+)\\.json");
    for (auto [folder, chapter] : folders) {
        std::vector<int> levels;
        for (auto& e : std::filesystem::directory_iterator(Assets::ShippedRoot() / folder)) {
            std::smatch m;
            const std::string file = e.path().filename().string();
            // The whole name has to match, so "Level12.json" gives 12 while "Level12.json.bak" is
            // passed over.
            if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
        }
        // A directory is listed in no set order, and sorting numbers instead of names puts level 2
        // before level 10.
        std::sort(levels.begin(), levels.end());
        for (int l : levels) out.push_back({chapter, l});
    }
    return out;
}

// A UI rect in canvas units, y down, as the renderer places blocks.
SDL_FRect CanvasRect(const RectTransform& rt) {
    const Rect r = rt.WorldRect();
    // WorldRect measures from the bottom, so the top edge is the canvas height less y and height.
    // On a canvas 1920 high, a box at y 1700 that is 100 high starts 120 from the top.
    return {r.x, WorldView::CanvasSize().y - r.y - r.height, r.width, r.height};
}

// Half a unit of slack on each side absorbs rounding in the layout.
bool Inside(const SDL_FRect& in, const SDL_FRect& box) {
    const float e = 0.5f;
    return in.x >= box.x - e && in.y >= box.y - e && in.x + in.w <= box.x + box.w + e &&
           in.y + in.h <= box.y + box.h + e;
}

// Edges that merely touch don't count as overlap, and there is no slack here.
bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const SDL_FRect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.w)) + "x" + std::to_string(int(r.h)) + ")";
}

// One game and one renderer serve all the levels, which are shown one after another on the same
// screen.
class LevelTexts : public ::testing::Test {
  protected:
    test::GameWorld game{"", "Splash"};
    std::unique_ptr<Renderer> renderer;
    GamePlayManager* screen = nullptr;

    void SetUp() override {
        SceneManager& scenes = game.world().scenes();
        for (int i = 0; i < 500 && scenes.activeScene()->name() != "GamePlay"; ++i) game.Frame();
        game.Frame(5);
        screen = GamePlayManager::Instance();
        // The wait above gives up after 500 frames, so the screen may be absent, and everything
        // later uses this pointer.
        ASSERT_NE(screen, nullptr) << "the gameplay screen never came";
        std::string error;
        renderer = Renderer::CreateOffscreen(1080, 1920, &error);
        ASSERT_TRUE(renderer) << error;
        // The frame opened here stays open while the texts of all levels are laid out.
        renderer->BeginFrame();
    }

    // The chapter and the saved level number must both be in place before SetupLevel, which then
    // brings up that level. The main sequence keeps its number under one key, while each other
    // chapter has a key of its own.
    void Show(const ShippedLevel& l) {
        GameManager::Instance()->currentChapter = l.chapter;
        if (IsMainSequence(l.chapter))
            PlayerPrefs::SetInt(Constant::CURRENT_LEVEL, l.level);
        else
            PlayerPrefs::SetInt(ChapterKey(Constant::CURRENT_LEVEL_CHAPTER, l.chapter), l.level);
        screen->SetupLevel();
    }

    // The text's block against its own rect and every active button but its own.
    void ExpectFits(const Text& text, int maxLines, const std::string& what) {
        auto block = UiPass::TextBlockOf(*renderer, text);
        // Needed because the block is read below. It leaves only this helper, so the test goes on
        // to the other texts and levels.
        ASSERT_TRUE(block) << what << ": nothing laid out";
        const SDL_FRect box = CanvasRect(*text.rectTransform());
        EXPECT_TRUE(Inside(block->rect, box))
            << what << " \"" << text.text << "\": block " << Describe(block->rect)
            << " leaves its box " << Describe(box);
        // With a minimum of 40, sizes up to 40.5 count as the smallest. A text at that size can't
        // shrink further, so extra lines are accepted, though the block must still fit its box.
        const bool smallest = block->size <= float(text.minFontSize) + 0.5f;
        EXPECT_TRUE(block->lines <= maxLines || smallest)
            << what << " \"" << text.text << "\": " << block->lines << " lines at size "
            << block->size;
        std::vector<Button*> buttons;
        for (Scene* s : game.world().scenes().loaded())
            for (auto& root : s->roots()) root->GetComponentsInChildren<Button>(buttons);
        for (Button* b : buttons) {
            // A text on the same object as a button shares its rectangle and would always overlap
            // it.
            if (b->gameObject() == text.gameObject()) continue;
            auto* rt = dynamic_cast<RectTransform*>(b->transform());
            if (!rt) continue;
            // Compares the whole box, not the laid-out words, so a box that reaches a button fails
            // even when its present text is short.
            EXPECT_FALSE(Overlap(box, CanvasRect(*rt)))
                << what << ": its box " << Describe(box) << " reaches " << b->gameObject()->name;
        }
    }
};

}  // namespace

TEST_F(LevelTexts, EveryShippedLevelsQuestionAndTitleFitTheirBoxes) {
    // Both texts are fetched once, as the same two objects are refilled for each level.
    Text* quest = screen->textQuest.get();
    Text* title = screen->textLevel.get();
    ASSERT_TRUE(quest && title);
    const auto levels = ShippedLevels();
    // Guards against an almost empty folder, where the loop would pass having checked next to
    // nothing.
    ASSERT_GT(levels.size(), 100u);
    for (const ShippedLevel& l : levels) {
        Show(l);
        const std::string what = ChapterName(l.chapter) + " level " + std::to_string(l.level);
        // Makes sure the requested level really came up. Otherwise the loop could measure the same
        // level again and again and still pass.
        ASSERT_EQ(screen->currentLevel, l.level) << what;
        // This ends the test at the first level without a question, unlike a text that doesn't
        // fit, which is noted before the loop moves on.
        ASSERT_FALSE(quest->text.empty()) << what << " has no question";
        ExpectFits(*quest, 2, what + " question");
        ExpectFits(*title, 1, what + " title");
    }
}

}  // namespace pr
