#pragma once
#include <cstdint>
#include <string>

namespace pr {

// A chapter of levels; Max is not a chapter but stands for the main sequence.
enum class Chapter : std::int32_t {
    Circle = 0,
    Human = 1,
    Around = 2,
    Cut = 3,
    Max = 4,
    PullPin = 5,
};

// The enumerator's name exactly as spelled ("Circle", ..., "PullPin"); a value without a name
// gives its number as text. Chapter keys append it, level paths embed it.
std::string ChapterName(Chapter chapter);

// The main sequence is Max or any value outside 0..5; 0..3 and 5 are chapter mode.
bool IsMainSequence(Chapter chapter);

}  // namespace pr
