#!/usr/bin/env python3
"""The memory check: level loads in a row must not make the game grow.

    memory.py --host BUILD/tests/reliability/soak-host [--loads 1000] [--slack-mb 4]
              [--distinct N] [--window BUILD/pocket-riddles --window-seconds S] [--report FILE]

The headless game (soak-host, so the resident memory can be read after each load exactly)
starts, reaches its first level and then sets the level up again and again through the
gameplay screen's own operation (`call @GamePlayManager GamePlayManager.SetupLevel`, as the
replay and next buttons do): the template is instantiated, the old one destroyed. After each
load it reads VmHWM (peak resident memory) and VmRSS from /proc/self/status. It fails when the
peak after the last load exceeds the peak of the first ten loads by more than --slack-mb.

--distinct N first walks through the first N main levels (a win, then the next button) and
reports how the peak grows with each new level's pictures held by the asset cache; that growth
is expected (loaded assets are kept for the run) and only reported.

--window runs the window game under a virtual X server (Xvfb) for --window-seconds and reports
its peak resident memory; only reported.

Memory figures are only meaningful without the address sanitizer (its quarantine holds freed
memory), so run it on a debug or release build.
"""
import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

import gamerun


class Host:
    def __init__(self, binary, data_dir):
        sim = os.path.join(data_dir, "memory-sim.json")
        with open(sim, "w") as f:
            # No ad fills, so a next button goes straight to the next level.
            json.dump({"ads": {u: {"fill": False} for u in
                               ["interstitial", "interstitialStart", "rewarded", "banner"]}}, f)
        self.proc = subprocess.Popen([binary, "--headless", "--data-dir", data_dir, "--sim", sim],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     env=gamerun.ENV, text=True, bufsize=1)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        printed = []
        while True:
            text = self.proc.stdout.readline()
            if not text:
                raise AssertionError(f"the game ended during {line!r}")
            j = json.loads(text)
            if "done" in j:
                if j["done"] != 0:
                    raise AssertionError(f"{line!r} failed: {j['error']}")
                return printed
            printed.append(j)

    def state(self):
        self.proc.stdin.write("state\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def close(self):
        self.proc.stdin.close()
        return self.proc.wait(timeout=120)


def loads(args, figures):
    data_dir = tempfile.mkdtemp(prefix="pr-memory-")
    host = Host(args.host, data_dir)
    host.send("wait-until //parentLevel active true 30")
    host.send("frames 5")
    start = host.state()
    figures["start_kB"] = start["memory"]
    distinct = []
    for n in range(1, args.distinct):
        host.send("call @GamePlayManager GamePlayManager.WinLevel 0")
        host.send("frames 3")
        host.send("call @GamePlayManager GamePlayManager.ClickButtonNext")
        host.send("wait-until //transitionNext active false 5")
        host.send("frames 3")
        st = host.state()
        level = st["gameplay"]["level"]
        if level != n + 1:
            raise AssertionError(f"the next button led to level {level}, not {n + 1}")
        distinct.append({"level": level, "VmHWM": st["memory"]["VmHWM"],
                         "VmRSS": st["memory"]["VmRSS"]})
    if distinct:
        figures["distinct_levels"] = distinct
    hwm, rss = [], []
    for i in range(args.loads):
        host.send("call @GamePlayManager GamePlayManager.SetupLevel")
        host.send("frames 3")
        st = host.state()
        g = st.get("gameplay")
        if not g or not g["hasLevel"] or g["levelCopies"] != 1:
            raise AssertionError(f"load {i + 1}: not one level on screen: {json.dumps(st)}")
        hwm.append(st["memory"]["VmHWM"])
        rss.append(st["memory"]["VmRSS"])
    code = host.close()
    if code != 0:
        raise AssertionError(f"the game exited with {code}")
    first10 = max(hwm[:10])
    figures.update({
        "loads": args.loads,
        "level": g["level"],
        "peak_first_10_kB": first10,
        "peak_after_all_kB": hwm[-1],
        "growth_kB": hwm[-1] - first10,
        "rss_after_10_kB": rss[9] if len(rss) >= 10 else rss[-1],
        "rss_after_all_kB": rss[-1],
        "peak_by_hundred_kB": [hwm[i] for i in range(99, len(hwm), 100)],
    })
    if hwm[-1] - first10 > args.slack_mb * 1024:
        raise AssertionError(f"peak resident memory grew by {hwm[-1] - first10} kB over "
                             f"{args.loads} loads (allowed {args.slack_mb} MB)")


def window(args, figures):
    """Peak resident memory of the window game on a virtual X server."""
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    try:
        display = xvfb.stdout.readline().strip()
        env = dict(os.environ, DISPLAY=":" + display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        data_dir = tempfile.mkdtemp(prefix="pr-memory-window-")
        game = subprocess.Popen([args.window, "--data-dir", data_dir], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        time.sleep(args.window_seconds)
        alive = game.poll() is None
        if alive:
            game.send_signal(signal.SIGTERM)  # SDL turns it into a quit event
        _, status, usage = os.wait4(game.pid, 0)
        figures["window"] = {"seconds": args.window_seconds, "ran_until_quit": alive,
                             "exit_status": os.waitstatus_to_exitcode(status),
                             "peak_kB": usage.ru_maxrss}
    finally:
        xvfb.terminate()
        xvfb.wait()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--host", required=True, help="the soak-host binary")
    ap.add_argument("--loads", type=int, default=1000)
    ap.add_argument("--slack-mb", type=float, default=4.0)
    ap.add_argument("--distinct", type=int, default=0)
    ap.add_argument("--window", help="the pocket-riddles binary, to measure the window game")
    ap.add_argument("--window-seconds", type=float, default=20.0)
    ap.add_argument("--report", help="write the figures here as JSON")
    args = ap.parse_args()
    figures = {}
    started = time.time()
    try:
        loads(args, figures)
        if args.window:
            window(args, figures)
    except AssertionError as e:
        print("memory check FAILED:", e, file=sys.stderr)
        print(json.dumps(figures), file=sys.stderr)
        return 1
    figures["real_seconds"] = round(time.time() - started, 1)
    short = {k: v for k, v in figures.items() if k != "distinct_levels"}
    print("memory check passed:", json.dumps(short))
    if args.report:
        with open(args.report, "w") as f:
            json.dump(figures, f, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
