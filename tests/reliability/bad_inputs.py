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
SERVICES = os.path.join(gamerun.ASSETS, "config", "services.json")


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
#   setup: prefs (bytes or text written as prefs.json, or "dir"), assets {relative: text},
#          sim (dict or text), script (text instead of PROBE), runs (starts on the same data)
#   expect: exit, message (a text in stderr or the log), progress (MaxLevel after, or None),
#           kept (the refused preference file is kept beside as prefs.json.corrupt-N),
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
    ("preference file", '"MaxLevel": 4.5', {"prefs": '{"CurrentLevel": 5, "MaxLevel": 4.5}'},
     {"exit": 0, "message": "non-integer number", "kept": True}),
    ("preference file", '"MaxLevel": true', {"prefs": '{"CurrentLevel": 5, "MaxLevel": true}'},
     {"exit": 0, "message": "holds a boolean", "kept": True}),
    ("preference file", '"MaxLevel": 99999999999', {"prefs": '{"MaxLevel": 99999999999}'},
     {"exit": 0, "message": "outside 32 bits", "kept": True}),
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


def run_case(game, work, case):
    name, fed, setup, expect = case
    data = os.path.join(work, "data")
    assets = os.path.join(work, "assets")
    for d in (data, assets):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
    prefs = setup.get("prefs", GOOD_PREFS)
    path = os.path.join(data, "prefs.json")
    if prefs == "dir":
        os.makedirs(path)
    else:
        with open(path, "wb") as f:
            f.write(prefs if isinstance(prefs, bytes) else prefs.encode())
    for rel, text in setup.get("assets", {}).items():
        os.makedirs(os.path.dirname(os.path.join(assets, rel)), exist_ok=True)
        with open(os.path.join(assets, rel), "w") as f:
            f.write(text)
    args = [game, "--headless", "--data-dir", data, "--assets", assets]
    if "sim" in setup:
        sim = setup["sim"]
        with open(os.path.join(work, "sim.json"), "w") as f:
            f.write(sim if isinstance(sim, str) else json.dumps(sim))
        args += ["--sim", os.path.join(work, "sim.json")]
    with open(os.path.join(work, "probe.script"), "w") as f:
        f.write(setup.get("script", PROBE))
    args += ["--script", os.path.join(work, "probe.script")]
    for _ in range(setup.get("runs", 1)):
        proc = subprocess.run(args, capture_output=True, text=True, env=gamerun.ENV, timeout=600,
                              errors="replace")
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
    if os.path.isfile(os.path.join(data, "log.txt")):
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
    if message and message not in proc.stderr and message not in log_text:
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
    shown = subprocess.CompletedProcess(proc.args, proc.returncode, proc.stdout,
                                        proc.stderr.replace(work + "/", ""))
    outcome = describe(shown, printed, log_text.replace(work + "/", ""), kept, message)
    return problems, outcome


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
    if kept:
        parts.append("file kept as prefs.json.corrupt-1, store starts empty")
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
