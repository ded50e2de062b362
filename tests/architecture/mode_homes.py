#!/usr/bin/env python3
"""Checks the homes of the play modes in a source tree (default: the repository's src/).

- A GameMode value is named only in a mode folder and in the mode table.
- Nothing in src/puzzles includes the gameplay screen (the puzzles see it through PlayScreen).
- A member of a class is defined in the folder of the class's header.

Prints one line per violation and exits 1 when there is any; `--selftest` plants one
violation of each kind in a copy of the tree and exits 0 only when all three are caught.
"""
import os
import re
import sys

import srctree
from srctree import sources

MODE_FOLDERS = ("puzzles/draw", "puzzles/erase", "puzzles/search", "puzzles/drag",
                "puzzles/cut", "puzzles/scripted", "puzzles/tutorials")
MODE_TABLE = "puzzles/PlayModes.cpp"
CLASS_DECL = re.compile(r"^(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::|\{)", re.M)
# A definition starts in column 0: `Type Class::Member(` with nothing assigned before it.
MEMBER_DEF = re.compile(r"^[\w:<>&*\s,]*?\b(\w+)::~?\w+\(")


def mode_values_outside(root):
    for rel, path in sources(root, (".h", ".cpp")):
        if rel == MODE_TABLE or rel.startswith(tuple(f + "/" for f in MODE_FOLDERS)):
            continue
        for n, line in enumerate(open(path, encoding="utf-8"), 1):
            if "GameMode::" in line:
                yield f"{rel}:{n}: names a GameMode value outside the mode folders and table"


def screen_includes_in_puzzles(root):
    for rel, path in sources(root, (".h", ".cpp")):
        if not rel.startswith("puzzles/"):
            continue
        for n, line in enumerate(open(path, encoding="utf-8"), 1):
            if re.match(r'\s*#include\s+"gameplay/GamePlayManager', line):
                yield f"{rel}:{n}: a puzzle includes the gameplay screen"


def members_away_from_home(root):
    homes = {}
    for rel, path in sources(root, ".h"):
        for m in CLASS_DECL.finditer(open(path, encoding="utf-8").read()):
            homes.setdefault(m.group(1), set()).add(os.path.dirname(rel))
    for rel, path in sources(root, ".cpp"):
        folder = os.path.dirname(rel)
        for n, line in enumerate(open(path, encoding="utf-8"), 1):
            if not line or line[0] in " \t/#}" or "=" in line.split("(")[0]:
                continue
            m = MEMBER_DEF.match(line)
            if m and m.group(1) in homes and folder not in homes[m.group(1)]:
                yield (f"{rel}:{n}: defines a member of {m.group(1)}, whose header is in "
                       f"{', '.join(sorted(homes[m.group(1)]))}")


def violations(root):
    return (list(mode_values_outside(root)) + list(screen_includes_in_puzzles(root)) +
            list(members_away_from_home(root)))


def selftest(root):
    with srctree.copy_of(root) as copy:
        if violations(copy):
            print("selftest: the tree is not clean before planting")
            return 1
        with open(os.path.join(copy, "gameplay", "Planted.cpp"), "w") as f:
            f.write('#include "puzzles/LevelManager.h"\n'
                    "namespace pr {\n"
                    "bool PlantedIsDraw(GameMode m) { return m == GameMode::Draw; }\n"
                    "void LevelManager::PlantedMember() {}\n"
                    "}\n")
        with open(os.path.join(copy, "puzzles", "draw", "Planted.h"), "w") as f:
            f.write('#include "gameplay/GamePlayManager.h"\n')
        found = violations(copy)
        for line in found:
            print("caught:", line)
        kinds = ("names a GameMode value", "includes the gameplay screen",
                 "defines a member of LevelManager")
        missed = [k for k in kinds if not any(k in line for line in found)]
        for k in missed:
            print("selftest: missed the planted violation:", k)
        return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(srctree.main(sys.argv, violations, selftest))
