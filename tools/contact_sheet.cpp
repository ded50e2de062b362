// contact-sheet: one picture of every level's start and win, for docs/levels.png.
#include <iostream>
#include <string>
#include <vector>

#include "levels/LevelSheet.h"
#include "levels/ToolOptions.h"

// Turns the command line into options and hands them to the sheet builder, whose result becomes
// the exit code; a parse error prints the usage to stderr and returns 2, while help returns 0.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pr::ToolOptions options;
    if (auto err = pr::ToolOptions::Parse(args, true, options)) {
        std::cerr << "contact-sheet: " << *err << "\n\n"
                  << pr::ToolOptions::Usage("contact-sheet", true);
        return 2;
    }
    if (options.help) {
        std::cout << pr::ToolOptions::Usage("contact-sheet", true);
        return 0;
    }
    return pr::LevelSheet::Run(options, std::cout, std::cerr);
}
