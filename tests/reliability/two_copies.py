#!/usr/bin/env python3
"""Two copies of the game on one data folder.

    two_copies.py --game BUILD/pocket-riddles [--rounds N] [--levels N] [--seed N]

First, a copy started while the folder is held (this script holds the lock a running copy would
hold, on DATA/instance.lock) must show the stored progress, say on screen (a toast) and on
standard error that its progress is not saved, and leave every file of the folder as it was;
once the lock is let go, the next copy saves there again although the lock file is still there.

Then rounds of the kill test with two copies at once: each round starts two copies a moment
apart on the same folder, both playing the first --levels main levels by their recorded
solutions, and kills each with SIGKILL at a random moment (now and then one runs to its end).
All the while a reader reads prefs.json again and again. It must hold that:
  - prefs.json always parses as the store writes it: never empty, never cut, never mixed;
  - "MaxLevel" on disk never goes down, and is at least every value printed by the copy that
    saved (a level won in a frame that ended is never lost);
  - in each round one copy saves (a copy killed earlier never leaves the folder locked), and
    the other says that it does not;
  - no `.corrupt` file appears, and no sanitizer or runtime report is on standard error.

Exit status 0 when every check held, 1 otherwise.
"""
import argparse
import fcntl
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import gamerun
import kill

IN_USE = "is in use by another copy of the game"
TOAST = '[device] toast "The game is open in another window: progress here is not saved"'


def snapshot(folder):
    """Every entry of the folder: its kind, bytes and modification time."""
    out = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        st = os.lstat(path)
        body = b""
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, "rb") as f:
                body = f.read()
        out[name] = (st.st_mode, st.st_mtime_ns, body)
    return out


def run(game, data, script, timeout=120):
    return subprocess.run([game, "--headless", "--data-dir", data, "--script", "-"],
                          input=script, capture_output=True, text=True, env=gamerun.ENV,
                          timeout=timeout, errors="replace")


def held_folder(game, work):
    """A copy on a folder that another copy holds writes nothing there and says so."""
    data = os.path.join(work, "held")
    os.makedirs(data)
    with open(os.path.join(data, "prefs.json"), "w") as f:
        json.dump({"CurrentLevel": 5, "MaxLevel": 5, "FirstOpen": 1, "cpa_count_sesion": 3}, f)
    with open(os.path.join(data, "log.txt"), "w") as f:
        f.write("an earlier run\n")
    with open(os.path.join(data, "device-id"), "w") as f:
        f.write("0123456789abcdef\n")
    lock = os.open(os.path.join(data, "instance.lock"), os.O_RDWR | os.O_CREAT, 0o644)
    fcntl.flock(lock, fcntl.LOCK_EX)
    before = snapshot(data)
    script = ("wait-until //parentLevel active true 30\nframes 5\nlog\ntext //textLevel\n"
              "pref cpa_count_sesion\nclick //btnHint\nframes 50\napp pause\napp resume\n"
              "frames 5\n")
    proc = run(game, data, script)
    problems = []
    if proc.returncode != 0 or gamerun.faults(proc.stderr):
        problems.append(f"exit {proc.returncode}: {proc.stderr[-1500:]}")
    lines = [json.loads(line) for line in proc.stdout.splitlines()]
    shown_log = next((j["log"] for j in lines if "log" in j), [])
    if TOAST not in shown_log:
        problems.append(f"no toast saying progress is not saved; log: {shown_log[:20]}")
    if IN_USE not in proc.stderr:
        problems.append(f"standard error does not say the folder is in use: {proc.stderr[-500:]}")
    if {"text": "LEVEL 5"} not in [{"text": j.get("text")} for j in lines]:
        problems.append(f"the stored progress is not shown: {lines}")
    if {"key": "cpa_count_sesion", "value": 4} not in lines:
        problems.append(f"the run does not count itself in memory: {lines}")
    after = snapshot(data)
    if after != before:
        changed = sorted(n for n in set(before) | set(after) if before.get(n) != after.get(n))
        problems.append(f"the copy wrote the held folder: {changed}")
    os.close(lock)  # as the kernel does when the holding copy ends

    proc = run(game, data, "frames 5\n")
    stored = gamerun.read_prefs(data)
    if IN_USE in proc.stderr or stored.get("cpa_count_sesion") != 4:
        problems.append(f"after the lock was let go the next copy did not save: "
                        f"cpa_count_sesion {stored.get('cpa_count_sesion')}, {proc.stderr[-500:]}")
    return problems


class Reader(threading.Thread):
    """Reads prefs.json over and over; keeps the first bad read and the highest MaxLevel."""

    def __init__(self, data):
        super().__init__(daemon=True)
        self.data = data
        self.stop = threading.Event()
        self.bad = None
        self.reads = 0
        self.max_seen = 0

    def run(self):
        while not self.stop.is_set() and self.bad is None:
            try:
                prefs = gamerun.read_prefs(self.data)
            except gamerun.PrefsError as e:
                self.bad = str(e)
                break
            except OSError:
                continue
            self.reads += 1
            level = prefs.get("MaxLevel", 0)
            if isinstance(level, int):
                if level < self.max_seen:
                    self.bad = f"MaxLevel on disk went back from {self.max_seen} to {level}"
                self.max_seen = max(self.max_seen, level)
            time.sleep(0.002)


class TwoCopies(kill.KillTest):
    def round(self):
        horizon = self.full_run_seconds * 1.2
        copies = []
        for n in range(2):
            if n:
                time.sleep(self.rng.uniform(0.0, 0.6))
            # Each copy plays on from the stored level as it is when the copy starts.
            path = os.path.join(self.work, f"copy{n}.script")
            with open(path, "w") as f:
                f.write(kill.round_script(gamerun.read_prefs(self.data_dir), self.levels,
                                          self.sols))
            kill_after = self.rng.uniform(0.0, horizon) if self.rng.random() > 0.1 else 3600
            copies.append(gamerun.Started(self.args.game, self.data_dir, path, kill_after))
        for c in copies:
            c.finish()
            c.writer = IN_USE not in c.stderr
        self.figures["rounds"] += 1
        for c in copies:
            self.figures["killed" if c.killed else "ended_before_kill"] += 1
            report = gamerun.faults(c.stderr)
            if report:
                raise AssertionError("sanitizer or runtime report:\n" + report)
            if not c.killed and c.proc.returncode == 1 and "script: line" in c.stderr:
                # The other copy moved the stored level on between the script's making and this
                # copy's start, so the solutions it plays are not of the level on screen.
                self.figures["scripts_out_of_step"] += 1
            elif not c.killed and c.proc.returncode != 0:
                raise AssertionError(f"a copy exited with {c.proc.returncode}:\n{c.stderr[-3000:]}")
        writers = [c for c in copies if c.writer]
        if not writers:
            raise AssertionError("neither copy could take the folder: a lock outlived its copy")
        if len(writers) == 2 and all(c.stdout for c in copies):
            self.figures["rounds_both_saved"] += 1  # one ended before the other took the folder
        try:
            after = gamerun.read_prefs(self.data_dir)
        except gamerun.PrefsError as e:
            raise AssertionError(str(e))
        stored = after.get("MaxLevel", 0)
        if stored < self.disk_max:
            raise AssertionError(f"MaxLevel went back from {self.disk_max} to {stored}")
        for c in writers:
            confirmed = kill.printed_max(c.stdout)
            if stored < confirmed:
                raise AssertionError(f"the saving copy printed MaxLevel {confirmed} after a frame "
                                     f"ended, but prefs.json holds {stored}")
        self.disk_max = stored
        self.figures["highest_max_level"] = max(self.figures["highest_max_level"], stored)
        for name in os.listdir(self.data_dir):
            if ".corrupt" in name:
                raise AssertionError(f"the store found prefs.json unreadable: {name}")
        return stored

    def run(self):
        self.figures.update(rounds_both_saved=0, reads=0, scripts_out_of_step=0)
        self.measure()
        self.new_campaign()
        for _ in range(self.args.rounds):
            reader = Reader(self.data_dir)
            reader.start()
            try:
                stored = self.round()
            finally:
                reader.stop.set()
                reader.join()
            self.figures["reads"] += reader.reads
            if reader.bad:
                raise AssertionError("a read of prefs.json during the round: " + reader.bad)
            if stored > self.levels[-1]:
                self.new_campaign()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    gamerun.add_round_arguments(ap)
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="pr-two-copies-")
    problems = held_folder(args.game, work)
    if problems:
        print("two copies FAILED, held folder:\n  " + "\n  ".join(problems), file=sys.stderr)
        print("data directory kept:", work, file=sys.stderr)
        return 1
    test = TwoCopies(args)
    figures = test.run_reported("two copies")
    if figures is None:
        return 1
    figures = {k: v for k, v in figures.items()
               if k not in ("wins_confirmed_before_kill", "killed_in_frame_of_win",
                            "saved_win_not_yet_printed", "corrupt_files_seen")}
    print("two copies passed:", json.dumps(figures))
    shutil.rmtree(test.work, ignore_errors=True)
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
