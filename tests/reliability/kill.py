#!/usr/bin/env python3
"""The kill test: the headless game plays the main levels by their recorded solutions and is
killed with SIGKILL at a random moment, again and again, on the same data directory.

    kill.py --game BUILD/pocket-riddles [--rounds N] [--levels N] [--seed N] [--report FILE]

Each round starts the game where the stored progress says (CurrentLevel), plays on through the
first --levels main levels by assets/Levels/LevelN.solution and is killed after a random delay
(sometimes during the start, sometimes mid-stroke, sometimes in the very frame of a win or of a
save). The script
prints the stored "MaxLevel" after every frame from the end of each stroke until the next level
is on screen; a printed line means the frame before it has ended, and a frame that ended has
been saved. After each kill:
  - prefs.json parses as the store writes it (a flat object of integers and texts);
  - "MaxLevel" on disk is never below its value after the previous round;
  - "MaxLevel" on disk is at least every value printed before the kill: a level won in a frame
    that ended is never lost;
  - no sanitizer or runtime report is on standard error.
Once every level with a solution is won, the next round starts a fresh data directory.

Exit status 0 when every round held, 1 otherwise.
"""
import argparse
import json
import os
import random
import shutil
import sys
import tempfile
import time

import gamerun

# Frames the game needs to reach the level after its start or after a next button.
START_TIMEOUT = 30
NEXT_TIMEOUT = 20
TUTORIAL_FLAG_LEVEL2 = "FirstTutLv2"
# Frames from the end of a stroke to the next button: the win waits up to a second or two.
WIN_FRAMES = 150


def frame_by_frame(count):
    """`count` frames, the stored MaxLevel printed after each."""
    return ["frames 1\npref MaxLevel"] * count


def level_lines(level, prefs, lines):
    out = [f"# ---- level {level}"]
    if level == 2 and TUTORIAL_FLAG_LEVEL2 not in prefs:
        # Until it has been shown once, the level-2 tutorial blocks drawing until its free hint.
        out += ["click //btnHint", "frames 3"]
    body = list(lines)
    # The last frames of the stroke and the win, one at a time, with the stored value after each.
    while body and body[-1].startswith("frames"):
        body.pop()
    out += body[:-1] if body and body[-1] == "pointer up" else body
    out += ["pointer up"] + frame_by_frame(WIN_FRAMES)
    out += ["wait-until //btnNext active true 5", "pref MaxLevel", "click //btnNext",
            "pref MaxLevel", f"wait-until //btnNext active false {NEXT_TIMEOUT}",
            "wait-until //transitionNext active false 3", "pref MaxLevel"]
    return out


def round_script(prefs, levels, sols):
    current = prefs.get("CurrentLevel", 1)
    if not isinstance(current, int) or current not in sols:
        current = levels[0]
    out = [f"wait-until //parentLevel active true {START_TIMEOUT}", "frames 5", "pref MaxLevel"]
    for level in [n for n in levels if n >= current]:
        out += level_lines(level, prefs, sols[level])
    out += ["frames 20", "pref MaxLevel"]
    return "\n".join(out) + "\n"


def printed_max(stdout_text):
    best = 0
    for line in stdout_text.splitlines():
        try:
            j = json.loads(line)
        except json.JSONDecodeError:
            continue  # a line cut by the kill
        if j.get("key") == "MaxLevel" and isinstance(j.get("value"), int):
            best = max(best, j["value"])
    return best


def log_size(data_dir):
    path = os.path.join(data_dir, "log.txt")
    return os.path.getsize(path) if os.path.exists(path) else 0


def logged_wins(data_dir, since):
    """The highest "MaxLevel :N" the game logged after byte `since` of log.txt (this round)."""
    path = os.path.join(data_dir, "log.txt")
    if not os.path.exists(path):
        return 0
    best = 0
    with open(path, "rb") as f:
        f.seek(since)
        for line in f.read().decode(errors="replace").splitlines():
            if line.startswith("MaxLevel :"):
                try:
                    best = max(best, int(line.split(":", 1)[1]))
                except ValueError:
                    pass
    return best


class KillTest:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        sols = gamerun.solutions()
        self.sols = {lvl: lines for (ch, lvl), lines in sols.items() if ch == "Max"}
        self.levels = sorted(self.sols)[:args.levels]
        self.work = tempfile.mkdtemp(prefix="pr-kill-")
        self.campaign = 0
        self.data_dir = None
        self.disk_max = 0
        self.figures = {"rounds": 0, "campaigns": 0, "killed": 0, "ended_before_kill": 0,
                        "wins_confirmed_before_kill": 0, "killed_in_frame_of_win": 0,
                        "saved_win_not_yet_printed": 0,
                        "corrupt_files_seen": 0, "highest_max_level": 0}
        self.full_run_seconds = None

    def new_campaign(self):
        self.campaign += 1
        self.figures["campaigns"] += 1
        self.data_dir = os.path.join(self.work, f"campaign-{self.campaign}")
        os.makedirs(self.data_dir)
        self.disk_max = 0

    def run_game(self, script, kill_after):
        """Runs one round; returns (exit status, stdout text, stderr text, killed)."""
        path = os.path.join(self.work, "round.script")
        with open(path, "w") as f:
            f.write(script)
        run = gamerun.Started(self.args.game, self.data_dir, path, kill_after).finish()
        return run.proc.returncode, run.stdout, run.stderr, run.killed

    def measure(self):
        """Real seconds of a whole campaign played without a kill, on a scratch directory."""
        keep = self.data_dir
        self.data_dir = os.path.join(self.work, "measure")
        os.makedirs(self.data_dir)
        started = time.time()
        code, stdout, stderr, _ = self.run_game(round_script({}, self.levels, self.sols), 3600)
        self.full_run_seconds = time.time() - started
        if code != 0 or gamerun.faults(stderr):
            raise AssertionError(f"the unkilled run failed ({code}):\n{stderr[-3000:]}")
        won = printed_max(stdout)
        if won != self.levels[-1] + 1:
            raise AssertionError(f"the recorded solutions reach MaxLevel {won}, expected "
                                 f"{self.levels[-1] + 1}:\n{stdout[-2000:]}")
        self.data_dir = keep

    def round(self):
        prefs = gamerun.read_prefs(self.data_dir)
        script = round_script(prefs, self.levels, self.sols)
        # Mostly within the time the remaining play takes; now and then at the very start.
        current = prefs.get("CurrentLevel", 1) if isinstance(prefs.get("CurrentLevel"), int) else 1
        remaining = len([n for n in self.levels if n >= current]) + 1
        horizon = self.full_run_seconds * 1.1 * remaining / (len(self.levels) + 1)
        kill_after = self.rng.uniform(0.0, horizon) if self.rng.random() > 0.1 \
            else self.rng.uniform(0.0, 1.0)
        since = log_size(self.data_dir)
        code, stdout, stderr, killed = self.run_game(script, kill_after)
        self.figures["rounds"] += 1
        self.figures["killed" if killed else "ended_before_kill"] += 1
        report = gamerun.faults(stderr)
        if report:
            raise AssertionError("sanitizer or runtime report:\n" + report)
        if not killed and code != 0:
            raise AssertionError(f"the game exited with {code}:\n{stderr[-3000:]}")
        try:
            after = gamerun.read_prefs(self.data_dir)
        except gamerun.PrefsError as e:
            raise AssertionError(str(e))
        stored = after.get("MaxLevel", 0)
        confirmed = printed_max(stdout)
        if stored < self.disk_max:
            raise AssertionError(f"MaxLevel went back from {self.disk_max} to {stored}")
        if stored < confirmed:
            raise AssertionError(f"MaxLevel {confirmed} was stored in a frame that ended before "
                                 f"the kill, but prefs.json holds {stored}")
        if confirmed > max(self.disk_max, 1):
            self.figures["wins_confirmed_before_kill"] += confirmed - max(self.disk_max, 1)
        logged = logged_wins(self.data_dir, since)
        if killed and logged > stored:
            # Killed inside the frame of a win, before its end-of-frame save: allowed to go.
            self.figures["killed_in_frame_of_win"] += 1
        elif killed and logged > confirmed:
            self.figures["saved_win_not_yet_printed"] += 1
        self.disk_max = stored
        self.figures["highest_max_level"] = max(self.figures["highest_max_level"], stored)
        for name in os.listdir(self.data_dir):
            if ".corrupt" in name:
                self.figures["corrupt_files_seen"] += 1
                raise AssertionError(f"the store found prefs.json unreadable: {name}")
        return stored

    def run(self):
        self.measure()
        self.new_campaign()
        for _ in range(self.args.rounds):
            stored = self.round()
            if stored > self.levels[-1]:
                self.new_campaign()

    def run_reported(self, title):
        """Runs the rounds. A failed check is printed with the data directory it leaves behind
        and gives None; otherwise the figures, with the real seconds the run took."""
        started = time.time()
        try:
            self.run()
        except AssertionError as e:
            print(f"{title} FAILED in round {self.figures['rounds']}: {e}", file=sys.stderr)
            print("data directory kept:", self.data_dir, file=sys.stderr)
            return None
        return dict(self.figures, real_seconds=round(time.time() - started, 1))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    gamerun.add_round_arguments(ap)
    ap.add_argument("--report", help="write the figures here as JSON")
    args = ap.parse_args()
    test = KillTest(args)
    figures = test.run_reported("kill test")
    if figures is None:
        return 1
    figures.update(full_run_seconds=round(test.full_run_seconds, 2))
    print("kill test passed:", json.dumps(figures))
    if args.report:
        with open(args.report, "w") as f:
            json.dump(figures, f, indent=2)
    shutil.rmtree(test.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
