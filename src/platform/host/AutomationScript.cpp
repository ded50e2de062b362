#include "platform/host/AutomationScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/host/AutomationCommands.h"

namespace pr {

namespace {
// A number the driver can use: finite, and zero or normal. Every number of a script is read by
// this one rule, once, here.
std::optional<double> ReadNumber(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    if (!std::isfinite(v) || (v != 0 && !std::isnormal(v))) return std::nullopt;
    return v;
}

// A whole number as a whole number, another number as a number, anything else as text.
OpArg ReadValue(const std::string& s) {
    int whole = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), whole);
    if (ec == std::errc() && p == s.data() + s.size()) return whole;
    if (std::optional<double> v = ReadNumber(s)) return static_cast<float>(*v);
    return s;
}

bool IsOneOf(const std::string& word, std::string_view words) {
    for (;;) {
        const size_t bar = words.find('|');
        if (words.substr(0, bar) == word) return true;
        if (bar == std::string_view::npos) return false;
        words.remove_prefix(bar + 1);
    }
}

bool IsNumberKind(ParamKind k) {
    return k == ParamKind::Number || k == ParamKind::Frames || k == ParamKind::Seconds;
}

// Checks word i against p and keeps what it reads (its number, its value) in cmd.
bool Fits(const ScriptParam& p, ScriptCommand& cmd, size_t i) {
    const std::string& word = cmd.words[i];
    switch (p.kind) {
        case ParamKind::Text:
            return true;
        case ParamKind::Dotted:
            return word.find('.') != std::string::npos;
        case ParamKind::Choice:
            return IsOneOf(word, p.words);
        case ParamKind::Value:
            cmd.value = ReadValue(word);
            return true;
        default:
            break;
    }
    // Counts become frames, which must fit the frame counter.
    const double framesPerUnit = p.kind == ParamKind::Frames    ? 1
                                 : p.kind == ParamKind::Seconds ? 50
                                                                : 0;
    std::optional<double> v = ReadNumber(word);
    if (!v || std::fabs(*v) * framesPerUnit >= 1e15) return false;
    cmd.numbers[i] = *v;
    return true;
}

size_t Required(const ScriptVerb& v) {
    size_t n = v.sub ? 1 : 0;
    for (const ScriptParam& p : v.params) n += p.optional ? 0 : 1;
    return n;
}

// The form of the table a line's name and first word select; an error text when none does.
std::optional<std::string> FindForm(const ScriptCommand& cmd, const ScriptVerb*& form) {
    const std::vector<std::string>& w = cmd.words;
    const ScriptVerb* first = nullptr;
    size_t lo = SIZE_MAX, hi = 0;
    for (const ScriptVerb& v : ScriptVerbs()) {
        if (!IsOneOf(w[0], v.name)) continue;
        if (!first) first = &v;
        lo = std::min(lo, Required(v));
        hi = std::max(hi, (v.sub ? 1 : 0) + v.params.size());
    }
    if (!first) return "unknown command \"" + w[0] + "\"";
    if (w.size() - 1 < lo || w.size() - 1 > hi) return "wrong number of arguments for " + w[0];
    for (const ScriptVerb* v = first; v != ScriptVerbs().data() + ScriptVerbs().size(); ++v) {
        if (!IsOneOf(w[0], v->name) || (v->sub && !IsOneOf(w[1], v->sub))) continue;
        form = v;
        return std::nullopt;
    }
    return first->noSub ? first->noSub : "unknown form of " + w[0];
}

// The message for a word that does not fit: the param's, else the form's.
std::string Usage(const ScriptVerb& form, const std::string& name, const char* param = nullptr) {
    if (param) return param;
    return form.usage ? form.usage : "wrong arguments for " + name;
}

// Words of fixed shape are checked before numbers: a line of the wrong shape says so first.
std::optional<std::string> CheckCommand(ScriptCommand& cmd) {
    const ScriptVerb* form = nullptr;
    if (auto err = FindForm(cmd, form)) return err;
    const size_t skip = form->sub ? 2 : 1, given = cmd.words.size() - skip;
    if (skip - 1 + given < Required(*form) || given > form->params.size())
        return Usage(*form, cmd.words[0]);
    cmd.numbers.assign(cmd.words.size(), 0);
    for (bool numbers : {false, true}) {
        for (size_t i = 0; i < given; ++i) {
            const ScriptParam& p = form->params[i];
            if (IsNumberKind(p.kind) == numbers && !Fits(p, cmd, skip + i))
                return Usage(*form, cmd.words[0], p.usage);
        }
    }
    cmd.verb = form;
    return std::nullopt;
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
}  // namespace

ScriptParseResult ParseScript(std::istream& in) {
    ScriptParseResult result;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        ScriptCommand cmd;
        cmd.line = number;
        auto err = Tokenize(line, cmd.words);
        if (!err && cmd.words.empty()) continue;
        if (!err) err = CheckCommand(cmd);
        if (err) {
            result.error = "line " + std::to_string(number) + ": " + *err;
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace pr
