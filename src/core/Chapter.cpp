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
    switch (chapter) {
        case Chapter::Circle:
            return "Circle";
        case Chapter::Human:
            return "Human";
        case Chapter::Around:
            return "Around";
        case Chapter::Cut:
            return "Cut";
        case Chapter::Max:
            return "Max";
        case Chapter::PullPin:
            return "PullPin";
    }
    return std::to_string(static_cast<int>(chapter));
}

bool IsMainSequence(Chapter chapter) {
    int v = static_cast<int>(chapter);
    return chapter == Chapter::Max || v < 0 || v > 5;
}

}  // namespace pr
