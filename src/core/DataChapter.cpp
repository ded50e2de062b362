/*
 * Converts a chapter row to and from JSON. Read walks the keys present and hands each value to its
 * type's codec, which is why absent fields keep what v held; Write puts out all three fields under
 * the names Read accepts.
 */
#include "core/DataChapter.h"

namespace pr {

FieldError FieldCodec<DataChapter>::Read(const json& j, DataChapter& v, LoadContext& ctx) {
    if (!j.is_object()) return "expected {\"chapter_Name\", \"level_Unlock\", \"maxLevel\"}";
    for (auto& [key, value] : j.items()) {
        FieldError err;
        if (key == "chapter_Name")
            err = FieldCodec<Chapter>::Read(value, v.chapter_Name, ctx);
        else if (key == "level_Unlock")
            err = FieldCodec<std::int32_t>::Read(value, v.level_Unlock, ctx);
        else if (key == "maxLevel")
            err = FieldCodec<std::int32_t>::Read(value, v.maxLevel, ctx);
        else
            err = "unknown field";
        // Stops at the first error, giving for example "foo: unknown field"; fields read before it
        // stay changed in v.
        if (err) return key + ": " + *err;
    }
    return std::nullopt;
}

json FieldCodec<DataChapter>::Write(const DataChapter& v) {
    return json{{"chapter_Name", FieldCodec<Chapter>::Write(v.chapter_Name)},
                {"level_Unlock", v.level_Unlock},
                {"maxLevel", v.maxLevel}};
}

}  // namespace pr
