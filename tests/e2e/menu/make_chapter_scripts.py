#!/usr/bin/env python3
"""Writes the recorded solutions of the first three chapter levels and the scripts that play the
chapters by every level's recorded solution (LevelN.solution next to its template).

The solution of one of those draw levels is one stroke through its hint points (a Catmull-Rom curve, closed
for the loops of the Circle and Around chapters), as automation commands in world units. The
scripts unlock each chapter from the menu with a rewarded ad, play its levels by their
solutions and come back to the main sequence through the chapter-complete popup.

Run it again whenever a chapter level or the chapter table changes:
    python3 tests/e2e/menu/make_chapter_scripts.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets"))
CHAPTERS = ["Circle", "Human", "Around", "Cut"]
# Chapters whose strokes are closed loops.
LOOPS = {"Circle", "Around"}
# The level parent of the gameplay scene sits this far below the origin.
PARENT_Y = -0.3
STEP = 0.1  # world units a frame
# The chapter levels whose solutions this script writes; the others record their own.
OWN_LEVELS = (1, 2, 3)
# Chapter wins after which the rate popup asks for stars (it counts the chapter's level number).
RATE_LEVELS = {10, 28, 63}


def chapter_table():
    with open(os.path.join(ASSETS, "scenes", "Splash.json")) as f:
        scene = json.load(f)
    for obj in scene["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") == "GameManager":
                return {row["chapter_Name"]: row for row in comp["listChapter"]}
    raise SystemExit("no GameManager in the start-up scene")


def levels(chapter):
    folder = os.path.join(ASSETS, f"LevelsChapter{chapter}")
    numbers = [int(m.group(1)) for name in os.listdir(folder)
               if (m := re.fullmatch(r"Level(\d+)\.json", name))]
    return sorted(numbers)


def hint_points(chapter, n):
    with open(os.path.join(ASSETS, f"LevelsChapter{chapter}", f"Level{n}.json")) as f:
        level = json.load(f)
    hint = next(c for c in level["children"] if c["name"] == "Hint")
    return [tuple(p["transform"]["position"][:2]) for p in hint["children"]]


def catmull_rom(points, closed):
    """Dense points along a curve through every given point, about STEP apart."""
    pts = list(points)
    if closed:
        ctrl = [pts[-1]] + pts + [pts[0], pts[1]]
        segments = len(pts)
    else:
        first = (2 * pts[0][0] - pts[1][0], 2 * pts[0][1] - pts[1][1])
        last = (2 * pts[-1][0] - pts[-2][0], 2 * pts[-1][1] - pts[-2][1])
        ctrl = [first] + pts + [last]
        segments = len(pts) - 1
    out = [ctrl[1]]
    for i in range(segments):
        p0, p1, p2, p3 = ctrl[i], ctrl[i + 1], ctrl[i + 2], ctrl[i + 3]
        length = ((p2[0] - p1[0]) ** 2 + (p2[1] - p1[1]) ** 2) ** 0.5
        n = max(1, int(length / STEP + 0.999))
        for k in range(1, n + 1):
            t = k / n
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3)
                             for j in range(2)))
    return out


def extend(path, closed, extra=3):
    """Runs a few steps past the ends, so the stroke fully crosses its first and last points."""
    if closed:
        return path + path[1:extra + 1]
    (ax, ay), (bx, by) = path[-2], path[-1]
    (cx, cy), (dx, dy) = path[1], path[0]
    tail = [(bx + (bx - ax) * k, by + (by - ay) * k) for k in range(1, extra + 1)]
    head = [(dx + (dx - cx) * k, dy + (dy - cy) * k) for k in range(extra, 0, -1)]
    return head + path + tail


def solution_lines(chapter, n):
    points = hint_points(chapter, n)
    world = [(x, y + PARENT_Y) for x, y in points]
    closed = chapter in LOOPS
    path = extend(catmull_rom(world, closed), closed)
    out = [f"pointer down {path[0][0]:.2f} {path[0][1]:.2f} world", "frames 1"]
    for x, y in path[1:]:
        out += [f"pointer move {x:.2f} {y:.2f} world", "frames 1"]
    return out + ["frames 4", "pointer up", "frames 2"]


def write_solution(chapter, n):
    points = ", ".join(f"({x:g}, {y:g})" for x, y in hint_points(chapter, n))
    kind = "a closed loop" if chapter in LOOPS else "one open stroke"
    lines = [f"# {chapter} level {n}: {kind} through every hint point, as automation commands in",
             f"# world units (the level parent sits at y = {PARENT_Y}, so a template point (x, y) is at "
             f"(x, y - {-PARENT_Y})).",
             f"# Points in the template: {points}"] + solution_lines(chapter, n)
    path = os.path.join(ASSETS, f"LevelsChapter{chapter}", f"Level{n}.solution")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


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


def recorded(chapter, n):
    with open(os.path.join(ASSETS, f"LevelsChapter{chapter}", f"Level{n}.solution")) as f:
        return first_solution(f)


def expect(obj):
    return "#expect " + json.dumps(obj)


def chapter_script(chapter, table):
    index = CHAPTERS.index(chapter)
    row = table[chapter]
    numbers = levels(chapter)
    last = numbers[-1]
    card = f"//card{chapter}"
    lines = [
        f"# A fresh install opens the chapter menu from the gameplay screen, taps the locked {chapter}",
        "# card, unlocks it with a rewarded ad and plays every level of the chapter by its recorded",
        "# solution; the chapter-complete popup then returns to the main sequence.",
        "# Generated by make_chapter_scripts.py.",
        "wait-until //parentLevel active true 15",
        "wait-until //transitionNext active false 2",
        "click //btnMenu",
        "frames 3",
        "scene", expect({"scene": "Menu1"}),
        f"get //lock_Chapter{index}", expect({"activeSelf": True}),
        f"get //complete_Chapter{index}", expect({"activeSelf": False}),
        "get @GameManager GameManager.currentChapter", expect({"value": "Max"}),
        f"click {card}",
        "wait 0.5",
        "get //contentPopupUnlock", expect({"activeInHierarchy": True}),
        "text //textPopupUnlock", expect({"text": str(row["level_Unlock"])}),
        "get @GameManager GameManager.currentChapter", expect({"value": "Max"}),
        f"pref Unlock_Chapter_{chapter}", expect({"value": None}),
        "events",
        "log",
        "click //btnWatchAds",
        "# The simulated ad grants its reward after 5 s; the unlock follows 0.3 s later.",
        "wait 4.5",
        "scene", expect({"scene": "Menu1"}),
        "wait 2",
        "scene", expect({"scene": "GamePlay"}),
        f"pref Unlock_Chapter_{chapter}", expect({"value": 1}),
        "get @GameManager GameManager.currentChapter", expect({"value": chapter}),
        "events", expect({"events": [{"kind": "event", "name": f"WatchAds_UnlockChapter_{index}"}]}),
        "log", expect({"log": ["PlayChapter", f"Unlock_Chapter_{chapter}"]}),
        "wait-until //parentLevel active true 5",
        "wait-until //transitionNext active false 2",
    ]
    for n in numbers:
        lines += [f"# ---- {chapter} level {n}",
                  "text //textLevel", expect({"text": f"{chapter.upper()} - LEVEL {n}"})]
        lines += recorded(chapter, n)
        lines += ["wait-until //btnNext active true 5",
                  "get @GamePlayManager GamePlayManager.gameState", expect({"value": "Win"}),
                  f"pref MaxLevel_Chapter_{chapter}", expect({"value": n + 1}),
                  f"pref CurrentLevel_Chapter_{chapter}", expect({"value": n if n == last else n + 1})]
        if n in RATE_LEVELS:
            lines += ["wait-until //popupRate active true 2", "wait 0.5", "click //btnCloseRate",
                      "wait-until //popupRate active false 2"]
        lines += ["click //btnNext"]
        if n != last:
            lines += ["wait-until //btnNext active false 10",
                      "wait-until //transitionNext active false 2"]
    lines += [
        "# ---- the end of the chapter",
        "wait-until //contentPopupCompleteChapter active true 2",
        "text //textChapter", expect({"text": chapter.upper()}),
        "wait 0.5",
        "click //btnCompleteChapter",
        "frames 3",
        "scene", expect({"scene": "GamePlay"}),
        "get @GameManager GameManager.currentChapter", expect({"value": "Max"}),
        "wait-until //parentLevel active true 5",
        "text //textLevel", expect({"text": "LEVEL 1"}),
        "# The menu now shows the chapter complete.",
        "click //btnMenu",
        "frames 3",
        f"get //lock_Chapter{index}", expect({"activeSelf": False}),
        f"get //complete_Chapter{index}", expect({"activeSelf": True}),
    ]
    return lines


if __name__ == "__main__":
    table = chapter_table()
    for chapter in CHAPTERS:
        for n in levels(chapter):
            if n in OWN_LEVELS:
                write_solution(chapter, n)
        with open(os.path.join(HERE, f"play_chapter_{chapter}.script"), "w") as f:
            f.write("\n".join(chapter_script(chapter, table)) + "\n")
