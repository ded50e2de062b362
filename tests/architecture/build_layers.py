#!/usr/bin/env python3
"""Shows that the build itself refuses an upward include: a one-line file is compiled with the
very command the build uses for a source of a lower layer (from compile_commands.json), once
including a header of a layer above (the compile must fail, on that header not being found) and
once including a header the layer may use (the compile must pass, so the failure is the include
path's doing and not the harness's). Only the planted file is compiled, syntax only.

    build_layers.py BUILD_DIR
Exits 0 when every upward include is refused and every allowed one compiles.
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# (a source of the lower layer whose command is used, a header above it, a header it may use)
PLANTS = [
    ("src/platform/base/", "platform/store/PrefStore.h", "platform/base/Debug.h"),
    ("src/platform/object/", "platform/host/App.h", "platform/base/Debug.h"),
    ("src/platform/render/", "core/GameManager.h", "platform/object/GameObject.h"),
    ("src/platform/host/", "gameplay/GamePlayManager.h", "platform/render/Screen.h"),
    ("src/core/", "effects/Vibration.h", "platform/host/App.h"),
    ("src/monetisation/", "gameplay/GamePlayManager.h", "core/GameManager.h"),
    ("src/puzzles/", "frontend/MenuManager.h", "gameplay/GamePlayManager.h"),
    ("src/frontend/", "game/GameSetup.h", "puzzles/LevelManager.h"),
]
MISSING = ("No such file or directory", "file not found")


def command_for(entries, src_root, folder):
    """The compile command of the first source directly in `folder` below the source tree."""
    for e in sorted(entries, key=lambda e: e["file"]):
        rel = os.path.relpath(e["file"], src_root).replace(os.sep, "/")
        if rel.startswith(folder) and "/" not in rel[len(folder):]:
            args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
            return e["directory"], args, e["file"]
    raise SystemExit(f"build_layers: no compile command for a source in {folder}")


def compile_planted(directory, args, original, include, tmp):
    """Runs the command on a file holding just `#include "<include>"`, in place of `original`."""
    planted = os.path.join(tmp, "Planted.cpp")
    with open(planted, "w") as f:
        f.write(f'#include "{include}"\n')
    out = []
    skip = False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True  # nothing is written: no object, no dependency file
            continue
        if a in ("-MD", "-MMD"):
            continue
        out.append(planted if a == original or os.path.abspath(os.path.join(directory, a)) == original else a)
    out.append("-fsyntax-only")
    run = subprocess.run(out, cwd=directory, capture_output=True, text=True)
    return run.returncode, run.stderr


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    build = argv[1]
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    src_root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for folder, above, allowed in PLANTS:
            directory, args, original = command_for(entries, src_root, folder)
            code, err = compile_planted(directory, args, original, above, tmp)
            if code == 0 or not any(m in err for m in MISSING) or above not in err:
                print(f"{folder}: an include of {above} was not refused by the include path "
                      f"(exit {code}):\n{err[-1500:]}")
                failed += 1
            code, err = compile_planted(directory, args, original, allowed, tmp)
            if code != 0:
                print(f"{folder}: the allowed include of {allowed} does not compile "
                      f"(exit {code}):\n{err[-1500:]}")
                failed += 1
    if failed:
        return 1
    print(f"build_layers: {len(PLANTS)} upward includes refused by the build, "
          f"{len(PLANTS)} allowed ones compiled")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
