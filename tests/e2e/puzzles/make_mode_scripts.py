#!/usr/bin/env python3
"""Writes the automation scripts that play sixteen play-mode levels by their recorded solutions,
as a newcomer would meet them first, and two scripts about the first erase and search levels.

The levels are picked from the shipped templates by mode (SEQUENCE_MODES): each sequence is a
list of modes, and each place takes the next main-sequence level of that mode. Each script starts
the game with an asset folder of its own (sequence_a/, sequence_b/) whose Levels/Level1 to Level8
are copies of the picked templates; a prefab reference would not do, since a folder's own LevelN
would shadow the shipped one. A fresh install then plays them as levels 1 to 8, with the screen's
tutorials, progress and events, and after the eighth the coming-soon banner (or the shipped level 9
when the sequence goes on).

Run it again whenever a solution, a level's mode or the set changes:
    python3 tests/e2e/puzzles/make_mode_scripts.py
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from script_writing import ASSETS, expect, recorded, start_up_manager, write_script  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(ASSETS, "Levels")

# The modes of the sixteen play-mode levels, in the order each sequence plays them. Each place
# takes the next main-sequence level of that mode not taken yet (sequence a first), so a level
# that changes its mode or its idea changes the pick, never breaks the scripts.
SEQUENCE_MODES = {"a": ["PullPin", "PullPin", "Delete", "Delete", "Drag", "Cut", "Drag", "Search"],
                  "b": ["Search", "Search", "Delete", "Xray", "Xray", "Drag", "Cut", "Cut"]}


def manager_of(level):
    """The level component of a template: the root's, or the first one found below it."""
    for c in level.get("components", []):
        if c.get("type") == "LevelManager":
            return c
    for child in level.get("children", []):
        if (found := manager_of(child)) is not None:
            return found
    return None


def levels_by_mode():
    """Every shipped main-sequence level number, in order, under its mode."""
    numbers = sorted(int(m.group(1)) for name in os.listdir(LEVELS)
                     if (m := re.fullmatch(r"Level(\d+)\.json", name)))
    out = {}
    for n in numbers:
        manager = manager_of(template(n))
        if manager is not None:
            out.setdefault(manager.get("mode"), []).append(n)
    return out


def pick_sequences():
    """The shipped numbers for each sequence's modes; a mode that runs out is an error."""
    free = levels_by_mode()
    picked = {}
    for name, modes in SEQUENCE_MODES.items():
        picked[name] = []
        for mode in modes:
            if not free.get(mode):
                raise SystemExit(f"make_mode_scripts.py: no {mode} level left for sequence {name}")
            picked[name].append(free[mode].pop(0))
    return picked


def first_of(mode):
    """The first main-sequence level of a mode: the one that teaches it."""
    levels = levels_by_mode().get(mode)
    if not levels:
        raise SystemExit(f"make_mode_scripts.py: the main sequence has no {mode} level")
    return levels[0]


def template(n):
    with open(os.path.join(LEVELS, f"Level{n}.json")) as f:
        return json.load(f)


def solution(n):
    return recorded("Levels", n)


def level_status(action, level, help_=None):
    params = [{"name": "action_name", "value": action}]
    if help_:
        params.append({"name": "use_help", "value": help_})
    params.append({"name": "level", "value": str(level)})
    return {"kind": "event", "name": "level_status", "params": params}


def mode_checks(n, manager):
    """What the mode shows once its solution has played, beyond the win itself."""
    mode = manager["mode"]
    if mode == "Search":
        count = len(manager["listObjectItem"])
        return ["get @LevelManager LevelManager.countItem", expect({"value": count})]
    if mode == "Cut":
        return ["get //btnHint", expect({"activeSelf": False})]
    return []


def play_level(k, n, last):
    manager = manager_of(template(n))
    out = [f"# ---- level {k}: Level{n} ({manager['mode']})",
           "text //textLevel", expect({"text": f"LEVEL {k}"}),
           "get @LevelManager LevelManager.textQuest", expect({"value": manager["textQuest"]})]
    out += solution(n)
    out += mode_checks(n, manager)
    out += ["wait-until //btnNext active true 5",
            "get @GamePlayManager GamePlayManager.gameState", expect({"value": "Win"}),
            "pref CurrentLevel",
            expect({"key": "CurrentLevel", "value": k if last and k >= max_level() else k + 1}),
            "pref MaxLevel", expect({"key": "MaxLevel", "value": k + 1}),
            "events",
            expect({"events": [{"kind": "user_property", "name": "unlock_level", "value": str(k + 1)},
                               level_status("_finish", k, "_no")]}),
            "click //btnNext"]
    if not last:
        # A forced ad may come first; the rebuilt level hides the next button.
        out += ["wait-until //btnNext active false 10",
                "wait-until //transitionNext active false 2",
                "events", expect({"events": [level_status("_start", k + 1)]})]
    return out


def play_sequence(name, levels):
    first, last = levels[0], levels[-1]
    lines = [
        f"# A fresh install plays Level{first} to Level{last} as the main sequence's levels 1 to 8,",
        "# each by its recorded solution through the pointer: the stored progress and the level",
        "# events after each win, and what follows the eighth.",
        "# Generated by make_mode_scripts.py from assets/Levels/LevelN.solution.",
        f"#args --assets sequence_{name}",
        "wait-until //parentLevel active true 15",
        "frames 30",
        "events", expect({"events": [{"kind": "user_property", "name": "unlock_level", "value": "1"},
                                     level_status("_start", 1)]}),
    ]
    for k, n in enumerate(levels, start=1):
        lines += play_level(k, n, n == last)
    if max_level() <= len(levels):
        lines += ["frames 2", "get //commingSoon", expect({"name": "commingSoon", "activeSelf": True})]
    else:
        # The shipped sequence goes on: its level 9 follows the eighth.
        lines += ["wait-until //btnNext active false 10", "wait-until //transitionNext active false 2",
                  "text //textLevel", expect({"text": f"LEVEL {len(levels) + 1}"})]
    return lines


def max_level():
    """The game manager's maxLevel in the start-up scene."""
    return start_up_manager().get("maxLevel", 0)


# The screen's level parent sits this far up (world units).
LEVEL_PARENT_Y = -0.3


def find_object(o, want, at=(0.0, 0.0)):
    """The first object under `o` (depth first) for which want(object) holds, with its position
    summed through its parents (templates place things by position only)."""
    p = o.get("transform", {}).get("position", [0, 0])
    here = (at[0] + p[0], at[1] + p[1])
    if want(o):
        return o, here
    for child in o.get("children", []):
        if (found := find_object(child, want, here))[0] is not None:
            return found
    return None, None


def component(o, kind):
    return next((c for c in o.get("components", []) if c.get("type") == kind), None)


def erase_target(n):
    """The first erasable target of Level<n>: its name and its world box (left, right, bottom,
    top) from its collider."""
    def is_target(o):
        eraser = component(o, "ObjectEraser")
        return eraser is not None and eraser.get("_isAccept", False)

    o, (x, y) = find_object(template(n), is_target)
    if o is None:
        raise SystemExit(f"make_mode_scripts.py: Level{n} has nothing to erase")
    w, h = component(o, "BoxCollider2D")["size"]
    y += LEVEL_PARENT_Y
    return o["name"], (x - w / 2, x + w / 2, y - h / 2, y + h / 2)


def erase_strokes(n):
    """The first erase level as level 1: strokes that each rub part of its target away never add
    up."""
    state = "get @GamePlayManager GamePlayManager.gameState"
    name, (left, right, bottom, top) = erase_target(n)
    target = f"//{name} ObjectEraser"
    lines = [f"# Level{n} (the first erase level) as level 1 of a fresh install: two strokes that each rub away a",
             f"# band of {name} fail, and each release restores the picture and clears the count; the",
             "# recorded stroke then wins. Generated by make_mode_scripts.py.",
             "#args --assets first_erase",
             "wait-until //parentLevel active true 15", "frames 30"]
    # Two bands across the target, a quarter and two thirds of the way up: each far below the
    # target's ratio on its own.
    for y in (round(bottom + (top - bottom) * 0.28, 1), round(bottom + (top - bottom) * 0.69, 1)):
        lines += [f"pointer down {left - 0.2:.2f} {y:.2f} world", "frames 1"]
        steps = int(round((right - left) / 0.3)) + 1
        lines += [f"pointer move {left + 0.1 + 0.3 * i:.2f} {y:.2f} world\nframes 1"
                  for i in range(steps)]
        lines += ["frames 4", f"get {target}.isErased", expect({"value": True}),
                  "pointer up", "frames 2",
                  state, expect({"value": "Playing"}),
                  f"get {target}.isErased", expect({"value": False}),
                  f"get {target}._countPixel", expect({"value": 0}),
                  "pref CurrentLevel", expect({"key": "CurrentLevel", "value": None})]
    lines += solution(n)
    lines += [state, expect({"value": "Success"}), "wait 0.6", state, expect({"value": "Win"}),
              "get @Eraser Eraser.objectErasers", expect({"value": []}),
              "pref CurrentLevel", expect({"key": "CurrentLevel", "value": 2})]
    return [l for line in lines for l in line.split("\n")]


def glass_touch(n):
    """The first search level as level 1: a touch that begins on the UI leaves the glass alone."""
    glass = "get //modeSearch_Glass"
    manager = manager_of(template(n))
    item = manager["listObjectItem"][0]["ref"].split("/")[-1]
    count = len(manager["listObjectItem"])
    lines = [f"# Level{n} (the first search level) as level 1 of a fresh install: a touch that begins on the",
             "# vibration button (UI, released away from it) never moves the magnifier, even sliding over",
             "# the picture; a mouse press there does; the recorded solution then finds what is searched.",
             "# Generated by make_mode_scripts.py.",
             "#args --assets first_search",
             "wait-until //parentLevel active true 15", "frames 30",
             glass, expect({"position": [3.0, -4.0, 0.0]}),
             "touch down 100 1690", "frames 1", "touch move 540 900", "frames 20",
             glass, expect({"position": [3.0, -4.0, 0.0]}),
             "get //modeSearch_Glass MoveGlass.clickUI", expect({"value": True}),
             "touch up", "frames 2",
             "pointer down 100 1690", "frames 1", "pointer move 540 900", "frames 40", "pointer up",
             "frames 2", glass, expect({"position": [-1.1, 1.7, 0.0]}),
             "get @LevelManager LevelManager.countItem", expect({"value": 0})]
    lines += solution(n)
    lines += ["get @LevelManager LevelManager.countItem", expect({"value": count}),
              f"get //{item} ItemSearch.done", expect({"value": True}),
              "get @GamePlayManager GamePlayManager.gameState", expect({"value": "Win"})]
    return lines


def write_copy(folder, k, n):
    """A copy of the shipped Level<n> as Level<k> of the folder: a prefab reference could resolve
    to the folder's own Level<n> instead of the shipped one."""
    os.makedirs(folder, exist_ok=True)
    copy = dict(template(n))
    copy["_"] = f"The shipped Level{n} as level {k} (written by make_mode_scripts.py). " + copy.get("_", "")
    with open(os.path.join(folder, f"Level{k}.json"), "w") as f:
        f.write(json.dumps(copy, indent=1) + "\n")


def write_single(folder, n):
    write_copy(os.path.join(HERE, folder, "Levels"), 1, n)


def write_sequence_assets(name, levels):
    for k, n in enumerate(levels, start=1):
        write_copy(os.path.join(HERE, f"sequence_{name}", "Levels"), k, n)


if __name__ == "__main__":
    for name, levels in pick_sequences().items():
        write_sequence_assets(name, levels)
        write_script(os.path.join(HERE, f"play_modes_{name}.script"), play_sequence(name, levels))
    snow, ladybug = first_of("Delete"), first_of("Search")
    write_single("first_erase", snow)
    write_single("first_search", ladybug)
    for name, lines in (("erase_strokes", erase_strokes(snow)), ("glass_touch", glass_touch(ladybug))):
        write_script(os.path.join(HERE, f"{name}.script"), lines)
