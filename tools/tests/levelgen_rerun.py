#!/usr/bin/env python3
"""Runs every script of tools/levelgen that has a command line, and the end-to-end script writers
(tests/e2e/*/make_*.py), as a user would (from the top of the source tree, with no arguments or
those the script declares in RERUN_ARGS, ending with RERUN_EXIT or 0), and fails when the tree
differs afterwards: a script that writes files must write back exactly what is committed, and
one that makes new files must refuse to replace existing ones. Exit 77 (skipped) outside a git
checkout.

    python3 tools/tests/levelgen_rerun.py [SOURCE_DIR]
"""
import ast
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


def rerun(root, script):
    """The arguments a script declares for this test (RERUN_ARGS, a list of strings) and the
    exit code it must end with (RERUN_EXIT): none and 0 unless it says otherwise."""
    with open(os.path.join(root, script)) as f:
        tree = ast.parse(f.read())
    found = {}
    for node in tree.body:
        if isinstance(node, ast.Assign) and len(node.targets) == 1 and \
                isinstance(node.targets[0], ast.Name) and node.targets[0].id in ("RERUN_ARGS", "RERUN_EXIT"):
            found[node.targets[0].id] = ast.literal_eval(node.value)
    return list(found.get("RERUN_ARGS", [])), int(found.get("RERUN_EXIT", 0))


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
        args, expected = rerun(root, script)
        run = subprocess.run([sys.executable, script, *args], cwd=root, capture_output=True,
                             text=True)
        print(f"{script} {' '.join(args)}: exit {run.returncode}")
        if run.returncode != expected:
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
