/*
 * Turns a level's report into one line of JSON and back. Reading requires every key that writing
 * puts in, so a field added on one side has to be added on the other.
 */
#include "levels/LevelReport.h"

#include <nlohmann/json.hpp>

namespace pr {

using json = nlohmann::json;

std::string LevelReport::ToJson() const {
    return json{{"kind", kind},
                {"problems", problems},
                {"won", won},
                {"wonAfter", wonAfter},
                {"solutions", solutions},
                {"solutionsWon", solutionsWon},
                {"attempts", attempts},
                {"attemptsRefused", attemptsRefused}}
        .dump();
}

std::optional<LevelReport> LevelReport::FromJson(const std::string& text) {
    // With exceptions off, text that does not parse gives a discarded value, which is no object; a
    // missing key throws below and ends as nothing too.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        LevelReport r;
        r.kind = j.at("kind").get<std::string>();
        r.problems = j.at("problems").get<std::vector<std::string>>();
        r.won = j.at("won").get<bool>();
        r.wonAfter = j.at("wonAfter").get<double>();
        r.solutions = j.at("solutions").get<int>();
        r.solutionsWon = j.at("solutionsWon").get<int>();
        r.attempts = j.at("attempts").get<int>();
        r.attemptsRefused = j.at("attemptsRefused").get<int>();
        return r;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace pr
