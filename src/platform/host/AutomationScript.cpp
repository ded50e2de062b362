#include "platform/host/AutomationScript.h"

#include <charconv>
#include <cmath>
#include <map>

namespace pr {

namespace {
struct Arity {
    size_t min, max;  // words after the command name
};
// Commands with fixed shapes; pointer/touch/app/wait-until and numbers are checked below.
const std::map<std::string, Arity>& Shapes() {
    static const std::map<std::string, Arity> shapes = {
        {"frames", {1, 1}}, {"wait", {1, 1}},   {"wait-until", {4, 4}}, {"pointer", {1, 4}},
        {"touch", {1, 4}},  {"drag", {5, 6}},   {"click", {1, 1}},      {"call", {2, 3}},
        {"get", {1, 2}},    {"text", {1, 1}},   {"scene", {0, 0}},      {"pref", {1, 1}},
        {"prefs", {0, 0}},  {"events", {0, 0}}, {"log", {0, 0}},        {"screenshot", {1, 1}},
        {"sim", {2, 2}},    {"app", {1, 1}},    {"tree", {0, 1}},       {"key", {1, 1}},
        {"type", {1, 1}},   {"audio", {0, 0}},  {"sounds", {0, 0}},
    };
    return shapes;
}

// A number the driver can read back (with std::stod, which refuses the subnormal range) and
// use: finite, and zero or normal.
std::optional<double> ReadNumber(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    if (!std::isfinite(v) || (v != 0 && !std::isnormal(v))) return std::nullopt;
    return v;
}

bool IsNumber(const std::string& s) {
    return ReadNumber(s).has_value();
}

// A number of frames (or of seconds, at framesPerUnit frames each) that the frame counter holds.
bool IsFrameCount(const std::string& s, double framesPerUnit) {
    std::optional<double> v = ReadNumber(s);
    return v && std::fabs(*v) * framesPerUnit < 1e15;
}

std::optional<std::string> Tokenize(const std::string& line, std::vector<std::string>& out) {
    std::string cur;
    bool inQuotes = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < line.size()) {
                cur.push_back(line[++i]);
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cur.push_back(c);
            }
        } else if (c == '"') {
            inQuotes = have = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (have) out.push_back(cur), cur.clear(), have = false;
        } else {
            cur.push_back(c);
            have = true;
        }
    }
    if (inQuotes) return "unclosed quote";
    if (have) out.push_back(cur);
    return std::nullopt;
}

std::optional<std::string> CheckPointer(const std::vector<std::string>& w) {
    const std::string& action = w[1];
    if (action == "up")
        return w.size() == 2 ? std::nullopt : std::optional<std::string>("takes nothing after up");
    if (action != "down" && action != "move") return "expects down, move or up";
    bool world = w.size() == 5 && w[4] == "world";
    if (w.size() != 4 && !world) return "expects X Y [world]";
    if (!IsNumber(w[2]) || !IsNumber(w[3])) return "X and Y must be numbers";
    return std::nullopt;
}

std::optional<std::string> CheckCommand(const std::vector<std::string>& w) {
    auto it = Shapes().find(w[0]);
    if (it == Shapes().end()) return "unknown command \"" + w[0] + "\"";
    size_t n = w.size() - 1;
    if (n < it->second.min || n > it->second.max) return "wrong number of arguments for " + w[0];
    const std::string& c = w[0];
    if ((c == "frames" || c == "wait") && !IsFrameCount(w[1], c == "wait" ? 50 : 1))
        return c + " takes a number";
    if (c == "wait-until") {
        if (w[2] != "active" || (w[3] != "true" && w[3] != "false") || !IsNumber(w[4]))
            return "expects PATH active true|false TIMEOUT";
    }
    if (c == "pointer" || c == "touch") return CheckPointer(w);
    if (c == "drag") {
        for (int i = 1; i <= 5; ++i)
            if (!(i == 5 ? IsFrameCount(w[i], 1) : IsNumber(w[i])))
                return "drag takes X1 Y1 X2 Y2 FRAMES [world]";
        if (w.size() == 7 && w[6] != "world") return "drag takes X1 Y1 X2 Y2 FRAMES [world]";
    }
    if (c == "app" && w[1] != "pause" && w[1] != "resume" && w[1] != "quit")
        return "app takes pause, resume or quit";
    if (c == "call" && w[2].find('.') == std::string::npos)
        return "call takes PATH TYPE.OPERATION [ARG]";
    if (c == "get" && w.size() == 3 && w[2].find('.') == std::string::npos)
        return "get takes PATH [TYPE.FIELD]";
    return std::nullopt;
}
}  // namespace

ScriptParseResult ParseScript(std::istream& in) {
    ScriptParseResult result;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        ScriptCommand cmd{number, {}};
        auto err = Tokenize(line, cmd.words);
        if (!err && cmd.words.empty()) continue;
        if (!err) err = CheckCommand(cmd.words);
        if (err) {
            result.error = "line " + std::to_string(number) + ": " + *err;
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace pr
