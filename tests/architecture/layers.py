#!/usr/bin/env python3
"""Checks that every #include in a source tree (default: the repository's src/) points down the
layers of docs/architecture.md.

A folder may include its own layer and the layers below it, never one above; the engine
(src/platform) includes nothing of the game. Prints one line per violation and exits 1 when
there is any; `--selftest` plants an upward include in a copy of the tree for each kind of rule
and exits 0 only when every one is caught.
"""
import re
import sys

import srctree

# Bottom first. Folders of one layer may use each other.
PLATFORM_LAYERS = [
    {"platform/base"},
    {"platform/object", "platform/time", "platform/input", "platform/store", "platform/assets"},
    {"platform/audio", "platform/physics", "platform/render", "platform/scene",
     "platform/tween", "platform/ui", "platform/services"},
    {"platform/host"},
]
GAME_LAYERS = [
    {"core"},
    {"effects"},
    {"monetisation"},
    {"gameplay", "puzzles"},
    {"frontend"},
    {"game"},
]
LAYERS = PLATFORM_LAYERS + GAME_LAYERS
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(rel_path):
    """The layer index of a path below src/ (a file or an include), or None outside the layers."""
    parts = rel_path.split("/")
    for depth in (2, 1):
        folder = "/".join(parts[:depth])
        for i, layer in enumerate(LAYERS):
            if folder in layer:
                return i
    return None


def violations(root):
    found = []
    for rel, path in srctree.sources(root):
        mine = layer_of(rel)
        if mine is None:
            continue  # main.cpp and the like sit on top of everything
        for n, line in enumerate(open(path, encoding="utf-8"), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            theirs = layer_of(m.group(1))
            if theirs is not None and theirs > mine:
                found.append(f"{rel}:{n}: includes {m.group(1)}, a layer above its own")
    return found


PLANTS = [
    ("platform/object/PlantedUp.cpp", '#include "platform/host/App.h"\n'),
    ("platform/render/PlantedGame.cpp", '#include "core/GameManager.h"\n'),
    ("core/PlantedUp.cpp", '#include "effects/Vibration.h"\n'),
    ("platform/base/PlantedUp.cpp", '#include "platform/store/PrefStore.h"\n'),
]


def selftest(root):
    if violations(root):
        print("selftest: the tree is not clean before planting")
        return 1
    for rel, text in PLANTS:
        with srctree.copy_of(root) as copy:
            with open(f"{copy}/{rel}", "w") as f:
                f.write(text)
            if not any(v.startswith(rel + ":") for v in violations(copy)):
                print(f"selftest: the planted {rel} was not caught")
                return 1
    print(f"selftest: {len(PLANTS)} planted upward includes caught")
    return 0


if __name__ == "__main__":
    sys.exit(srctree.main(sys.argv, violations, selftest))
