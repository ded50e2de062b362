/*
 * Plays the chosen levels through LevelRunner and puts their start and win pictures on one sheet.
 * The sheet is laid out first, because its thumbnail size decides how large the players draw. Each
 * level's pictures travel as files in its work folder, are loaded into cells, and the folders go
 * away once the sheet is written. It returns 2 when the assets or the level choice are unusable
 * and 1 when the sheet cannot be written; a failed level only shows in its line and cell.
 */
#include "levels/LevelSheet.h"

#include <unistd.h>

#include <iostream>

#include "levels/ContactSheet.h"
#include "levels/LevelCatalog.h"
#include "levels/LevelCheck.h"
#include "levels/LevelRunner.h"
#include "platform/assets/Assets.h"

namespace pr {

namespace fs = std::filesystem;

namespace {

constexpr int kSupersample = 3;

ContactSheet::Cell CellOf(const LevelRunner::Result& r) {
    ContactSheet::Cell cell;
    cell.label = r.level.path;
    cell.passed = r.report.passed();
    std::string ignored;
    // A picture that cannot be loaded leaves its side of the cell unset, and the reason is dropped
    // on purpose: the sheet is still made.
    if (auto img = RgbaImage::Load(r.workDir / "start.png", &ignored)) cell.start = *img;
    if (r.report.won)
        if (auto img = RgbaImage::Load(r.workDir / "win.png", &ignored)) cell.win = *img;
    return cell;
}

std::string Title(const LevelCatalog& catalog, std::size_t shown) {
    return "Pocket Riddles: " + std::to_string(shown) + " levels, each at its start | won\n" +
           LevelCheck::SetLine(catalog);
}

}  // namespace

int LevelSheet::Run(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    if (auto e = Assets::ConfigureRoots(options.assetsDir)) {
        err << "contact-sheet: " << *e << "\n";
        return 2;
    }
    std::string error;
    std::optional<LevelCatalog> catalog = LevelCatalog::Load(Assets::Roots(), error);
    std::optional<std::vector<LevelEntry>> levels;
    if (catalog)
        levels =
            options.levels.empty() ? catalog->levels() : catalog->Select(options.levels, error);
    // A catalog that did not load leaves levels empty too, so this one test covers both failures,
    // and error holds the message of whichever occurred.
    if (!levels) {
        err << "contact-sheet: " << error << "\n";
        return 2;
    }
    const ContactSheet::Layout layout =
        ContactSheet::Plan(levels->size(), options.width > 0 ? options.width : kDefaultWidth);

    LevelRunner::Settings settings;
    settings.jobs = options.jobs > 0 ? options.jobs : LevelRunner::DefaultJobs();
    settings.timeoutSeconds = options.timeoutSeconds;
    // The process id keeps the folders of sheets made at the same time apart.
    settings.workRoot = fs::temp_directory_path() / ("pr-sheet-" + std::to_string(getpid()));
    settings.pictures = true;
    settings.play.assetsDir = options.assetsDir;
    settings.play.pictureWidth = layout.thumbWidth;
    settings.play.pictureHeight = layout.thumbHeight;
    settings.play.supersample = kSupersample;
    settings.play.allChaptersUnlocked = true;
    auto results = LevelRunner::Run(*levels, settings, [&](const LevelRunner::Result& r) {
        out << LevelCheck::Line(r, *catalog) << std::endl;
    });

    std::vector<ContactSheet::Cell> cells;
    // The pictures must be in memory before the work folders are removed below.
    for (const auto& r : results) cells.push_back(CellOf(r));
    const fs::path file = options.out.empty() ? fs::path(PR_SOURCE_DIR) / "docs" / "levels.png"
                                              : fs::path(options.out);
    auto written = ContactSheet::Write(cells, layout, Title(*catalog, cells.size()), file);
    std::error_code ec;
    // Runs before the write result is looked at, so a failed sheet leaves no folders behind
    // either, unless keep is set.
    if (!options.keep) fs::remove_all(settings.workRoot, ec);
    if (written) {
        err << "contact-sheet: " << *written << "\n";
        return 1;
    }
    out << "wrote " << file.string() << ": " << cells.size() << " levels, " << layout.width << "x"
        << layout.height << " px, thumbnails " << layout.thumbWidth << "x" << layout.thumbHeight
        << ", " << fs::file_size(file, ec) / 1024 << " KiB\n";
    return 0;
}

}  // namespace pr
