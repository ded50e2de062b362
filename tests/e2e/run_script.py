#!/usr/bin/env python3
"""Runs one automation script against the headless game and checks what it printed.

Directives in the script's comments (the game itself skips them):
  #expect JSON          the line printed by the latest printing command matches JSON
  #expect-not JSON      the line printed by the latest printing command does not match JSON
                        (with lists as subsequences: two equal items in it ask for two in the
                        printed list, so it states "not twice")
  #expect-exit N        the game must exit with N (default 0)
  #expect-stderr TEXT   standard error contains TEXT
  #args ARGS            extra command-line arguments (e.g. --sim sim/first-start.json)
  #run-again            (between parts) start the game again on the same data directory

Matching is by subset: an expected object's keys must be present with matching values; an
expected list's items must appear in the printed list in the same order (other items may
come between); other values must be equal (numbers within 1e-4).
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

PRINTING = {"get", "text", "scene", "pref", "prefs", "events", "log", "tree", "audio", "sounds"}


def matches(expected, actual):
    if isinstance(expected, dict):
        return isinstance(actual, dict) and all(
            k in actual and matches(v, actual[k]) for k, v in expected.items())
    if isinstance(expected, list):
        if not isinstance(actual, list):
            return False
        i = 0
        for item in expected:
            while i < len(actual) and not matches(item, actual[i]):
                i += 1
            if i == len(actual):
                return False
            i += 1
        return True
    if isinstance(expected, (int, float)) and not isinstance(expected, bool):
        return isinstance(actual, (int, float)) and not isinstance(actual, bool) \
            and abs(expected - actual) < 1e-4
    return expected == actual


def split_parts(lines):
    parts, cur = [], []
    for line in lines:
        if line.strip() == "#run-again":
            parts.append(cur)
            cur = []
        else:
            cur.append(line)
    parts.append(cur)
    return parts


def check_part(binary, lines, data_dir, script_dir, label):
    args, expects, exit_code, stderr_needles = [], [], 0, []
    printed = 0
    for raw in lines:
        line = raw.strip()
        if line.startswith("#expect-exit"):
            exit_code = int(line.split()[1])
        elif line.startswith("#expect-stderr "):
            stderr_needles.append(line[len("#expect-stderr "):])
        elif line.startswith("#expect "):
            expects.append((printed - 1, json.loads(line[len("#expect "):]), raw, True))
        elif line.startswith("#expect-not "):
            expects.append((printed - 1, json.loads(line[len("#expect-not "):]), raw, False))
        elif line.startswith("#args "):
            args += shlex.split(line[len("#args "):])
        elif line and not line.startswith("#"):
            if line.split()[0] in PRINTING:
                printed += 1
    cmd = [binary, "--headless", "--data-dir", data_dir, "--script", "-"] + args
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    proc = subprocess.run(cmd, input="\n".join(lines) + "\n", capture_output=True, text=True,
                          cwd=script_dir, env=env, timeout=600)
    out = [l for l in proc.stdout.splitlines() if l.strip()]
    failures = []
    if proc.returncode != exit_code:
        failures.append(f"exit code {proc.returncode}, expected {exit_code}")
    for needle in stderr_needles:
        if needle not in proc.stderr:
            failures.append(f"stderr lacks {needle!r}")
    for index, want, raw, positive in expects:
        if index < 0 or index >= len(out):
            failures.append(f"no printed line for: {raw.strip()}")
            continue
        got = json.loads(out[index])
        if matches(want, got) != positive:
            failures.append(f"{raw.strip()}\n    printed: {out[index]}")
    if failures:
        print(f"--- {label}: FAILED")
        for f in failures:
            print("  " + f)
        print("--- stderr:\n" + proc.stderr[-4000:])
        return False
    return True


def main():
    if len(sys.argv) != 3:
        print("usage: run_script.py BINARY SCRIPT")
        return 2
    binary, script = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with open(script, encoding="utf-8") as f:
        lines = f.read().splitlines()
    ok = True
    with tempfile.TemporaryDirectory(prefix="pr-e2e-") as data_dir:
        for n, part in enumerate(split_parts(lines)):
            ok = check_part(binary, part, data_dir, os.path.dirname(script),
                            f"{os.path.basename(script)} part {n + 1}") and ok
    print("1 passed, 0 failed" if ok else "0 passed, 1 failed")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
