#!/usr/bin/env python3
"""Bad outside input fed to the real game, one case at a time, and what the game did.

    bad_inputs.py --game BUILD/pocket-riddles [--table FILE]

Each case prepares a data directory (a stored progress of level 5, then the bad preference
file), an asset folder (--assets, searched before the shipped assets) or a simulation file,
starts the headless game with a short script (a few seconds, then the scene, the stored
progress, the level on screen and the log), and checks what must hold whatever the input:
no crash and no sanitizer report; exit 0, or exit 2 with a message for files the game cannot
start without; the message named in the case; progress kept where the case says so. --table
writes the markdown table of docs/reliability.md ("what it was fed", "what the game did").
"""
import argparse
import glob
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile

import gamerun

PROGRESS = {"CurrentLevel": 5, "MaxLevel": 5, "FirstOpen": 1}
GOOD_PREFS = json.dumps(PROGRESS, indent="\t") + "\n"
# The gameplay screen comes last: without one the script ends there (exit 1), which the cases
# below expect as screen "none".
PROBE = """wait 8
scene
pref MaxLevel
pref CurrentLevel
log
get @GamePlayManager GamePlayManager.levelManager
text //textLevel
"""
# A hint bought with a rewarded ad (loaded 2.5 s after the start), then a quit (which saves the
# play time).
HINT_PROBE = """wait-until //parentLevel active true 30
wait 3
click //btnHint
wait-until //btnHint active false 10
scene
pref MaxLevel
pref CurrentLevel
get @GamePlayManager GamePlayManager.levelManager
text //textLevel
app quit
"""
SERVICES = os.path.join(gamerun.ASSETS, "config", "services.json")
# A case that has not ended by then is taken as blocked (on a FIFO, say) and killed.
CASE_TIMEOUT = 120


def services(**changes):
    with open(SERVICES) as f:
        doc = json.load(f)
    for key, value in changes.items():
        if key.startswith("adUnits."):
            doc["adUnits"][key.split(".", 1)[1]] = value
        elif value is None:
            doc.pop(key)
        else:
            doc[key] = value
    return json.dumps(doc)


def level1(transform):
    with open(os.path.join(gamerun.ASSETS, "Levels", "Level1.json")) as f:
        doc = json.load(f)
    return transform(doc)


# (input, what it was fed, setup, expectations)
#   setup: prefs (bytes or text written as prefs.json, or "dir", "fifo", "devzero": a link to
#          /dev/zero), data {name: text, "dir" or "fifo"} (more entries of the data folder),
#          assets {relative: text}, sim (dict, text or "fifo"), script (text instead of PROBE),
#          runs (starts on the same data), data_dir ("loop": a link loop, or a name) instead
#          of the prepared folder
#   expect: exit, message (a text in stderr or the log), progress (MaxLevel after, or None),
#           kept (the refused preference file is kept beside as prefs.json.corrupt-N, byte for
#           byte), dropped (only some values were dropped: the rest is used),
#           after {key: value or None (absent)} (prefs.json on disk after the run),
#           untouched {name: "dir", "fifo" or "link"} (entries of the data folder still there as
#           they were),
#           screen ("level": a level to play, the default; "empty": the gameplay screen without
#           a level; "none": no gameplay screen)
CASES = [
    ("preference file", "random bytes", {"prefs": bytes(range(256)) * 3},
     {"exit": 0, "message": "is not a valid preference file", "kept": True}),
    ("preference file", "cut in the middle of a value", {"prefs": GOOD_PREFS[:25]},
     {"exit": 0, "message": "is not a valid preference file", "kept": True}),
    ("preference file", "empty", {"prefs": ""},
     {"exit": 0, "message": "is not a valid preference file", "kept": True}),
    ("preference file", '"MaxLevel": "5" (a text)',
     {"prefs": '{"CurrentLevel": 5, "MaxLevel": "5"}'},
     {"exit": 0, "progress": "5"}),
    ("preference file", '"MaxLevel": 4.5 (a decimal)',
     {"prefs": '{"CurrentLevel": 5, "MaxLevel": 4.5, "FirstOpen": 1}'},
     {"exit": 0, "message": 'key "MaxLevel" holds a non-integer number', "kept": True,
      "dropped": True, "after": {"CurrentLevel": 5, "MaxLevel": None}}),
    ("preference file", '"MaxLevel": true',
     {"prefs": '{"CurrentLevel": 5, "MaxLevel": true, "FirstOpen": 1}'},
     {"exit": 0, "message": 'key "MaxLevel" holds a boolean', "kept": True, "dropped": True,
      "after": {"CurrentLevel": 5, "MaxLevel": None}}),
    ("preference file", '"MaxLevel": 99999999999',
     {"prefs": '{"CurrentLevel": 5, "MaxLevel": 99999999999, "FirstOpen": 1}'},
     {"exit": 0, "message": "outside 32 bits", "kept": True, "dropped": True,
      "after": {"CurrentLevel": 5, "MaxLevel": None}}),
    ("preference file", "a decimal, a boolean, null, a number beyond 32 bits and a nested value "
     "in keys the game does not use",
     {"prefs": json.dumps(dict(PROGRESS, a=1.5, b=False, c=None, d=2 ** 40, e=[1], f={"g": 1}))},
     {"exit": 0, "message": 'key "c" holds a null', "kept": True, "dropped": True, "progress": 5,
      "after": {"MaxLevel": 5, "CurrentLevel": 5, "a": None, "f": None}}),
    ("preference file", "a text value with bytes that are not UTF-8",
     {"prefs": b'{"MaxLevel": 5, "name": "\xff\xfe"}'},
     {"exit": 0, "message": "is not a valid preference file", "kept": True}),
    ("preference file", '"CurrentLevel": 999 (no such level)',
     {"prefs": '{"CurrentLevel": 999, "MaxLevel": 5, "FirstOpen": 1}'},
     {"exit": 0, "progress": 5}),
    ("preference file", '"CurrentLevel": -3', {"prefs": '{"CurrentLevel": -3, "MaxLevel": 5, "FirstOpen": 1}'},
     {"exit": 0, "progress": 5, "screen": "empty"}),
    ("preference file", '"MaxLevel": 2147483647', {"prefs": '{"CurrentLevel": 5, "MaxLevel": 2147483647, "FirstOpen": 1}'},
     {"exit": 0, "progress": 2147483647}),
    ("preference file", "a folder where the file should be", {"prefs": "dir"},
     {"exit": 0, "message": "keeping preferences in memory only"}),
    ("preference file", "a FIFO where the file should be", {"prefs": "fifo"},
     {"exit": 0, "message": "not a regular file; keeping preferences in memory only",
      "untouched": {"prefs.json": "fifo"}}),
    ("preference file", "a link to an endless device (/dev/zero)", {"prefs": "devzero"},
     {"exit": 0, "message": "not a regular file; keeping preferences in memory only",
      "untouched": {"prefs.json": "link"}}),
    ("preference file", "larger than 4 MiB (valid JSON, MaxLevel 5)",
     {"prefs": GOOD_PREFS[:-2] + " " * (4 * 1024 * 1024) + "}\n"},
     {"exit": 0, "message": "(larger than 4 MiB); moved it aside", "kept": True}),
    ("preference file", "a leftover prefs.json.tmp that is a folder",
     {"data": {"prefs.json.tmp": "dir"}},
     {"exit": 0, "progress": 5, "after": {"cpa_count_sesion": 1},
      "untouched": {"prefs.json.tmp": "dir"}}),
    ("preference file", "the four stored counters at 2147483647 (a new login day, a hint, a quit)",
     {"prefs": json.dumps({"CurrentLevel": 8, "MaxLevel": 8, "FirstOpen": 1,
                           "cpa_count_sesion": 2 ** 31 - 1, "count_login": 2 ** 31 - 1,
                           "time_play": 2 ** 31 - 1, "count_rewardads": 2 ** 31 - 1,
                           "last_day_play": "12/20/2026 10:00:00 AM", "login_7_claimed": 1}),
      "sim": {"clock": "2026-12-23T11:00:00", "culture": "en-US"},
      "script": HINT_PROBE},
     {"exit": 0, "progress": 8,
      "after": {"cpa_count_sesion": 2 ** 31 - 1, "count_login": 2 ** 31 - 1,
                "time_play": 2 ** 31 - 1, "count_rewardads": 2 ** 31 - 1}}),
    ("data folder", "log.txt, analytics.jsonl, attribution.jsonl and device-id are FIFOs",
     {"data": {"log.txt": "fifo", "analytics.jsonl": "fifo", "attribution.jsonl": "fifo",
               "device-id": "fifo"}},
     {"exit": 0, "progress": 5, "message": "log.txt: not a regular file; the log stays in memory",
      "untouched": {"log.txt": "fifo", "analytics.jsonl": "fifo"}}),
    ("data folder", "--data-dir a link loop", {"data_dir": "loop"},
     {"exit": 2, "message": "cannot use the data directory"}),
    ("data folder", "--data-dir a name of 300 characters", {"data_dir": "x" * 300},
     {"exit": 2, "message": "File name too long"}),
    ("login day (stored date text)", "last_day_play written in another culture (de-DE) read in en-US",
     {"prefs": json.dumps(dict(PROGRESS, last_day_play="23.12.2026, 10:00:00", count_login=3,
                               claimed=1)),
      "sim": {"clock": "2026-12-23T11:00:00", "culture": "en-US"}},
     {"exit": 0, "progress": 5}),
    ("login day (stored date text)", "last_day_play of random text",
     {"prefs": json.dumps(dict(PROGRESS, last_day_play="\u0000garbage 99/99/9999", count_login=2))},
     {"exit": 0, "progress": 5}),
    ("simulation file", "an unknown knob", {"sim": {"ads": {"rewarded": {"fil": True}}}},
     {"exit": 2, "message": "unknown knob"}),
    ("simulation file", "a wrong type", {"sim": {"network": "yes"}}, {"exit": 2, "message": "network"}),
    ("simulation file", "not JSON", {"sim": "{network: true"}, {"exit": 2, "message": "simulation file"}),
    ("simulation file", "an impossible clock (30 February)", {"sim": {"clock": "2026-02-30T10:00:00"}},
     {"exit": 2, "message": "clock"}),
    ("simulation file", "an unknown culture", {"sim": {"culture": "xx-NOWHERE"}},
     {"exit": 2, "message": "culture"}),
    ("simulation file", "a FIFO", {"sim": "fifo"},
     {"exit": 2, "message": "sim.json: cannot be read (cannot read"}),
    ("services configuration", "the SDK key missing", {"assets": {"config/services.json": services(sdkKey=None)}},
     {"exit": 2, "message": "missing field 'sdkKey'"}),
    ("services configuration", "an ad unit id of the wrong form",
     {"assets": {"config/services.json": services(**{"adUnits.rewarded": "XYZ"})}},
     {"exit": 2, "message": "adUnits.rewarded"}),
    ("services configuration", "not JSON", {"assets": {"config/services.json": "{"}},
     {"exit": 2, "message": "not a JSON object"}),
    ("level template", "not JSON", {"assets": {"Levels/Level5.json": "{\"name\": "}},
     {"exit": 0, "message": "Level5", "progress": 5, "screen": "empty"}),
    ("level template", "a number beyond the double range",
     {"assets": {"Levels/Level5.json": '{"name": "Level5", "transform": {"position": [1e400, 0]}}'}},
     {"exit": 0, "message": "number overflow", "progress": 5, "screen": "empty"}),
    ("level template", "an unknown component type",
     {"assets": {"Levels/Level5.json": level1(
         lambda d: json.dumps(dict(d, components=d.get("components", []) + [{"type": "NoSuchType"}])))}},
     {"exit": 0, "message": "NoSuchType", "progress": 5, "screen": "empty"}),
    ("level template", "a reference to an object that is not there",
     {"assets": {"Levels/Level5.json": json.dumps({"name": "Level5", "components": [
         {"type": "LevelManager", "iconSuccess": {"ref": "Nowhere/Here"}}]})}},
     {"exit": 0, "message": "Nowhere/Here", "progress": 5, "screen": "empty"}),
    ("scene file", "GamePlay not JSON", {"assets": {"scenes/GamePlay.json": "[1, 2"}},
     {"exit": 0, "message": "Cannot load scene \"GamePlay\"", "progress": 5, "screen": "none"}),
    ("scene file", "GamePlay with a top-level key it does not know",
     {"assets": {"scenes/GamePlay.json": '{"objects": [], "extra": 1}'}},
     {"exit": 0, "message": "unknown key", "progress": 5, "screen": "none"}),
    ("automation script", "a malformed line", {"script": "frames\n"}, {"exit": 2, "message": "line 1"}),
    ("automation script", "a subnormal coordinate (1e-310)", {"script": "pointer down 1e-310 5\n"},
     {"exit": 2, "message": "X and Y must be numbers"}),
    ("automation script", "wait inf", {"script": "wait inf\n"}, {"exit": 2, "message": "wait takes a number"}),
    ("remote values", "ads_interval -1e300, level_noads 1e300, fullads_enable 0.5",
     {"sim": {"remoteConfig": {"values": {"ads_interval": -1e300, "level_noads": 1e300,
                                          "fullads_enable": 0.5}}}},
     {"exit": 0, "progress": 5}),
    ("remote values", "startapp_enable 1 and time_load_startapp 1e9 (seconds), second start",
     {"sim": {"remoteConfig": {"values": {"startapp_enable": 1, "time_load_startapp": 1e9}}},
      "runs": 2},
     {"exit": 0, "progress": 5, "screen": "none"}),
]


def make_entry(path, what):
    """A file of the data folder: "dir", "fifo", "devzero" (a link to /dev/zero), or its bytes."""
    if what == "dir":
        os.makedirs(path)
        with open(os.path.join(path, "inside"), "w") as f:
            f.write("x")
    elif what == "fifo":
        os.mkfifo(path)
    elif what == "devzero":
        os.symlink("/dev/zero", path)
    else:
        with open(path, "wb") as f:
            f.write(what if isinstance(what, bytes) else what.encode())


def kind_of(path):
    if os.path.islink(path):
        return "link"
    if os.path.isdir(path):
        return "dir"
    if os.path.exists(path) and stat.S_ISFIFO(os.stat(path).st_mode):
        return "fifo"
    return "file" if os.path.exists(path) else "nothing"


def run_game(args):
    """The finished process, or None when it did not end within CASE_TIMEOUT (it is killed)."""
    try:
        return subprocess.run(args, capture_output=True, text=True, env=gamerun.ENV,
                              timeout=CASE_TIMEOUT, errors="replace")
    except subprocess.TimeoutExpired:
        return None


def run_case(game, work, case):
    name, fed, setup, expect = case
    data = os.path.join(work, "data")
    assets = os.path.join(work, "assets")
    for d in (data, assets):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
    prefs = setup.get("prefs", GOOD_PREFS)
    make_entry(os.path.join(data, "prefs.json"), prefs)
    for entry, what in setup.get("data", {}).items():
        make_entry(os.path.join(data, entry), what)
    for rel, text in setup.get("assets", {}).items():
        os.makedirs(os.path.dirname(os.path.join(assets, rel)), exist_ok=True)
        with open(os.path.join(assets, rel), "w") as f:
            f.write(text)
    data_arg = data
    if setup.get("data_dir") == "loop":
        data_arg = os.path.join(work, "loop-a")
        for a, b in (("loop-a", "loop-b"), ("loop-b", "loop-a")):
            if not os.path.lexists(os.path.join(work, a)):
                os.symlink(b, os.path.join(work, a))
    elif "data_dir" in setup:
        data_arg = os.path.join(work, setup["data_dir"])
    args = [game, "--headless", "--data-dir", data_arg, "--assets", assets]
    if "sim" in setup:
        sim = setup["sim"]
        sim_path = os.path.join(work, "sim.json")
        if os.path.lexists(sim_path):
            os.remove(sim_path)
        make_entry(sim_path, sim if isinstance(sim, str) else json.dumps(sim))
        args += ["--sim", sim_path]
    with open(os.path.join(work, "probe.script"), "w") as f:
        f.write(setup.get("script", PROBE))
    args += ["--script", os.path.join(work, "probe.script")]
    for _ in range(setup.get("runs", 1)):
        proc = run_game(args)
        if proc is None:
            return [f"did not end within {CASE_TIMEOUT} s (blocked?)"], "blocked"
    printed = {}
    for line in proc.stdout.splitlines():
        j = json.loads(line)
        if "scene" in j:
            printed["scene"] = j["scene"]
        elif j.get("key") in ("MaxLevel", "CurrentLevel"):
            printed[j["key"]] = j["value"]
        elif "text" in j:
            printed["text"] = j["text"]
        elif j.get("field") == "GamePlayManager.levelManager":
            printed["level"] = j["value"] is not None
        elif "log" in j:
            printed["log"] = j["log"]
    log_text = ""
    if kind_of(os.path.join(data, "log.txt")) == "file":
        with open(os.path.join(data, "log.txt"), errors="replace") as f:
            log_text = f.read()
    problems = []
    fault = gamerun.faults(proc.stderr)
    if fault:
        problems.append("crash or sanitizer report: " + fault[:500])
    no_screen = proc.returncode == 1 and "nothing at @GamePlayManager" in proc.stderr
    code = 0 if no_screen else proc.returncode
    if code != expect["exit"]:
        problems.append(f"exit {proc.returncode}, expected {expect['exit']}: {proc.stderr[-300:]}")
    screen = "none" if no_screen else "level" if printed.get("level") else "empty"
    if expect["exit"] == 0 and screen != expect.get("screen", "level"):
        problems.append(f"screen {screen}, expected {expect.get('screen', 'level')}")
    message = expect.get("message")
    printed_log = "\n".join(printed.get("log", []))
    if message and all(message not in t for t in (proc.stderr, log_text, printed_log)):
        problems.append(f"no message with {message!r}")
    if "progress" in expect and printed.get("MaxLevel") != expect["progress"] \
            and expect["exit"] == 0:
        problems.append(f"MaxLevel {printed.get('MaxLevel')}, expected {expect['progress']}")
    kept = glob.glob(os.path.join(data, "prefs.json.corrupt-*"))
    if expect.get("kept"):
        if not kept:
            problems.append("the refused preference file was not kept")
        else:
            with open(kept[0], "rb") as f:
                original = f.read()
            want = prefs if isinstance(prefs, bytes) else prefs.encode()
            if original != want:
                problems.append("the kept preference file differs from what was there")
    problems += check_after(data, expect)
    shown_kept = kept and ("copy" if expect.get("dropped") else "moved")
    shown = subprocess.CompletedProcess(proc.args, proc.returncode, proc.stdout,
                                        proc.stderr.replace(work + "/", ""))
    outcome = describe(shown, printed, log_text.replace(work + "/", ""), shown_kept, message)
    return problems, outcome


def check_after(data, expect):
    """What must hold in the data folder after the run: stored values and untouched entries."""
    problems = []
    if "after" in expect:
        try:
            stored = gamerun.read_prefs(data)
        except (gamerun.PrefsError, OSError) as e:
            return [f"prefs.json after the run: {e}"]
        for key, value in expect["after"].items():
            if stored.get(key) != value:
                problems.append(f"stored {key} is {stored.get(key)!r}, expected {value!r}")
    for entry, kind in expect.get("untouched", {}).items():
        if kind_of(os.path.join(data, entry)) != kind:
            problems.append(f"{entry} is now {kind_of(os.path.join(data, entry))}, was {kind}")
    return problems


def first_line(text, needle):
    for line in text.splitlines():
        if needle and needle in line:
            return line.strip()
    return ""


def clip(text, n=150):
    return text if len(text) <= n else text[:n].rstrip() + "…"


def describe(proc, printed, log_text, kept, needle):
    if proc.returncode == 2:
        return f"exit 2: `{clip(first_line(proc.stderr, needle) or proc.stderr.strip())}`"
    parts = []
    line = first_line(log_text, needle) if needle else ""
    if line:
        parts.append(f"log: `{clip(line)}`")
    if kept == "moved":
        parts.append("file kept as prefs.json.corrupt-1, store starts empty")
    elif kept == "copy":
        parts.append("a byte copy kept as prefs.json.corrupt-1, every other value used")
    if "text" not in printed:
        shown = "no gameplay screen"
    else:
        shown = f"\"{printed['text']}\"" + ("" if printed.get("level") else " with no level")
    parts.append(f"then: scene {printed.get('scene', '?')}, {shown}, "
                 f"stored MaxLevel {json.dumps(printed.get('MaxLevel'))}")
    return "; ".join(parts)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--table", help="write the markdown table here")
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="pr-bad-inputs-")
    rows, failed = [], 0
    for case in CASES:
        problems, outcome = run_case(args.game, work, case)
        rows.append(f"| {case[0]} | {case[1]} | {outcome} |")
        if problems:
            failed += 1
            print(f"FAILED {case[0]} / {case[1]}: " + "; ".join(problems), file=sys.stderr)
    table = "| input | fed | what the game did |\n|---|---|---|\n" + "\n".join(rows) + "\n"
    if args.table:
        with open(args.table, "w") as f:
            f.write(table)
    shutil.rmtree(work, ignore_errors=True)
    print(f"bad inputs: {len(CASES) - failed} of {len(CASES)} cases held")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
