/*
 * Gives chapters their registered names, filled in during static initialisation, and separates
 * chapter mode from the main sequence by number alone.
 */
#include "core/Chapter.h"

#include "platform/object/EnumRegistry.h"

namespace pr {

namespace {
const bool registered = EnumRegistry::Get().Register<Chapter>({{"Circle", Chapter::Circle},
                                                               {"Human", Chapter::Human},
                                                               {"Around", Chapter::Around},
                                                               {"Cut", Chapter::Cut},
                                                               {"Max", Chapter::Max},
                                                               {"PullPin", Chapter::PullPin}});
}  // namespace

std::string ChapterName(Chapter chapter) {
    return EnumRegistry::NameOf(chapter);
}

bool IsMainSequence(Chapter chapter) {
    int v = static_cast<int>(chapter);
    // Max is 4, inside 0..5, so it needs its own test. Thus 5 gives false, while 4, 6 and -1 give
    // true.
    return chapter == Chapter::Max || v < 0 || v > 5;
}

}  // namespace pr
