// level-checker: checks every level template of the set and plays it by its recorded solution.
#include <iostream>
#include <string>
#include <vector>

#include "levels/LevelCheck.h"
#include "levels/ToolOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pr::ToolOptions options;
    if (auto err = pr::ToolOptions::Parse(args, false, options)) {
        std::cerr << "level-checker: " << *err << "\n\n"
                  << pr::ToolOptions::Usage("level-checker", false);
        return 2;
    }
    if (options.help) {
        std::cout << pr::ToolOptions::Usage("level-checker", false);
        return 0;
    }
    return pr::LevelCheck::Run(options, std::cout, std::cerr);
}
