/*
 * Checks and plays a set of levels and reports the outcome as text and as an exit code. Run loads
 * the catalogue from the configured asset roots, hands the whole set or just the named levels to
 * LevelRunner, and prints a line for a result as it is reported while adding up the totals. The
 * same wording of counts serves a single level and the final sum. The roots have to be configured
 * before the catalogue is loaded, because loading reads from them.
 */
#include "levels/LevelCheck.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "levels/LevelCatalog.h"
#include "platform/assets/Assets.h"

namespace pr {

namespace fs = std::filesystem;

namespace {

// Fixed notation with one decimal, so 75.26 gives "75.3 s".
std::string Seconds(double s) {
    std::ostringstream o;
    o << std::fixed << std::setprecision(1) << s << " s";
    return o.str();
}

// Where a level outside the sequences stands.
std::string Reach(const LevelEntry& level, const LevelCatalog& catalog) {
    // An empty text for a listed level lets Line append the result without a test of its own.
    if (level.inSequence) return "";
    if (level.mainSequence())
        return " [beyond maxLevel " + std::to_string(catalog.maxLevel()) + ": not reachable]";
    // The size can be quoted only for a chapter that has a row; one without a row falls through to
    // the last return.
    for (const auto& c : catalog.chapters())
        if (c.chapter == level.chapter)
            return " [beyond the chapter's " + std::to_string(c.levels) + " levels: not reachable]";
    return " [not in the chapter table]";
}

// The process id in the name keeps checkers that run at the same time out of each other's folders.
fs::path MakeWorkRoot() {
    fs::path root = fs::temp_directory_path() / ("pr-levels-" + std::to_string(getpid()));
    std::error_code ec;
    // An earlier process may have had the same id, so its leftovers go first. Both calls take an
    // error code and therefore report failure without throwing.
    fs::remove_all(root, ec);
    fs::create_directories(root, ec);
    return root;
}

}  // namespace

std::string LevelCheck::Counts(const LevelReport& r) {
    std::string s =
        std::to_string(r.solutionsWon) + "/" + std::to_string(r.solutions) + " solutions won, ";
    // Without attempts the text says so in words instead of printing "0/0".
    if (r.attempts == 0) return s + "no wrong attempts";
    return s + std::to_string(r.attemptsRefused) + "/" + std::to_string(r.attempts) +
           " wrong attempts refused";
}

std::string LevelCheck::Line(const LevelRunner::Result& r, const LevelCatalog& catalog) {
    std::string head = r.level.path + " (" + r.report.kind + ") " + Counts(r.report);
    if (r.report.passed()) return "ok " + head + Reach(r.level, catalog);
    std::string why;
    for (const std::string& p : r.report.problems) why += (why.empty() ? "" : "; ") + p;
    // A report that did not pass may list no problem; the line still gives a reason then.
    if (why.empty()) why = "not won";
    return "FAIL " + head + ": " + why + Reach(r.level, catalog);
}

// Chapters appear in the order in which the results first mention them. Results from main, Circle,
// Cut, Circle give "main sequence 1 levels; Circle 2, Cut 1". Unlike SetLine, this counts levels
// beyond a sequence's size together with the others.
std::string LevelCheck::CheckedLine(const std::vector<LevelRunner::Result>& results) {
    int main = 0;
    std::vector<std::pair<Chapter, int>> chapters;
    for (const LevelRunner::Result& r : results) {
        if (r.level.mainSequence()) {
            ++main;
            continue;
        }
        auto it = std::find_if(chapters.begin(), chapters.end(),
                               [&](const auto& c) { return c.first == r.level.chapter; });
        if (it == chapters.end())
            chapters.emplace_back(r.level.chapter, 1);
        else
            ++it->second;
    }
    std::string s = "main sequence " + std::to_string(main) + " levels";
    // The first chapter is set off by a semicolon, the later ones by commas.
    std::string sep = "; ";
    for (const auto& [chapter, n] : chapters) {
        s += sep + ChapterName(chapter) + " " + std::to_string(n);
        sep = ", ";
    }
    return s;
}

std::string LevelCheck::SetLine(const LevelCatalog& catalog) {
    int main = 0, beyond = 0;
    for (const LevelEntry& e : catalog.levels()) {
        // The flags add as 0 or 1. A main level beyond maxLevel counts in `beyond` only, so the
        // two numbers never overlap.
        main += e.mainSequence() && e.inSequence;
        beyond += !e.inSequence;
    }
    std::string s = "main sequence " + std::to_string(main) + " levels";
    std::string sep = "; ";
    for (const auto& c : catalog.chapters()) {
        if (c.levels == 0) continue;
        s += sep + ChapterName(c.chapter) + " " + std::to_string(c.levels);
        sep = ", ";
    }
    if (beyond > 0) s += "; " + std::to_string(beyond) + " more beyond the sizes";
    return s;
}

int LevelCheck::Run(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    if (auto e = Assets::ConfigureRoots(options.assetsDir)) {
        err << "level-checker: " << *e << "\n";
        return 2;
    }
    std::string error;
    std::optional<LevelCatalog> catalog = LevelCatalog::Load(Assets::Roots(), error);
    if (!catalog) {
        err << "level-checker: " << error << "\n";
        return 2;
    }
    // Without named levels the whole catalogue is run; otherwise the selection replaces it.
    std::vector<LevelEntry> levels = catalog->levels();
    if (!options.levels.empty()) {
        auto chosen = catalog->Select(options.levels, error);
        if (!chosen) {
            err << "level-checker: " << error << "\n";
            return 2;
        }
        levels = std::move(*chosen);
    }
    out << "level set: " << SetLine(*catalog) << "\n";
    for (const std::string& note : catalog->notes()) out << "FAIL scenes/Splash: " << note << "\n";

    LevelRunner::Settings settings;
    settings.jobs = options.jobs > 0 ? options.jobs : LevelRunner::DefaultJobs();
    settings.timeoutSeconds = options.timeoutSeconds;
    settings.workRoot = MakeWorkRoot();
    settings.play.assetsDir = options.assetsDir;
    settings.play.requireWrong = options.requireWrong;
    const auto started = std::chrono::steady_clock::now();
    int passed = 0;
    LevelReport sum;
    // The totals are built in the callback, which also flushes its line so that progress shows
    // during a long run. `passed` matches `results` below only if the runner reports each result
    // exactly once.
    auto results = LevelRunner::Run(levels, settings, [&](const LevelRunner::Result& r) {
        passed += r.report.passed();
        sum.solutions += r.report.solutions;
        sum.solutionsWon += r.report.solutionsWon;
        sum.attempts += r.report.attempts;
        sum.attemptsRefused += r.report.attemptsRefused;
        out << Line(r, *catalog) << std::endl;
    });
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const int failed = static_cast<int>(results.size()) - passed;
    out << "checked " << results.size() << " levels: " << passed << " passed, " << failed
        << " failed; " << Counts(sum) << "\n";
    out << "checked " << CheckedLine(results) << "\n";
    out << "took " << Seconds(took) << " with " << settings.jobs << " worker processes\n";
    std::error_code ec;
    if (options.keep)
        out << "level folders kept in " << settings.workRoot.string() << "\n";
    else
        fs::remove_all(settings.workRoot, ec);
    // Notes on the chapter table make the run fail even when every level passed.
    return failed > 0 || !catalog->notes().empty() ? 1 : 0;
}

}  // namespace pr
