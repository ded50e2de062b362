/*
 * Gives every level a numbered folder, has a worker play it, and collects the reports. The job
 * returns its report as JSON text, and the done callback parses it, files it by index and passes
 * on whatever is next in order. No report, or an unreadable one, becomes a problem in an otherwise
 * empty report, so it cannot pass.
 */
#include "levels/LevelRunner.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "levels/ForkPool.h"

namespace pr {

namespace fs = std::filesystem;

namespace {
constexpr const char* kStartPicture = "start.png";
constexpr const char* kWinPicture = "win.png";
}  // namespace

int LevelRunner::DefaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; the lower bound turns that into
    // one worker.
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

std::vector<LevelRunner::Result> LevelRunner::Run(const std::vector<LevelEntry>& levels,
                                                  const Settings& settings,
                                                  const std::function<void(const Result&)>& each) {
    std::vector<std::optional<Result>> results(levels.size());
    auto folderOf = [&](std::size_t i) { return settings.workRoot / std::to_string(i + 1); };
    auto job = [&](std::size_t i) {
        PlayOptions options = settings.play;
        options.workDir = folderOf(i);
        if (settings.pictures) {
            options.startPicture = options.workDir / kStartPicture;
            options.winPicture = options.workDir / kWinPicture;
        }
        return LevelPlayer::Play(levels[i], options).ToJson();
    };
    std::size_t shown = 0;
    auto done = [&](std::size_t i, const ForkPool::Outcome& o) {
        Result r{levels[i], {}, o.seconds, folderOf(i)};
        std::optional<LevelReport> report =
            o.finished ? LevelReport::FromJson(o.text) : std::nullopt;
        if (report)
            r.report = std::move(*report);
        else
            r.report.problems.push_back("the check " + (o.finished ? "gave no report" : o.failure));
        results[i] = std::move(r);
        // If the second level finishes first, the empty first slot stops the loop; once the first
        // arrives, both are shown.
        for (; shown < results.size() && results[shown]; ++shown)
            if (each) each(*results[shown]);
    };
    ForkPool::Run(levels.size(), settings.jobs, settings.timeoutSeconds, job, done);
    std::vector<Result> out;
    // Relies on done having run for every index.
    for (auto& r : results) out.push_back(std::move(*r));
    return out;
}

}  // namespace pr
