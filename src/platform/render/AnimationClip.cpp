/*
 * Turns animation clips into JSON and back, and samples their tracks at a given time. Reading goes
 * from clip to track to key, and a track's property decides how each key value is packed into four
 * floats; writing unpacks by the same property. Reading also sorts keys and events by time, which
 * the binary search behind sampling depends on. Each reader returns nothing on success or an error
 * text that its caller prefixes, so a message can read "track 0: key 2: value: expected a number".
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace pr {

namespace {

using Property = AnimationClip::Property;

// Key values hold no references, so nothing is ever looked up.
class NoReferences : public LoadContext {
  public:
    void AddFixup(std::function<std::optional<std::string>()>) override {}
    GameObject* FindByPath(const std::string&) override { return nullptr; }
};

// Order matters: PropertyName returns the first name that matches, so the preferred spelling comes
// first. A track read as "localScale" is written back as "scale".
const std::pair<const char*, Property> kProperties[] = {
    {"position", Property::Position}, {"localPosition", Property::Position},
    {"scale", Property::Scale},       {"localScale", Property::Scale},
    {"rotation", Property::Rotation}, {"localRotation", Property::Rotation},
    {"color", Property::Color},       {"alpha", Property::Alpha},
    {"active", Property::Active},     {"sprite", Property::Sprite},
};

const char* PropertyName(Property p) {
    for (auto& [name, value] : kProperties)
        if (value == p) return name;
    return "position";
}

// A missing key leaves `out` as it was, so the caller's preset acts as the default. A null counts
// as present and is rejected, since it is not a string.
FieldError TextOf(const json& j, const char* key, std::string& out) {
    if (!j.contains(key)) return std::nullopt;
    if (!j[key].is_string()) return std::string(key) + ": expected a text";
    out = j[key].get<std::string>();
    return std::nullopt;
}

FieldError ReadValue(const json& j, Property p, AnimationClip::Key& key) {
    NoReferences ctx;
    switch (p) {
        case Property::Position:
        case Property::Scale: {
            if (p == Property::Scale && j.is_number()) {
                float s = j.get<float>();
                // One number fills all three axes: 2 becomes {2, 2, 2, 0}.
                key.value = {s, s, s, 0};
                return std::nullopt;
            }
            // Scale starts from one rather than zero, so an axis the codec leaves untouched does
            // not flatten the object.
            Vec3 v = p == Property::Scale ? Vec3::one() : Vec3{};
            if (auto err = FieldCodec<Vec3>::Read(j, v, ctx)) return err;
            key.value = {v.x, v.y, v.z, 0};
            return std::nullopt;
        }
        case Property::Rotation:
        case Property::Alpha:
            if (!j.is_number()) return "expected a number";
            // Alpha goes in slot 0 like rotation, not in slot 3 where a colour key keeps its
            // alpha. WriteValue and the animator read it from there.
            key.value = {j.get<float>(), 0, 0, 0};
            return std::nullopt;
        case Property::Color: {
            Color c;
            if (auto err = ReadColor(j, c)) return err;
            key.value = {c.r, c.g, c.b, c.a};
            return std::nullopt;
        }
        case Property::Active:
            if (!j.is_boolean() && !j.is_number()) return "expected true or false";
            // Any non-zero number means on, so 0.2 is stored as 1. Readers then compare the slot
            // with 0.5.
            key.value = {(j.is_boolean() ? j.get<bool>() : j.get<float>() != 0) ? 1.0f : 0.0f};
            return std::nullopt;
        case Property::Sprite:
            // Kept without any check, so a bad sprite value does not fail the clip here; it shows
            // up when the animator writes the key to the component's field.
            key.raw = j;
            return std::nullopt;
    }
    return std::nullopt;
}

// The inverse of ReadValue by property, though not always in the same form: a uniform scale of 2
// comes back as [2, 2, 2].
json WriteValue(const AnimationClip::Key& k, Property p) {
    const auto& v = k.value;
    switch (p) {
        case Property::Position:
        case Property::Scale:
            return json::array({v[0], v[1], v[2]});
        case Property::Rotation:
        case Property::Alpha:
            return v[0];
        case Property::Color:
            return json::array({v[0], v[1], v[2], v[3]});
        case Property::Active:
            return v[0] > 0.5f;
        case Property::Sprite:
            return k.raw;
    }
    return nullptr;
}

FieldError ReadKey(const json& j, Property p, AnimationClip::Key& key) {
    const json* time = nullptr;
    const json* value = nullptr;
    if (j.is_array() && j.size() == 2) {
        time = &j[0];
        value = &j[1];
    } else if (j.is_object() && j.contains("time") && j.contains("value")) {
        time = &j["time"];
        value = &j["value"];
    } else {
        return "expected {\"time\": t, \"value\": v} or [t, v]";
    }
    if (!time->is_number() || time->get<float>() < 0) return "expected a time of 0 or more";
    key.time = time->get<float>();
    if (auto err = ReadValue(*value, p, key)) return "value: " + *err;
    return std::nullopt;
}

// The property has to be settled before the keys are read, because ReadKey parses each value by
// it. A track without a "property" fails as an unknown one.
FieldError ReadTrack(const json& j, AnimationClip::Track& t) {
    if (!j.is_object()) return "expected a track object";
    std::string prop, interp = "linear";
    if (auto err = TextOf(j, "path", t.path)) return err;
    if (auto err = TextOf(j, "property", prop)) return err;
    if (auto err = TextOf(j, "interpolation", interp)) return err;
    auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                           [&](auto& e) { return prop == e.first; });
    if (it == std::end(kProperties)) return "unknown property \"" + prop + "\"";
    t.property = it->second;
    if (interp != "linear" && interp != "step") return "interpolation is linear or step";
    // Active and sprite tracks step even when the text says linear. Blending an active track from
    // 1 to 0 over two seconds would switch the object off at one second instead of at the key.
    bool steps =
        interp == "step" || t.property == Property::Active || t.property == Property::Sprite;
    t.interpolation =
        steps ? AnimationClip::Interpolation::Step : AnimationClip::Interpolation::Linear;
    // Refusing an empty list lets AnimationClip::Read take the last key of each track without
    // checking.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        return "a track needs a list of keys";
    t.keys.resize(j["keys"].size());
    for (size_t i = 0; i < t.keys.size(); ++i)
        if (auto err = ReadKey(j["keys"][i], t.property, t.keys[i]))
            return "key " + std::to_string(i) + ": " + *err;
    // Stable, so keys sharing a time keep their written order. Values 1 then 3, both at 0.5, make
    // a jump: the track approaches 1 and reads 3 from 0.5 on.
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    return std::nullopt;
}

FieldError ReadEvent(const json& j, AnimationClip::Event& e) {
    if (!j.is_object() || !j.contains("function") || !j["function"].is_string())
        return "an event needs a \"function\" name";
    e.function = j["function"].get<std::string>();
    // The conditional yields a temporary, which this reference keeps alive until the function
    // returns.
    const json& time = j.contains("time") ? j["time"] : json(0);
    if (!time.is_number() || time.get<float>() < 0) return "expected a time of 0 or more";
    e.time = time.get<float>();
    if (auto err = TextOf(j, "component", e.component)) return err;
    if (!j.contains("arg") || j["arg"].is_null()) {
        e.arg = std::monostate{};
    } else if (j["arg"].is_number_integer()) {
        e.arg = j["arg"].get<int>();
    } else if (j["arg"].is_number()) {
        e.arg = j["arg"].get<float>();
    } else if (j["arg"].is_string()) {
        e.arg = j["arg"].get<std::string>();
    } else {
        return "an event argument is a number or a text";
    }
    return std::nullopt;
}

}  // namespace

FieldError AnimationClip::Read(const json& j, AnimationClip& clip) {
    if (!j.is_object()) return "expected a clip object";
    // Starts from an empty clip, so nothing of an earlier read remains. After an error the clip
    // holds only what was parsed up to then.
    clip = AnimationClip();
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) return "tracks: expected a list";
        clip.tracks.resize(j["tracks"].size());
        for (size_t i = 0; i < clip.tracks.size(); ++i)
            if (auto err = ReadTrack(j["tracks"][i], clip.tracks[i]))
                return "track " + std::to_string(i) + ": " + *err;
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return "events: expected a list";
        clip.events.resize(j["events"].size());
        for (size_t i = 0; i < clip.events.size(); ++i)
            if (auto err = ReadEvent(j["events"][i], clip.events[i]))
                return "event " + std::to_string(i) + ": " + *err;
        // Events at the same time stay in written order, which is also the order they fire in.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
    }
    float last = 0;
    for (auto& t : clip.tracks) last = std::max(last, t.keys.back().time);
    for (auto& e : clip.events) last = std::max(last, e.time);
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<float>() < 0)
            return "length: expected a number of 0 or more";
        clip.length = j["length"].get<float>();
    } else {
        // With keys ending at 0.5 and an event at 1.0, the length is 1.0; with neither tracks nor
        // events it is 0.
        clip.length = last;
    }
    return std::nullopt;
}

json AnimationClip::Write() const {
    // The length is always written, so one derived from the keys becomes an explicit one on the
    // next read.
    json out = {{"length", length}, {"tracks", json::array()}, {"events", json::array()}};
    for (auto& t : tracks) {
        json keys = json::array();
        for (auto& k : t.keys)
            keys.push_back({{"time", k.time}, {"value", WriteValue(k, t.property)}});
        out["tracks"].push_back(
            {{"path", t.path},
             {"property", PropertyName(t.property)},
             {"interpolation", t.interpolation == Interpolation::Step ? "step" : "linear"},
             {"keys", keys}});
    }
    for (auto& e : events) {
        json ev = {{"time", e.time}, {"function", e.function}};
        if (!e.component.empty()) ev["component"] = e.component;
        std::visit(
            [&](auto& a) {
                // An event without an argument gets no "arg" entry, which ReadEvent turns back
                // into the same empty state.
                if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
                    ev["arg"] = a;
            },
            e.arg);
        out["events"].push_back(ev);
    }
    return out;
}

// Finds the first key strictly after the time and steps back one. With keys at 0, 0.5 and 1, both
// 0.5 and 0.7 give index 1, and -1 gives 0. An empty track also gives 0, so callers must check for
// keys before indexing.
size_t AnimationClip::KeyIndexAt(const Track& track, float time) {
    auto it = std::upper_bound(track.keys.begin(), track.keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    return it == track.keys.begin() ? 0 : static_cast<size_t>(it - track.keys.begin()) - 1;
}

std::array<float, 4> AnimationClip::Sample(const Track& track, float time) {
    if (track.keys.empty()) return {};
    size_t i = KeyIndexAt(track, time);
    const Key& a = track.keys[i];
    if (track.interpolation == Interpolation::Step || i + 1 >= track.keys.size() || time <= a.time)
        return a.value;
    const Key& b = track.keys[i + 1];
    float span = b.time - a.time;
    // Keys of 0 at time 0 and 1 at time 0.5, sampled at 0.25, give a fraction of 0.5 and a value
    // of 0.5.
    float f = span > 0 ? (time - a.time) / span : 1.0f;
    std::array<float, 4> out;
    // Each slot blends as a plain number, so a rotation from 350 to 10 turns back through 180
    // instead of crossing 0.
    for (int c = 0; c < 4; ++c) out[c] = a.value[c] + (b.value[c] - a.value[c]) * f;
    return out;
}

}  // namespace pr
