#pragma once
#include <cstdint>

#include "core/Chapter.h"
#include "platform/object/FieldCodec.h"

namespace pr {

// One row of the game manager's chapter table, indexed by its Chapter value.
struct DataChapter {
    Chapter chapter_Name = Chapter::Circle;
    // The chapter unlocks at the first win of a main-sequence level with this number or higher.
    std::int32_t level_Unlock = 0;
    // Number of levels in the chapter, numbered 1..maxLevel.
    std::int32_t maxLevel = 0;
};

// Scene data: {"chapter_Name": "Human", "level_Unlock": 20, "maxLevel": 30}; absent fields keep
// their defaults.
template <>
struct FieldCodec<DataChapter> {
    static FieldError Read(const json& j, DataChapter& v, LoadContext& ctx);
    static json Write(const DataChapter& v);
};

}  // namespace pr
