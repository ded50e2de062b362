#!/usr/bin/env python3
"""The soak: the headless game under seeded random input for a given amount of game time.

    soak.py --host BUILD/tests/reliability/soak-host [--seed N] [--game-seconds S]
            [--data-dir DIR] [--report FILE] [--verbose]

The game runs in soak-host (the headless game fed one automation command at a time), so the
driver can look at the screen between inputs. The input is random and repeatable from the seed:
taps on the buttons of the scene in front (read from assets/scenes/*.json) and on random spots,
strokes, drags, touches, the back key, application pause and resume, plays of the level's
recorded solution, simulation knobs changed in flight (ad fill, display and outcome, ad
duration, network, remote configuration), typed text, quits (by `app quit`, by the end of input,
by the quit popup, and by SIGKILL) each followed by a restart on the same data directory with a
fresh random simulation file (clock, culture, remote values, ad behaviour).

What must hold, checked all along:
  - the process never crashes and no sanitizer or runtime report appears on its standard error;
    a quit by the game or by the end of its input exits 0;
  - prefs.json always parses as the store writes it, and "MaxLevel" (on disk after each run,
    and in memory at every look) never goes below the highest value seen in a frame that ended;
  - the game is never stuck: every so often the driver stops the random input and plays like a
    player who wants to get back to a level (see recover()); within RECOVER_SECONDS of game time
    it must reach a playable level (see playable()).

Exit status 0 when everything held, 1 with the reason and the last screen state otherwise.
"""
import argparse
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gamerun

FRAME = 0.02
# Game time a player may need to get back to a level from anything the input left on screen:
# the longest simulated ad (rewarded, up to 8 s here), a splash with its opening ad, popups'
# animations, the coming-soon banner and a trip through the menu.
RECOVER_SECONDS = 60.0
RECOVER_STEPS = 80
# Real seconds one command may take before the run counts as hung (sanitizer builds are slow).
COMMAND_TIMEOUT = 300.0

REMOTE_KEYS = ["fullads_enable", "banner_enable", "startapp_enable", "ads_interval",
               "ads_interval_ios", "time_load_startapp", "level_noads"]
AD_UNITS = ["interstitial", "interstitialStart", "rewarded", "banner"]
FULL_UNITS = ["interstitial", "interstitialStart", "rewarded"]
CULTURES = ["en-US", "de-DE", "fr-FR", "ja-JP", "ar-EG", "ru-RU", "en-GB", "th-TH"]
# Taps on the level text unlock the developer level jump after ten; a player rarely does that.
BUTTON_WEIGHT = {"textLevel": 0.05, "btnHack": 0.2}


class SoakFailure(Exception):
    pass


def scene_buttons():
    """{scene name: [object names that carry a Button]} from the shipped scene files."""
    out = {}
    folder = os.path.join(gamerun.ASSETS, "scenes")
    for name in os.listdir(folder):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name)) as f:
            doc = json.load(f)
        found = []

        def walk(obj):
            if any(c.get("type") == "Button" for c in obj.get("components", [])):
                found.append(obj.get("name", "GameObject"))
            for child in obj.get("children", []):
                walk(child)

        for root in doc.get("objects", []):
            walk(root)
        out[name[:-5]] = found
    return out


def remote_value(rng):
    """A value the server might send for an integer setting: mostly sane, some not."""
    return rng.choice([0, 1, 2, 3, 5, 10, 20, 45, 60, 0.5, 12.9, -1, -0.5, 1e9, -1e9, 1e300,
                       -1e300, 2147483648, -2147483649])


def startup_remote_value(rng, key):
    # The opening ad waits time_load_startapp seconds on the splash; a value of days would hold
    # every start there (reported in docs/reliability.md), so the soak keeps it plausible.
    if key == "time_load_startapp":
        return rng.choice([0, 1, 3, 6, -1, -1e9, 0.5])
    return remote_value(rng)


def random_sim(rng):
    """A simulation file for one start."""
    year = rng.randint(2024, 2030)
    day = rng.randint(1, 28)
    sim = {
        "network": rng.random() > 0.2,
        "clock": f"{year:04d}-{rng.randint(1, 12):02d}-{day:02d}T{rng.randint(0, 23):02d}:"
                 f"{rng.randint(0, 59):02d}:{rng.randint(0, 59):02d}",
        "culture": rng.choice(CULTURES),
        "remoteConfig": {
            "fetch": rng.choice(["success"] * 4 + ["error", "throttled", "pending", "canceled",
                                                   "faulted"]),
            "delay": rng.choice([0.1, 0.5, 2.0]),
            "values": {k: startup_remote_value(rng, k) for k in REMOTE_KEYS
                       if rng.random() < 0.6},
        },
        "ads": {},
    }
    for unit in AD_UNITS:
        u = {"fill": rng.random() > 0.25, "loadDelay": rng.choice([0.1, 1.0, 3.0])}
        if unit in FULL_UNITS:
            u["display"] = "fail" if rng.random() < 0.15 else "ok"
            u["duration"] = rng.choice([0.5, 1.0, 3.0, 5.0, 8.0])
        if unit == "rewarded":
            u["outcome"] = rng.choice(["reward", "reward", "close"])
        sim["ads"][unit] = u
    if rng.random() < 0.3:
        sim["analytics"] = {"available": False}
    return sim


class Host:
    """One run of soak-host on the data directory."""

    def __init__(self, binary, data_dir, seed, sim, log):
        self.data_dir = data_dir
        self.sim_file = os.path.join(data_dir, "soak-sim.json")
        with open(self.sim_file, "w") as f:
            json.dump(sim, f)
        self.stderr_path = os.path.join(data_dir, "soak-stderr.txt")
        self.stderr = open(self.stderr_path, "w")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--data-dir", data_dir, "--seed", str(seed), "--sim",
             self.sim_file],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
            env=gamerun.ENV, text=True, bufsize=1)
        self.log = log
        self.frames = 0

    def _read_line(self):
        ready, _, _ = select.select([self.proc.stdout], [], [], COMMAND_TIMEOUT)
        if not ready:
            raise SoakFailure(f"no answer in {COMMAND_TIMEOUT:.0f} s: the game hangs")
        return self.proc.stdout.readline()

    def alive(self):
        return self.proc.poll() is None

    def send(self, line):
        """Runs one command; returns (printed JSON lines, exit code of the command) or None when
        the game has ended (it quit)."""
        self.log(f"> {line}")
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            return None
        printed = []
        while True:
            text = self._read_line()
            if not text:
                return None
            j = json.loads(text)
            if "done" in j:
                if j["done"] == 2:
                    raise SoakFailure(f"the driver sent a malformed line {line!r}: {j['error']}")
                return printed, j["done"]
            printed.append(j)

    def state(self):
        self.log("> state")
        try:
            self.proc.stdin.write("state\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            return None
        text = self._read_line()
        if not text:
            return None
        st = json.loads(text)
        self.frames = max(self.frames, st["frame"])
        return st

    def finish(self, how):
        """Ends the run: 'eof' closes the input, 'kill' sends SIGKILL, 'wait' waits for a game
        that quit by itself. Returns the exit status."""
        if how == "kill":
            self.proc.send_signal(signal.SIGKILL)
        else:
            try:
                self.proc.stdin.close()
            except BrokenPipeError:
                pass
        try:
            code = self.proc.wait(timeout=COMMAND_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise SoakFailure("the game did not end after its input closed")
        self.stderr.close()
        return code

    def report(self):
        with open(self.stderr_path, errors="replace") as f:
            return f.read()


def playable(st):
    """A level the player can play now: the GamePlay scene with a live level template under the
    level parent, the game state Playing, no full-screen ad, no popup (rate, quit, chapter
    complete, chapter unlock), the settings panel closed and no level transition under way.
    The developer jump panel and the tutorial overlays do not count as popups: the level plays
    with them on (the level-2 tutorial asks for its free hint first, a tap on the hint button)."""
    g = st.get("gameplay")
    return (st["scene"] == "GamePlay" and g is not None and st["ad"] is None
            and g["gameState"] == "Playing" and g["hasLevel"] and not g["activeSetting"]
            and not (g["popupRate"] or g["popupQuit"] or g["popupCompleteChapter"]
                     or g["popupUnlockChapter"] or g["transitionNext"]))


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.buttons = scene_buttons()
        self.solutions = gamerun.solutions()
        self.data_dir = args.data_dir or tempfile.mkdtemp(prefix="pr-soak-")
        os.makedirs(self.data_dir, exist_ok=True)
        self.max_level = 0  # highest "MaxLevel" seen in a frame that ended
        self.game_frames = 0
        self.inputs = {}
        self.runs = 0
        self.ends = {}
        self.recoveries = 0
        self.longest_recovery = 0.0
        self.wins = 0
        self.levels_seen = set()
        self.seen = {}
        self.command_errors = 0
        self.peak_hwm = 0
        self.host = None
        self.last_state = None
        self.trace = []

    # ---- logging and bookkeeping
    def log(self, line):
        self.trace.append(line)
        if len(self.trace) > 400:
            del self.trace[:200]
        if self.args.verbose:
            print(line, flush=True)

    def count(self, kind):
        self.inputs[kind] = self.inputs.get(kind, 0) + 1

    def seconds(self):
        return (self.game_frames + (self.host.frames if self.host else 0)) * FRAME

    def check_state(self, st):
        self.last_state = st
        stored = st.get("maxLevel")
        if stored is not None:
            if stored < self.max_level:
                raise SoakFailure(f"MaxLevel went back from {self.max_level} to {stored}")
            self.max_level = stored
        self.peak_hwm = max(self.peak_hwm, st["memory"].get("VmHWM", 0))
        g = st.get("gameplay")
        if g and g["hasLevel"]:
            self.levels_seen.add((g["chapter"], g["level"]))
        # What the input reached, counted per look: scenes, ads, popups, states.
        seen = [f"scene {st['scene']}"]
        if st["ad"]:
            seen.append(f"ad {st['ad']['kind']}")
        for part in (g or {}), st.get("menu") or {}:
            seen += [k for k, v in part.items() if v is True and k not in ("hasLevel", "btnHint")]
        if g:
            seen.append(f"gameState {g['gameState']}")
        for k in seen:
            self.seen[k] = self.seen.get(k, 0) + 1

    # ---- runs
    def start(self):
        self.runs += 1
        seed = self.rng.randrange(1, 2**31)
        self.host = Host(self.args.host, self.data_dir, seed, random_sim(self.rng), self.log)
        self.log(f"== run {self.runs} (seed {seed})")

    def end(self, how):
        host, self.host = self.host, None
        code = host.finish(how)
        self.game_frames += host.frames
        label = {"wait": "quit", "eof": "end of input"}.get(how, how)
        self.ends[label] = self.ends.get(label, 0) + 1
        report = gamerun.faults(host.report())
        if report:
            raise SoakFailure("sanitizer or runtime report:\n" + report)
        if how != "kill" and code != 0:
            raise SoakFailure(f"the game exited with {code}:\n{host.report()[-3000:]}")
        if how == "kill" and code not in (0, -signal.SIGKILL):
            raise SoakFailure(f"the game exited with {code} before the kill")
        try:
            prefs = gamerun.read_prefs(self.data_dir)
        except gamerun.PrefsError as e:
            raise SoakFailure(str(e))
        stored = prefs.get("MaxLevel", 0)
        if stored < self.max_level:
            raise SoakFailure(f"after the run ({how}) prefs.json holds MaxLevel {stored}, "
                              f"but {self.max_level} was stored in a frame that ended")
        self.max_level = max(self.max_level, stored)

    def look(self):
        """The screen's state; None when the game has quit (then it is restarted)."""
        st = self.host.state()
        if st is None:
            self.end("wait")
            self.start()
            st = self.host.state()
            if st is None:
                raise SoakFailure("the game quit at once after a start")
        self.check_state(st)
        return st

    def run(self, line):
        """One command; False when the game quit during it."""
        result = self.host.send(line)
        if result is None:
            self.end("wait")
            self.start()
            return False
        if result[1] != 0:
            self.command_errors += 1
        return True

    # ---- random input
    def world_point(self):
        return self.rng.uniform(-2.7, 2.7), self.rng.uniform(-4.5, 4.5)

    def screen_point(self):
        return self.rng.uniform(0, 1080), self.rng.uniform(0, 1920)

    def act(self, st):
        rng = self.rng
        kinds = [("button", 30), ("spot", 10), ("stroke", 14), ("drag", 8), ("touch", 5),
                 ("back", 6), ("pause", 3), ("knob", 6), ("wait", 8), ("solve", 9),
                 ("type", 2), ("developer", 0.3), ("restart", 1)]
        kind = rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
        self.count(kind)
        if kind == "button":
            names = self.buttons.get(st["scene"], [])
            if not names:
                return self.run(f"wait {rng.choice([0.1, 0.5])}")
            weights = [BUTTON_WEIGHT.get(n, 1.0) for n in names]
            name = rng.choices(names, weights)[0]
            return self.run(f"click //{name}") and self.run(f"frames {rng.randint(1, 30)}")
        if kind == "spot":
            x, y = self.screen_point()
            return (self.run(f"pointer down {x:.1f} {y:.1f}") and
                    self.run(f"frames {rng.randint(1, 4)}") and self.run("pointer up") and
                    self.run("frames 2"))
        if kind == "stroke":
            return self.stroke()
        if kind == "drag":
            (x1, y1), (x2, y2) = self.world_point(), self.world_point()
            return self.run(f"drag {x1:.2f} {y1:.2f} {x2:.2f} {y2:.2f} {rng.randint(1, 40)} world")
        if kind == "touch":
            x, y = self.screen_point()
            ok = self.run(f"touch down {x:.1f} {y:.1f}") and self.run("frames 1")
            for _ in range(rng.randint(0, 10)):
                x, y = self.screen_point()
                ok = ok and self.run(f"touch move {x:.1f} {y:.1f}") and self.run("frames 1")
            return ok and self.run("touch up") and self.run("frames 2")
        if kind == "back":
            return self.run("key back") and self.run(f"frames {rng.randint(1, 30)}")
        if kind == "pause":
            return (self.run("app pause") and self.run(f"frames {rng.randint(1, 100)}") and
                    self.run("app resume") and self.run("frames 1"))
        if kind == "knob":
            return self.run(self.knob())
        if kind == "wait":
            return self.run(f"wait {rng.choice([0.1, 0.3, 1, 2, 4])}")
        if kind == "solve":
            return self.solve(st)
        if kind == "type":
            return self.type_level(st)
        if kind == "developer":
            # Eleven taps on the level text in a row unlock the developer level jump for good.
            if st["scene"] != "GamePlay":
                return self.run("frames 1")
            return all(self.run("click //textLevel") for _ in range(11))
        return self.restart()

    def type_level(self, st):
        """Text into the developer level jump's field (on screen only once it is unlocked), and
        sometimes its button. Levels below 1 are left out: they leave an empty level for good
        (docs/reliability.md, findings)."""
        if st["scene"] != "GamePlay":
            return self.run("frames 1")
        text = self.rng.choice(["3", "7", "12", "74", "99999999999", "abc", "", "1.5", " 5"])
        ok = self.run("click //input") and self.run(f'type "{text}"') and self.run("frames 1")
        if ok and self.rng.random() < 0.5:
            ok = self.run("click //btnHack") and self.run("frames 2")
        return ok

    def stroke(self):
        rng = self.rng
        x, y = self.world_point()
        ok = self.run(f"pointer down {x:.2f} {y:.2f} world") and self.run("frames 1")
        for _ in range(rng.randint(2, 60)):
            x = min(3.0, max(-3.0, x + rng.uniform(-0.3, 0.3)))
            y = min(5.0, max(-5.0, y + rng.uniform(-0.3, 0.3)))
            ok = ok and self.run(f"pointer move {x:.2f} {y:.2f} world") and self.run("frames 1")
        return ok and self.run("pointer up") and self.run("frames 2")

    def knob(self):
        rng = self.rng
        unit = rng.choice(AD_UNITS)
        full = rng.choice(FULL_UNITS)
        return rng.choice([
            f"sim network {rng.choice(['true', 'false'])}",
            f"sim ads.{unit}.fill {rng.choice(['true', 'false'])}",
            f"sim ads.{unit}.loadDelay {rng.choice([0.1, 1, 3])}",
            f"sim ads.{full}.display {rng.choice(['ok', 'fail'])}",
            f"sim ads.{full}.duration {rng.choice([0.5, 2, 5])}",
            f"sim ads.{full}.clicked {rng.choice(['true', 'false'])}",
            f"sim ads.rewarded.outcome {rng.choice(['reward', 'close'])}",
            f"sim remoteConfig.fetch {rng.choice(['success', 'error', 'throttled', 'pending'])}",
            f"sim remoteConfig.values.{rng.choice(REMOTE_KEYS)} {remote_value(rng)}",
            f"sim culture {rng.choice(CULTURES)}",
            f"sim analytics.available {rng.choice(['true', 'false'])}",
        ])

    def solve(self, st):
        """The recorded solution of the level on screen, when there is one."""
        g = st.get("gameplay")
        if not playable(st):
            return self.run("frames 5")
        lines = self.solutions.get((g["chapter"], g["level"]))
        if lines is None:
            return self.stroke()
        if g["showTutLv2"] and not (self.run("click //btnHint") and self.run("frames 3")):
            return False
        for line in lines:
            if not self.run(line):
                return False
        after = self.look()
        if after.get("gameplay") and after["gameplay"]["gameState"] != "Playing":
            self.wins += 1
        return True

    def restart(self):
        how = self.rng.choice(["eof", "quit", "kill"])
        if how == "quit":
            self.host.send("app quit")  # the game ends after the command
            how = "wait"
        self.end(how)
        self.start()
        return False

    # ---- getting back to a level
    def recover(self):
        """Plays like a player who wants a level: waits out ads and transitions, closes what is
        in front with its own button (or the back key), takes the next level after a win, and
        from the menu taps to start. Fails when no playable level comes within RECOVER_SECONDS."""
        self.recoveries += 1
        start_frames = self.seconds()
        for attempt in range(RECOVER_STEPS):
            st = self.look()
            if playable(st):
                self.longest_recovery = max(self.longest_recovery, self.seconds() - start_frames)
                return
            if self.seconds() - start_frames > RECOVER_SECONDS:
                break
            self.run(self.recovery_step(st, attempt))
        raise SoakFailure(f"stuck: no playable level within {RECOVER_SECONDS:.0f} s of game "
                          f"time; last state {json.dumps(self.last_state)}")

    def recovery_step(self, st, attempt):
        """The next move towards a level. When several things are open, which one is in front
        is not known, so repeated looks at the same screen take the candidates in turn."""
        moves = self.recovery_moves(st)
        return moves[attempt % len(moves)]

    def recovery_moves(self, st):
        back = self.rng.random() < 0.3
        if st["ad"] is not None or st["scene"] not in ("GamePlay", "Menu1"):
            return ["wait 0.5"]
        moves = []
        m = st.get("menu")
        if st["scene"] == "Menu1":
            if m and m["popupSetting"]:
                moves.append("key back" if back else "click //btnCloseSetting")
            if m and m["popupUnlock"]:
                moves.append("key back" if back else "click //btnClose")
            return moves or ["click //btnTapToStart"]
        g = st.get("gameplay")
        if g is None or g["transitionNext"]:
            return ["wait 0.25"]
        if g["popupCompleteChapter"]:
            moves.append("click //btnCompleteChapter")
        if g["popupUnlockChapter"]:
            moves.append("click //btnLaterChapter")
        if g["popupQuit"]:
            moves.append("key back" if back else "click //btnStay")
        if g["popupRate"]:
            moves.append("key back" if back else "click //btnCloseRate")
        if g["activeSetting"]:
            moves.append("key back" if back else "click //btnSetting")
        if moves:
            return moves
        if g["gameState"] != "Playing":
            if g["commingSoon"]:
                return ["click //btnMenu"]
            if g["btnNext"]:
                return ["click //btnNext"]
        return ["wait 0.5"]

    # ---- the whole soak
    def soak(self):
        self.start()
        next_check = self.rng.randint(10, 40)
        actions = 0
        while self.seconds() < self.args.game_seconds:
            st = self.look()
            if actions >= next_check:
                self.recover()
                actions, next_check = 0, self.rng.randint(10, 40)
                continue
            self.act(st)
            actions += 1
        self.recover()
        self.end("eof")

    def summary(self):
        return {
            "seed": self.args.seed,
            "game_hours": round(self.seconds() / 3600, 3),
            "inputs": sum(self.inputs.values()),
            "inputs_by_kind": dict(sorted(self.inputs.items())),
            "runs": self.runs,
            "run_ends": self.ends,
            "recoveries": self.recoveries,
            "longest_recovery_s": round(self.longest_recovery, 2),
            "solution_wins": self.wins,
            "levels_seen": len(self.levels_seen),
            "max_level": self.max_level,
            "looks": dict(sorted(self.seen.items())),
            "command_errors": self.command_errors,
            "peak_VmHWM_kB": self.peak_hwm,
        }


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--host", required=True, help="the soak-host binary")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--game-seconds", type=float, default=90.0)
    ap.add_argument("--data-dir", help="kept afterwards; default: a fresh folder, removed")
    ap.add_argument("--report", help="write the figures here as JSON")
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    soak = Soak(args)
    started = time.time()
    try:
        soak.soak()
    except SoakFailure as e:
        print("soak FAILED:", e, file=sys.stderr)
        print("last commands:\n  " + "\n  ".join(soak.trace[-40:]), file=sys.stderr)
        print("data directory kept:", soak.data_dir, file=sys.stderr)
        if soak.host and soak.host.alive():
            soak.host.proc.kill()
        return 1
    figures = soak.summary()
    figures["real_seconds"] = round(time.time() - started, 1)
    print("soak passed:", json.dumps(figures))
    if args.report:
        with open(args.report, "w") as f:
            json.dump(figures, f, indent=2)
    if not args.data_dir:
        shutil.rmtree(soak.data_dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
