/*
 * Cuts a file of recorded plays into named scripts in two passes. The first reads the lines in
 * order, tracks which script is current and notes the owner of each line; the second builds each
 * script's text from the lines it owns. Faulty headers are collected as problems rather than
 * stopping the split, so the caller has to look at both lists.
 */
#include "levels/LevelScripts.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace pr {

namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

struct Header {
    std::string word;  // "solution", "attempt"; empty: not a header
    std::string name;
};

// "## <word> <name>" for the two header words; any other "#" line is a comment.
Header ReadHeader(const std::string& line) {
    const std::string t = Trimmed(line);
    if (t.rfind("##", 0) != 0) return {};
    const std::string rest = Trimmed(t.substr(2));
    for (const char* word : {"solution", "attempt"}) {
        const std::string w = word;
        // The word must end here: "## solutions easy" is no header, while "## solution" alone is
        // one with an empty name, which Split reports.
        if (rest.rfind(w, 0) == 0 &&
            (rest.size() == w.size() || rest[w.size()] == ' ' || rest[w.size()] == '\t'))
            return {w, Trimmed(rest.substr(w.size()))};
    }
    return {};
}

bool IsCommand(const std::string& line) {
    const std::string t = Trimmed(line);
    return !t.empty() && t[0] != '#';
}

}  // namespace

const char* LevelScripts::Word(Kind kind) {
    return kind == Kind::Solutions ? "solution" : "attempt";
}

LevelScripts LevelScripts::Split(std::istream& in, Kind kind) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    LevelScripts out;
    const std::string word = Word(kind);
    auto problem = [&](std::size_t i, const std::string& what) {
        out.problems.push_back("line " + std::to_string(i + 1) + ": " + what);
    };
    constexpr std::size_t kNone = SIZE_MAX;
    std::vector<std::size_t> owner(lines.size(), kNone);  // the script each line belongs to
    std::set<std::string> names;
    std::size_t current = kNone, firstCommand = kNone;
    bool anyHeader = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Header h = ReadHeader(lines[i]);
        if (h.word.empty()) {
            owner[i] = current;
            // Only the first command above any header is kept, for the message below.
            if (!anyHeader && firstCommand == kNone && IsCommand(lines[i])) firstCommand = i;
            continue;
        }
        anyHeader = true;
        // Cleared before the header is judged, so the lines under a faulty one belong to no script
        // instead of running on into the script before it.
        current = kNone;
        if (h.word != word) {
            problem(i, "a \"## " + h.word +
                           "\" header does not belong in this file (its headers "
                           "are \"## " +
                           word + " <name>\")");
        } else if (h.name.empty()) {
            problem(i, "\"## " + word + "\" needs a short name after it");
        } else if (!names.insert(h.name).second) {
            problem(i, "a second " + word + " named \"" + h.name + "\"");
        } else {
            current = out.scripts.size();
            out.scripts.push_back({h.name, static_cast<int>(i + 1), ""});
        }
    }
    if (kind == Kind::Solutions && !anyHeader) {
        // Without headers every line goes to this single script, index 0, even if the file is
        // empty.
        out.scripts.push_back({"", 1, ""});
        std::fill(owner.begin(), owner.end(), 0);
    } else if (kind == Kind::Solutions && firstCommand != kNone) {
        // Commands above the first header would silently not be played: a solution file
        // given headers later with its first solution left above them.
        problem(firstCommand, "a command before the first \"## solution <name>\" header");
    }
    for (std::size_t s = 0; s < out.scripts.size(); ++s)
        for (std::size_t i = 0; i < lines.size(); ++i)
            out.scripts[s].text += (owner[i] == s ? lines[i] : std::string()) + "\n";
    return out;
}

}  // namespace pr
