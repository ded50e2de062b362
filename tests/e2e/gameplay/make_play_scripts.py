#!/usr/bin/env python3
"""Writes the automation scripts that play the shipped main sequence by its recorded solutions.

Run it again whenever a level's solution (assets/Levels/LevelN.solution), the order or the number
of shipped levels changes:  python3 tests/e2e/gameplay/make_play_scripts.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets"))
LEVELS = os.path.join(ASSETS, "Levels")
# The wins after which the rate popup asks for stars (until the player gives five).
RATE_LEVELS = {10, 28, 63}  # and every fiftieth level from 100 on
# The draw level of three points (the wobbly table's leg) that the stroke rules use.
RULES_LEVEL = 5


def template(n):
    with open(os.path.join(LEVELS, f"Level{n}.json")) as f:
        return json.load(f)["components"][0]


def unlock_levels():
    """Main-sequence level -> the chapters its first win unlocks (from the start-up scene)."""
    with open(os.path.join(ASSETS, "scenes", "Splash.json")) as f:
        scene = json.load(f)
    manager = next(c for o in scene["objects"] for c in o.get("components", [])
                   if c.get("type") == "GameManager")
    out = {}
    for row in manager["listChapter"][:4]:
        out.setdefault(row["level_Unlock"], []).append(row["chapter_Name"])
    return out


def first_solution(f):
    """The commands of a solution file's first solution: a file may hold several, each after a
    "## solution <name>" line."""
    out, headers = [], 0
    for line in f:
        if re.match(r"\s*##\s+solution\b", line):
            headers += 1
            if headers > 1:
                break
        elif line.strip() and not line.startswith("#"):
            out.append(line.rstrip("\n"))
    return out


def solution(n):
    with open(os.path.join(LEVELS, f"Level{n}.solution")) as f:
        return first_solution(f)


def shipped():
    numbers = [int(m.group(1)) for name in os.listdir(LEVELS)
               if (m := re.fullmatch(r"Level(\d+)\.solution", name))]
    return sorted(numbers)


def expect(obj):
    return "#expect " + json.dumps(obj)


def start_event(n):
    return {"kind": "event", "name": "level_status",
            "params": [{"name": "action_name", "value": "_start"}, {"name": "level", "value": str(n)}]}


def finish_event(n):
    return {"kind": "event", "name": "level_status",
            "params": [{"name": "action_name", "value": "_finish"}, {"name": "use_help", "value": "_no"},
                       {"name": "level", "value": str(n)}]}


def after_win(n, unlocks):
    """The popups a first win of level n opens, closed the way a player would."""
    out = []
    for chapter in unlocks.get(n, []):
        out += [f"pref Unlock_Chapter_{chapter}", expect({"value": 1})]
    if n in RATE_LEVELS or (n >= 100 and n % 50 == 0):
        out += ["wait-until //popupRate active true 2", "wait 0.5", "click //btnCloseRate",
                "wait-until //popupRate active false 2"]
    if "Circle" in unlocks.get(n, []):
        out += ["get //popupUnlockChapter", expect({"activeSelf": True}),
                "wait 0.3", "click //btnLaterChapter", "wait-until //popupUnlockChapter active false 2"]
    return out


def play_level(n, last, unlocks):
    manager = template(n)
    out = [f"# ---- level {n}: {manager['mode']}", "text //textLevel", expect({"text": f"LEVEL {n}"}),
           "get @LevelManager LevelManager.textQuest", expect({"value": manager["textQuest"]})]
    if n == 2:
        out += ["# The level-2 tutorial blocks drawing until its free hint.",
                "click //btnHint", "frames 3",
                "get @GamePlayManager GamePlayManager.showTutLv2", expect({"value": False})]
    out += solution(n)
    out += ["wait-until //btnNext active true 5",
            "get @GamePlayManager GamePlayManager.gameState", expect({"value": "Win"}),
            "pref CurrentLevel", expect({"key": "CurrentLevel", "value": n if last else n + 1}),
            "pref MaxLevel", expect({"key": "MaxLevel", "value": n + 1}),
            "events",
            expect({"events": [{"kind": "user_property", "name": "unlock_level", "value": str(n + 1)},
                               finish_event(n)]})]
    out += after_win(n, unlocks)
    out += ["click //btnNext"]
    if not last:
        # A forced ad may come first; the rebuilt level hides the next button.
        out += ["wait-until //btnNext active false 10",
                "wait-until //transitionNext active false 2",
                "events", expect({"events": [start_event(n + 1)]})]
    return out


def play_all(levels):
    last = levels[-1]
    lines = [
        "# A fresh install plays the whole main sequence by its recorded solutions: the stored",
        "# progress and the level events after each win, the chapter unlocks, the rate and unlock",
        "# popups closed, the coming-soon banner after the last level, then a second start that",
        "# resumes on the last level and plays it again.",
        "# Generated by make_play_scripts.py from assets/Levels/LevelN.solution.",
        "wait-until //parentLevel active true 15",
        "frames 5",
        "scene", expect({"scene": "GamePlay"}),
        "events", expect({"events": [{"kind": "user_property", "name": "unlock_level", "value": "1"},
                                     start_event(1)]}),
    ]
    unlocks = unlock_levels()
    for n in levels:
        lines += play_level(n, n == last, unlocks)
    lines += ["# ---- after the last level: the banner for 3 s, no further level",
              "frames 2",
              "get //commingSoon", expect({"name": "commingSoon", "activeSelf": True}),
              "get @GamePlayManager GamePlayManager.currentLevel", expect({"value": last}),
              "wait 3.1",
              "get //commingSoon", expect({"name": "commingSoon", "activeSelf": False}),
              "#run-again",
              "wait-until //parentLevel active true 15",
              "frames 5",
              "text //textLevel", expect({"text": f"LEVEL {last}"}),
              "events", expect({"events": [start_event(last)]}),
              "# The replay operation rebuilds the same level (through a forced ad that may show).",
              "call @GamePlayManager GamePlayManager.ClickButtonRePlay",
              "wait-until //transitionNext active false 10",
              "text //textLevel", expect({"text": f"LEVEL {last}"}),
              "events", expect({"events": [start_event(last)]})]
    lines += solution(last)
    lines += ["wait-until //btnNext active true 5",
              "get @GamePlayManager GamePlayManager.gameState", expect({"value": "Win"}),
              "pref CurrentLevel", expect({"key": "CurrentLevel", "value": last}),
              "pref MaxLevel", expect({"key": "MaxLevel", "value": last + 1}),
              "events", expect({"events": [finish_event(last)]})]
    return lines


def stroke(points, step=0.15, release=True):
    """Pointer commands along a polyline in world units, one move a frame."""
    out = [f"pointer down {points[0][0]:.2f} {points[0][1]:.2f} world", "frames 1"]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(1, int(((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5 / step + 0.999))
        for k in range(1, n + 1):
            out += [f"pointer move {ax + (bx - ax) * k / n:.2f} {ay + (by - ay) * k / n:.2f} world",
                    "frames 1"]
    out.append("frames 4")
    return out + (["pointer up", "frames 2"] if release else [])


def hint_points(n):
    """The template's hint markers as world points (the level parent sits at y = -0.3)."""
    with open(os.path.join(LEVELS, f"Level{n}.json")) as f:
        root = json.load(f)
    hint = next(c for c in root["children"] if c["name"] == "Hint")
    return [(p["transform"]["position"][0], p["transform"]["position"][1] - 0.3) for p in hint["children"]]


def stroke_rules():
    """Three strokes that fail and the recorded one that wins, on a level of three points; the left
    wall stands 3.5 units left of the leftmost point."""
    state = "get @GamePlayManager GamePlayManager.gameState"
    points = hint_points(RULES_LEVEL)
    assert len(points) == 3, "the stroke rules need a draw level of three points"
    first, last = points[0], points[-1]
    left_wall = min(x for x, _ in points) - 3.5
    lines = [
        f"# Strokes on the draw level {RULES_LEVEL} of a fresh install, reached through the developer",
        "# panel: one that misses a point and one that touches a wall both fail and store nothing;",
        "# each stroke is judged on its own; the recorded solution then wins. Generated by",
        "# make_play_scripts.py.",
        "wait-until //parentLevel active true 15",
        "wait-until //transitionNext active false 2",
        "wait 1", f"call //input InputField.SetText {RULES_LEVEL}",
        "call @GamePlayManager GamePlayManager.Hacklevel", "wait 1",
        "text //textLevel", expect({"text": f"LEVEL {RULES_LEVEL}"}),
        "# A straight stroke through the first point reaches only that point.",
    ]
    lines += stroke([(first[0] - 1.2, first[1]), (first[0] + 0.5, first[1])])
    lines += [state, expect({"value": "Playing"}),
              "get @LevelManager LevelManager.presentcount", expect({"value": 0}),
              "pref CurrentLevel", expect({"key": "CurrentLevel", "value": RULES_LEVEL}),
              "# Through every point, but starting left of the left wall."]
    lines += stroke([(left_wall - 0.5, first[1])] + points, release=False)
    lines += ["get @LevelManager LevelManager.presentcount", expect({"value": 3}),
              "get @LevelManager LevelManager.collisionWall", expect({"value": True}),
              "pointer up", "frames 2",
              state, expect({"value": "Playing"}),
              "get @LevelManager LevelManager.collisionWall", expect({"value": False}),
              "# The last two points alone are not enough either."]
    lines += stroke(points[1:])
    lines += [state, expect({"value": "Playing"}), "# The recorded solution wins."]
    lines += solution(RULES_LEVEL)
    lines += [state, expect({"value": "Success"}),
              "wait 0.6", state, expect({"value": "Win"}),
              "pref CurrentLevel", expect({"key": "CurrentLevel", "value": RULES_LEVEL + 1})]
    return lines


def write(name, lines):
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write("play_all_levels.script", play_all(shipped()))
    write("stroke_rules.script", stroke_rules())
