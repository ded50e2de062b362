/*
 * Checks how a font size and line breaks are chosen for a text in a box. Choose takes a rule and a
 * callback that lays the text out at a given size and wrap width, so the tests supply real fonts
 * through it. The preference runs from the wanted size, to a smaller size within the line limit,
 * to extra lines at the smallest size. Wrapped blocks are then expected to have lines of similar
 * length.
 */
#include "platform/render/TextFit.h"

#include <gtest/gtest.h>

#include "platform/render/FontCache.h"

namespace pr {

namespace {

struct FitWorld {
    FontCache fonts{[](const std::string&) {}};

    // Choose calls the lambda with the size and wrap width it wants to try, and each call builds a
    // full layout. The default bold face must open, as the result of Get is dereferenced directly.
    TextFit Fit(std::string_view text, TextFit::Rule rule) {
        return TextFit::Choose(rule, [&](int size, int wrap) {
            return TextLayout::Build(*fonts.Get("", size, true), text, wrap);
        });
    }
};

constexpr const char* kQuestion = "Which of these pictures hides the one animal that never sleeps?";

}  // namespace

TEST(TextFit, ShrinksToTwoLinesBeforeWrappingFurther) {
    FitWorld w;
    // A wantLines of 0 marks the case where the line limit cannot be met; it takes the else branch
    // below.
    const struct {
        const char* text;
        int boxWidth, boxHeight;
        int maxLines;
        bool shrinks;
        int wantLines;
    } cases[] = {
        {"Tap it!", 920, 170, 2, false, 1},           // fits at its size
        {kQuestion, 920, 170, 2, true, 2},            // three lines at 50: smaller, two lines
        {"CIRCLE - LEVEL 12", 320, 110, 1, true, 1},  // a title on one line
        {kQuestion, 300, 400, 2, true, 0},  // two lines impossible: more lines, still inside
    };
    for (const auto& c : cases) {
        TextFit::Rule rule{.size = 50,
                           .minSize = 30,
                           .maxLines = c.maxLines,
                           .boxWidth = c.boxWidth,
                           .boxHeight = c.boxHeight};
        const TextFit fit = w.Fit(c.text, rule);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fit.size < 50, c.shrinks);
        // The box limits hold in every case, even when the line limit is given up.
        EXPECT_LE(fit.layout.width, c.boxWidth);
        EXPECT_LE(fit.layout.height, c.boxHeight);
        if (c.wantLines > 0) {
            EXPECT_EQ(int(fit.layout.lines.size()), c.wantLines);
            // The largest size that fits: one pixel more breaks the rule.
            const TextLayout bigger =
                TextLayout::Build(*w.fonts.Get("", fit.size + 1, true), c.text, c.boxWidth);
            // The check is for shrunken texts only: a text kept at 50 was stopped by the rule's
            // own size, so 51 might still fit.
            if (c.shrinks)
                EXPECT_TRUE(int(bigger.lines.size()) > c.maxLines || bigger.height > c.boxHeight ||
                            bigger.width > c.boxWidth);
        } else {
            EXPECT_GT(fit.layout.lines.size(), 2u);
            EXPECT_LE(fit.size, 30) << "more lines only at the smallest size";
        }
    }
}

TEST(TextFit, TheLinesOfAWrappedBlockAreBalanced) {
    FitWorld w;
    // At full width the second line would hold one word.
    const char* text = "Drag the sleepy cat onto its cosy basket";
    // With minSize equal to size the text cannot shrink, so only a different line break can
    // improve the block.
    TextFit::Rule rule{.size = 50, .minSize = 50, .maxLines = 2, .boxWidth = 900, .boxHeight = 200};
    const TextLayout greedy = TextLayout::Build(*w.fonts.Get("", 50, true), text, 900);
    ASSERT_EQ(greedy.lines.size(), 2u);
    const TextFit fit = w.Fit(text, rule);
    ASSERT_EQ(fit.layout.lines.size(), 2u);
    // The shorter line measures balance: moving words down from the long line makes it grow,
    // whichever line it is.
    const int shortGreedy = std::min(greedy.lines[0].width, greedy.lines[1].width);
    const int shortFit = std::min(fit.layout.lines[0].width, fit.layout.lines[1].width);
    EXPECT_GT(shortFit, shortGreedy) << "the short line grows";
    EXPECT_LT(fit.layout.width, greedy.width);
    // A space in the second line means it holds at least two words.
    EXPECT_NE(fit.layout.lines[1].text.find(' '), std::string::npos) << "no lone word";
}

}  // namespace pr
