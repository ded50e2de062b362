#pragma once
// A clip of an animator state: tracks of keyframes that drive a property of an object under
// the animator (by relative path, "" = the animator's own object), and events that call an
// operation by name at a time. Written in templates as
//
//   {"length": 1.0,
//    "tracks": [{"path": "Hand", "property": "position",
//                "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [1, 2]}]}],
//    "events": [{"time": 1.0, "function": "CallWin", "arg": 1}]}
//
// Properties: position (local), scale (local; a number is uniform), rotation (local degrees),
// color, alpha, active, sprite. Keys may also be written [time, value].
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/object/FieldCodec.h"
#include "platform/object/OpArg.h"

namespace pr {

class AnimationClip {
  public:
    enum class Property { Position, Scale, Rotation, Color, Alpha, Active, Sprite };
    // Active and sprite tracks always step.
    enum class Interpolation { Linear, Step };

    struct Key {
        float time = 0;
        std::array<float, 4> value{};  // x y z, r g b a, or the number in [0]
        nlohmann::json raw;            // sprite keys: the field value as written
    };
    struct Track {
        std::string path;
        Property property = Property::Position;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<Key> keys;  // sorted by time
    };
    struct Event {
        float time = 0;
        std::string function;
        OpArg arg;
        std::string component;  // type name; empty: every component that has the operation
    };

    std::vector<Track> tracks;
    std::vector<Event> events;
    float length = 0;  // read, or the last key or event time when not given

    // The value of a track at a time (held before the first and after the last key).
    static std::array<float, 4> Sample(const Track& track, float time);
    // The index of the key in force at a time (the last key at or before it; 0 before all).
    static size_t KeyIndexAt(const Track& track, float time);

    static FieldError Read(const nlohmann::json& j, AnimationClip& clip);
    nlohmann::json Write() const;
};

template <>
struct FieldCodec<AnimationClip> {
    static FieldError Read(const json& j, AnimationClip& v, LoadContext&) {
        return AnimationClip::Read(j, v);
    }
    static json Write(const AnimationClip& v) { return v.Write(); }
};

}  // namespace pr
