/*
 * Reads a level tool's arguments into a ToolOptions and builds the matching help text. Parse walks
 * the arguments once and writes into the caller's object as it goes, stopping at the first bad
 * one, so after an error the object can still hold the options read before it. The sheet flag
 * gates --out and --width in both functions, so a new sheet option has to be added to both.
 */
#include "levels/ToolOptions.h"

#include "platform/base/WholeNumber.h"

namespace pr {

std::string ToolOptions::Usage(const std::string& tool, bool sheet) {
    std::string u = "usage: " + tool + " [options]\n" +
                    "  --level PATH   only this level (Levels/Level12, LevelsChapterHuman/Level3); "
                    "repeatable\n"
                    "  --jobs N       levels played at once (default: one per core, at most 8)\n"
                    "  --assets DIR   an asset folder searched before the shipped one\n"
                    "  --timeout S    seconds one level may take (default 300)\n"
                    "  --keep         keep each level's data folder\n"
                    "  --require-wrong  fail a level beyond main 1-3 that has no wrong attempts\n";
    if (sheet)
        u += "  --out FILE     the picture to write (default docs/levels.png of the source tree)\n"
             "  --width PX     its width in pixels (default 2160; the height is 16/9 of it)\n";
    return u + "  --help         this text\n";
}

std::optional<std::string> ToolOptions::Parse(const std::vector<std::string>& args, bool sheet,
                                              ToolOptions& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Moves i onto the next argument so that the loop does not read the value as an option. An
        // empty argument counts as missing, but a leading dash is accepted: `--assets --keep`
        // stores "--keep" as the folder.
        auto value = [&]() -> bool {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            v = args[++i];
            return true;
        };
        // Help does not end the walk, so a bad option after it still gives an error.
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--keep") {
            out.keep = true;
        } else if (a == "--require-wrong") {
            out.requireWrong = true;
        } else if (a == "--level" || a == "--assets" || a == "--out" || a == "--jobs" ||
                   a == "--timeout" || a == "--width") {
            // Checked before the value is taken, so without a sheet --out is unknown even when its
            // value is missing too.
            if ((a == "--out" || a == "--width") && !sheet) return "unknown option \"" + a + "\"";
            if (!value()) return a + " needs a value";
            if (a == "--level") out.levels.push_back(v);
            if (a == "--assets") out.assetsDir = v;
            if (a == "--out") out.out = v;
            // The range starts at 1, so the default of 0 (one per core) is had by leaving the
            // option out.
            if (a == "--jobs" && !ParseWholeNumber(v, out.jobs, 1, 256))
                return "--jobs takes a whole number from 1 to 256, not \"" + v + "\"";
            // Read as an int because the field is a double; the option takes whole seconds.
            int seconds = 0;
            if (a == "--timeout" && !ParseWholeNumber(v, seconds, 1, 86400))
                return "--timeout takes whole seconds, not \"" + v + "\"";
            if (a == "--timeout") out.timeoutSeconds = seconds;
            if (a == "--width" && !ParseWholeNumber(v, out.width, 270, 8640))
                return "--width takes a whole number of pixels from 270 to 8640, not \"" + v + "\"";
        } else {
            return "unknown option \"" + a + "\"";
        }
    }
    return std::nullopt;
}

}  // namespace pr
