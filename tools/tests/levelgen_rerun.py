#!/usr/bin/env python3
"""Runs every script of tools/levelgen that has a command line, and the end-to-end script writers
(tests/e2e/*/make_*.py), as a user would (from the top of the source tree, no arguments), and
fails when the tree differs afterwards: a script that writes files must write back exactly what
is committed. Exit 77 (skipped) outside a git checkout.

    python3 tools/tests/levelgen_rerun.py [SOURCE_DIR]
"""
import hashlib
import os
import subprocess
import sys

SKIPPED = 77


def git(root, *args):
    return subprocess.run(["git", "-C", root, *args], capture_output=True, text=True)


def state(root):
    """Every changed or untracked path with a digest of its content (None when gone), so a
    script that rewrites a file already changed before it ran is seen too."""
    out = git(root, "status", "--porcelain", "--untracked-files=all").stdout
    paths = {}
    for line in out.splitlines():
        path = line[3:].split(" -> ")[-1].strip('"')
        full = os.path.join(root, path)
        digest = None
        if os.path.isfile(full):
            with open(full, "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
        paths[path] = (line[:2], digest)
    return paths


def scripts(root):
    folder = os.path.join(root, "tools", "levelgen")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".py"):
            continue
        with open(os.path.join(folder, name)) as f:
            if 'if __name__ == "__main__":' in f.read():
                yield os.path.join("tools", "levelgen", name)
    e2e = os.path.join(root, "tests", "e2e")
    for sub in sorted(os.listdir(e2e)):
        if not os.path.isdir(os.path.join(e2e, sub)):
            continue
        for name in sorted(os.listdir(os.path.join(e2e, sub))):
            if name.startswith("make_") and name.endswith(".py"):
                yield os.path.join("tests", "e2e", sub, name)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    if git(root, "rev-parse", "--is-inside-work-tree").stdout.strip() != "true":
        print(f"skipped: {root} is not a git checkout")
        return SKIPPED
    before = state(root)
    failed = False
    ran = list(scripts(root))
    for script in ran:
        run = subprocess.run([sys.executable, script], cwd=root, capture_output=True, text=True)
        print(f"{script}: exit {run.returncode}")
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            failed = True
    after = state(root)
    changed = sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))
    for path in changed:
        print(f"changed by a re-run: {path}")
    if not ran:
        print("no script to run")
    return 1 if failed or changed else 0


if __name__ == "__main__":
    sys.exit(main())
