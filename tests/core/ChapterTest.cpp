// A chapter's name is part of stored keys ("CurrentLevel_Chapter_Around") and level paths, so
// it must be the enumerator's spelling, the same one templates and automation read.
#include <gtest/gtest.h>

#include "core/Chapter.h"
#include "platform/object/EnumRegistry.h"

namespace pr::test {
namespace {

TEST(ChapterName, IsTheEnumeratorsSpellingAndReadsBack) {
    const struct {
        Chapter chapter;
        const char* name;
    } cases[] = {{Chapter::Circle, "Circle"}, {Chapter::Human, "Human"},
                 {Chapter::Around, "Around"}, {Chapter::Cut, "Cut"},
                 {Chapter::Max, "Max"},       {Chapter::PullPin, "PullPin"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChapterName(c.chapter), c.name);
        EXPECT_EQ(EnumRegistry::Get().Value(typeid(Chapter), c.name), static_cast<int>(c.chapter))
            << c.name;
    }
    EXPECT_EQ(ChapterName(static_cast<Chapter>(42)), "42");
    EXPECT_EQ(ChapterName(static_cast<Chapter>(-1)), "-1");
}

}  // namespace
}  // namespace pr::test
