/*
 * Holds the parts of JSON field handling that need no template: floats, colours and object
 * references. Readers return an error text, or nothing on success. References go through a
 * replaceable writer, with the object's path as the default form.
 */
#include "platform/object/FieldCodec.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace pr {

// Compared as a double, before any narrowing; the value must already be known to be a number.
bool FitsFloat(const json& j) {
    return std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}

// Needs room for n floats at `out`; callers pass a struct's first member and rely on the others
// following it directly.
FieldError ReadFloats(const json& j, float* out, int n, const char* what) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) return std::string(what);
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) return std::string(what);
        if (!FitsFloat(j[i])) return "item " + std::to_string(i) + " is beyond the float range";
        out[i] = j[i].get<float>();
    }
    return std::nullopt;
}

FieldError ReadColor(const json& j, Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected \"#rrggbb\"";
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return "expected \"#rrggbb\"";
        auto hex = [&](int at) {
            // "#ff8000" gives 1, about 0.502 and 0, with alpha 1.
            return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f;
        };
        c = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return std::nullopt;
    }
    if (j.is_array() && j.size() == 3) {
        c.a = 1;
        return ReadFloats(j, &c.r, 3, "expected [r, g, b, a]");
    }
    return ReadFloats(j, &c.r, 4, "expected [r, g, b, a]");
}

std::string PathOf(const GameObject* obj) {
    std::string path;
    // Climbs to the root, putting each parent's name in front, as in "Root/Panel/Button"; null
    // gives an empty path.
    for (const GameObject* g = obj; g; g = g->parent())
        path = g->name + (path.empty() ? "" : "/" + path);
    return path;
}

namespace {
RefWriter& CurrentRefWriter() {
    static RefWriter writer;
    return writer;
}
}  // namespace

// Hand the returned writer back to restore it; an empty one brings back the path form.
RefWriter SetRefWriter(RefWriter writer) {
    RefWriter previous = std::move(CurrentRefWriter());
    CurrentRefWriter() = std::move(writer);
    return previous;
}

json WriteRef(const GameObject* target) {
    if (const RefWriter& w = CurrentRefWriter()) return w(target);
    return json{{"ref", PathOf(target)}};
}

}  // namespace pr
