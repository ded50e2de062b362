/*
 * Turns the argument list into a CommandLine and supplies the help text. Parse walks the words
 * once, left to right, each option writing its own field of `out`, and stops at the first problem
 * with an error text. The rule that ties --frames and --script to --headless is checked after the
 * loop, so the order of the options does not matter. Fields stored before an error stay changed,
 * so `out` describes a complete request only when no error comes back.
 */
#include "platform/host/CommandLine.h"

#include "platform/base/WholeNumber.h"

namespace pr {

std::string CommandLine::Usage() {
    return "usage: pocket-riddles [options]\n"
           "  --headless            run without a window on a simulated clock (50 frames a "
           "second)\n"
           "  --frames N            headless: run N frames and quit\n"
           "  --script FILE         headless: run an automation script (- for standard input)\n"
           "  --data-dir DIR        where progress, logs and analytics are kept\n"
           "  --sim FILE            settings of the simulated services (JSON)\n"
           "  --assets DIR          an asset folder searched before the shipped one\n"
           "  --scene NAME          start in this scene instead of the start-up screen\n"
           "  --seed N              seed of the random numbers\n"
           "  --level N             testers: start at level N (of the main sequence, or of\n"
           "                        the --chapter)\n"
           "  --chapter NAME        testers: play a chapter (Circle, Human, Around or Cut)\n"
           "  --size WxH            screen size: the window's (default 540x960), or headless\n"
           "                        the screen's in pixels (default 1080x1920)\n"
           "  --help                this text\n";
}

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args,
                                              CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves i past it, so the loop does not read it again
        // as an option. The word is taken whatever it looks like: "--scene --headless" sets the
        // scene to "--headless" and leaves headless off.
        auto value = [&](std::string& dst) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return a + " needs a value";
            dst = args[++i];
            if (dst.empty()) return a + " needs a value";
            return std::nullopt;
        };
        std::string v;
        std::optional<std::string> err;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--data-dir") {
            err = value(out.dataDir);
        } else if (a == "--script") {
            err = value(out.script);
        } else if (a == "--sim") {
            err = value(out.simFile);
        } else if (a == "--assets") {
            err = value(out.assetsDir);
        } else if (a == "--scene") {
            err = value(out.scene);
        } else if (a == "--frames") {
            if (!(err = value(v))) {
                // Read into a local first, so out.frames is set only by an accepted number. Being
                // optional, it keeps "--frames 0" (no frames) apart from the option not being
                // given.
                long n = 0;
                if (!ParseWholeNumber(v, n, 0L, 1000000000L))
                    return "--frames takes a whole number, not \"" + v + "\"";
                out.frames = n;
            }
        } else if (a == "--seed") {
            // A missing value skips the number check and leaves through the `err` return below the
            // chain.
            if (!(err = value(v)) && !ParseWholeNumber(v, out.seed, 0u, 4294967295u))
                return "--seed takes a whole number, not \"" + v + "\"";
            out.seedGiven = true;
        } else if (a == "--level") {
            if (!(err = value(v))) {
                int n = 0;
                if (!ParseWholeNumber(v, n, 1, 1000000))
                    return "--level takes a level number from 1, not \"" + v + "\"";
                out.level = n;
            }
        } else if (a == "--chapter") {
            err = value(out.chapter);
        } else if (a == "--size") {
            if (!(err = value(v))) {
                auto x = v.find('x');
                // "720x1280" splits at the first x into 720 and 1280. The npos test has to come
                // first, because npos + 1 wraps to 0 and the height would be read from the whole
                // word.
                if (x == std::string::npos ||
                    !ParseWholeNumber(v.substr(0, x), out.width, 64, 8192) ||
                    !ParseWholeNumber(v.substr(x + 1), out.height, 64, 8192))
                    return "--size takes WIDTHxHEIGHT, not \"" + v + "\"";
                out.sizeGiven = true;
            }
        } else {
            return "unknown option \"" + a + "\"";
        }
        if (err) return err;
    }
    // Tests whether --frames was given, not its number, so "--frames 0" needs --headless too.
    if (!out.headless && (out.frames || !out.script.empty()))
        return "--frames and --script need --headless";
    return std::nullopt;
}

}  // namespace pr
