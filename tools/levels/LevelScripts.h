#pragma once
// The recorded plays beside a level's template: its solutions (`<template>.solution`) and its
// wrong attempts (`<template>.wrong`), automation commands split into named sections by header
// lines. A solution file without a header is one solution; in a wrong-attempt file, what comes
// before the first header is ignored.
#include <istream>
#include <string>
#include <vector>

namespace pr {

struct LevelScript {
    std::string name;  // from its header; "" for a solution file without headers
    int line = 0;      // of its header (1 for a header-less solution)
    // The section's own lines, every other line of the file left blank, so the automation
    // parser's line numbers are the file's.
    std::string text;
};

struct LevelScripts {
    enum class Kind { Solutions, WrongAttempts };

    std::vector<LevelScript> scripts;
    std::vector<std::string> problems;  // "line 4: ..." for a header that cannot be read

    // "## solution <name>" in a .solution file, "## attempt <name>" in a .wrong file; a header
    // line of the other kind, or one without a name, is a problem (and its section is skipped).
    static LevelScripts Split(std::istream& in, Kind kind);
    // "solution", "attempt": the header word of the kind.
    static const char* Word(Kind kind);
};

}  // namespace pr
