#!/usr/bin/env python3
"""Writes the illustrated draw levels: for each one the level template, its two pictures (or
its win animation) and the recorded solution, all from the scenes in main_levels.py and
circle_levels.py. The output is the same on every run.

    python3 tools/levelgen/draw_levels.py                    write every level
    python3 tools/levelgen/draw_levels.py --check BINARY     also play each level headless by
                                                             its solution and report the result
    python3 tools/levelgen/draw_levels.py --shots DIR        with --check: a start and a win
                                                             screenshot of each level in DIR
    python3 tools/levelgen/draw_levels.py --e2e              also write the end-to-end script
                                                             tests/e2e/levels/draw_showcase.script
    --only main|circle, --level N (repeatable) narrow the set.

Each main-sequence level has a number of its own (MAIN_FIRST onwards, see main_levels.py) that
names its picture folder, art/levels/levelN; its template and solution are written where the
sequence's arrangement (tools/levelgen/arrange_main_sequence.py) plays that folder. The Circle
chapter's levels continue after the ones another author wrote (CIRCLE_FIRST in circle_levels.py).
A template file that holds another level is never overwritten.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import drawkit as k  # noqa: E402
import circle_levels  # noqa: E402
import main_levels  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
EMOJI = ["Tym", "Socool", "Moaz", "Think", "Cry", "Haha", "Angry", "Woaw", "Smirked", "SideSmile",
         "Blink", "Like"]


def arranged_slots():
    """Picture folder -> playing position, from the main sequence's arrangement table."""
    try:
        import arrange_main_sequence
    except ImportError:
        return {}
    return {key: new for _, key, new in arrange_main_sequence.TABLE}


class Placed:
    """One level of a set: its own number (which names its pictures), the number it is played
    at, where its files go and what its template says."""

    def __init__(self, level, number, chapter, slots):
        self.level, self.number, self.chapter = level, number, chapter
        if chapter:
            self.folder = f"LevelsChapter{chapter}"
            self.art = f"art/levels/chapter{chapter}/level{number}"
            self.slot = number
            self.title = f"Chapter {chapter}, level {number}"
        else:
            self.folder = "Levels"
            self.art = f"art/levels/level{number}"
            self.slot = slots.get(f"level{number}", number)
            self.title = f"Level {self.slot}"

    @property
    def template_path(self):
        return os.path.join(ASSETS, self.folder, f"Level{self.slot}.json")

    @property
    def solution_path(self):
        return os.path.join(ASSETS, self.folder, f"Level{self.slot}.solution")

    def foreign(self):
        """A description of the other level that holds this one's template file, if any."""
        if not os.path.exists(self.template_path):
            return None
        with open(self.template_path) as src:
            text = src.read()
        if f'"{self.art}/' in text:
            return None
        return f"{self.folder}/Level{self.slot}.json holds another level; not overwritten"


def icon_spot(level):
    """The corner of the picture farthest from the answer, for the success tick."""
    if level.icon:
        return level.icon
    spots = [(3.2, 3.0), (-3.2, 3.0), (3.2, -3.6), (-3.2, -3.6)]
    pts = [k.to_template(p) for p in level.route.resample(20)]
    return max(spots, key=lambda s: min(math.hypot(s[0] - x, s[1] - y) for x, y in pts))


def validate(p):
    """Design rules the generator keeps: hint points apart, the stroke inside the walls."""
    lv = p.level
    hints = lv.route.hint_points()
    problems = [p.foreign()] if p.foreign() else []
    if lv.emoji not in EMOJI:
        problems.append(f"unknown emoji {lv.emoji}")
    if len(hints) < 2:
        problems.append("fewer than two hint points")
    tp = [k.to_template(h) for h in hints]
    for i in range(len(tp)):
        for j in range(i + 1, len(tp)):
            d = math.hypot(tp[i][0] - tp[j][0], tp[i][1] - tp[j][1])
            if d < lv.min_gap:
                problems.append(f"hint points P{i} and P{j} only {d:.2f} apart")
    left, right = min(x for x, _ in tp), max(x for x, _ in tp)
    bottom, top = min(y for _, y in tp), max(y for _, y in tp)
    margin = k.WALL_DISTANCE - k.WALL_HALF - 0.25
    for x, y in (k.to_template(q) for q in lv.route.pts):
        if not (left - margin < x < right + margin and bottom - margin < y < top + margin):
            problems.append(f"the stroke reaches ({x:.2f}, {y:.2f}), too near a wall")
            break
    for x, y in lv.route.pts:
        if not (40 < x < 860 and 40 < y < 860):
            problems.append(f"the stroke leaves the picture at ({x:.0f}, {y:.0f})")
            break
    return [f"{p.title}: {m}" for m in problems]


def write(p):
    lv = p.level
    os.makedirs(os.path.join(ASSETS, p.art), exist_ok=True)
    os.makedirs(os.path.dirname(p.template_path), exist_ok=True)
    with open(os.path.join(ASSETS, p.art, "first.svg"), "w") as out:
        out.write(lv.first)
    with open(os.path.join(ASSETS, p.art, "success.svg"), "w") as out:
        out.write(lv.success)
    anim = None
    for name, text in lv.extra_art.items():
        with open(os.path.join(ASSETS, p.art, name), "w") as out:
            out.write(text)
    if lv.animate:
        anim = lv.animate(p.art)
    comment = (f"{p.title}: {lv.about} Draw one stroke through every marker of Hint without "
               "touching the walls. Written by tools/levelgen/draw_levels.py.")
    tpl = k.template(f"Level{p.slot}", comment, lv.quest, lv.emoji, lv.route.hint_points(),
                     icon_spot(lv), p.art, anim)
    with open(p.template_path, "w") as out:
        out.write(k.dump(tpl))
    with open(p.solution_path, "w") as out:
        out.write("\n".join(k.solution_lines(p.title, lv.route)) + "\n")


# ---- checking by the headless game ---------------------------------------------------------

QUIET = {"remoteConfig": {"values": {"fullads_enable": 0, "banner_enable": 0, "startapp_enable": 0}},
         "ads": {"interstitial": {"fill": False}, "interstitialStart": {"fill": False},
                 "rewarded": {"fill": False}, "banner": {"fill": False}}}
SEEN = {"Unlock_Chapter_Circle": 1, "Unlock_Chapter_Human": 1, "Unlock_Chapter_Around": 1,
        "Unlock_Chapter_Cut": 1, "FirstOpen": 1, "FirstMenu": 1, "KeyStar": 5, "FirstTutLv1": 1, "FirstTutLv2": 1,
        "FirstTutLv3": 1, "FirstTutLv7": 1, "FirstTutLv8": 1, "FirstTutLv11": 1, "FIRSTTUT_Drag": 1}


def overlay(tmp, placed):
    """An asset folder searched before the shipped one: the start-up scene with sequence sizes
    that reach every level being checked (the shipped sizes may still end earlier)."""
    with open(os.path.join(ASSETS, "scenes", "Splash.json")) as src:
        scene = json.load(src)
    top_main = max([p.slot for p in placed if not p.chapter] + [1])
    for obj in scene["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") != "GameManager":
                continue
            comp["maxLevel"] = max(comp.get("maxLevel", 0), top_main)
            for row in comp.get("listChapter", []):
                tops = [p.number for p in placed if p.chapter == row["chapter_Name"]]
                if tops:
                    row["maxLevel"] = max(row["maxLevel"], max(tops))
    os.makedirs(os.path.join(tmp, "overlay", "scenes"), exist_ok=True)
    with open(os.path.join(tmp, "overlay", "scenes", "Splash.json"), "w") as out:
        json.dump(scene, out)
    with open(os.path.join(tmp, "quiet.json"), "w") as out:
        json.dump(QUIET, out)


def check_script(p, shots):
    lines = ["wait-until //parentLevel active true 15", "frames 5"]
    if p.chapter:
        chapters = ["Circle", "Human", "Around", "Cut"]
        lines += ["call @GameManager GameManager.LoadScene Menu1", "frames 5",
                  f"call @MenuManager MenuManager.ClickButtonSelectChapter {chapters.index(p.chapter)}",
                  "frames 5", "wait-until //parentLevel active true 15"]
    lines += ["frames 30", "text //textLevel", "text //textQuest",
              "get @LevelManager LevelManager.totalpoint"]
    if shots:
        lines.append(f"screenshot {shots}/{p.key}-start.png")
    with open(p.solution_path) as src:
        lines += [l.rstrip("\n") for l in src if l.strip() and not l.startswith("#")]
    lines += ["get @GamePlayManager GamePlayManager.gameState", "wait 2.5",
              "get @GamePlayManager GamePlayManager.gameState"]
    if shots:
        lines.append(f"screenshot {shots}/{p.key}-win.png")
    return "\n".join(lines) + "\n"


def check(p, binary, tmp, shots):
    data = tempfile.mkdtemp(dir=tmp)
    prefs = dict(SEEN)
    if p.chapter:
        prefs.update({f"CurrentLevel_Chapter_{p.chapter}": p.number,
                      f"MaxLevel_Chapter_{p.chapter}": p.number, f"Unlock_Chapter_{p.chapter}": 1})
    else:
        prefs.update({"CurrentLevel": p.slot, "MaxLevel": p.slot})
    with open(os.path.join(data, "prefs.json"), "w") as out:
        json.dump(prefs, out)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    proc = subprocess.run([binary, "--headless", "--data-dir", data, "--sim",
                           os.path.join(tmp, "quiet.json"), "--assets", os.path.join(tmp, "overlay"),
                           "--script", "-"], input=check_script(p, shots), capture_output=True,
                          text=True, env=env, timeout=600)
    out = [json.loads(l) for l in proc.stdout.splitlines() if l.strip().startswith("{")]
    want_title = (f"{p.chapter.upper()} - LEVEL {p.number}" if p.chapter else f"LEVEL {p.slot}")
    problems = []
    if proc.returncode != 0:
        problems.append(f"exit {proc.returncode}: {proc.stderr.strip()[-300:]}")
    elif len(out) < 5:
        problems.append("too little output")
    else:
        if out[0].get("text") != want_title:
            problems.append(f"title {out[0].get('text')!r}, not {want_title!r}")
        if out[1].get("text") != p.level.quest:
            problems.append(f"question {out[1].get('text')!r}")
        if out[2].get("value") != len(p.level.route.hint_points()):
            problems.append(f"{out[2].get('value')} hint points live")
        if out[3].get("value") != "Success" or out[4].get("value") != "Win":
            problems.append(f"not won: {out[3].get('value')} then {out[4].get('value')}")
    return problems


# ---- the end-to-end showcase --------------------------------------------------------------

E2E_DIR = os.path.join(ROOT, "tests", "e2e", "levels")
# Shipped levels played from a fresh install, as the sequence's first levels and the Circle
# chapter's first two (an asset folder of small templates that build the shipped ones there).
SHOWCASE_MAIN = [9, 14, 21, 27]
SHOWCASE_CIRCLE = [8, 15]


def expect(obj):
    return "#expect " + json.dumps(obj)


def wrapper(folder, number, into):
    path_ = os.path.join(E2E_DIR, "showcase", folder, f"Level{into}.json")
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as out:
        out.write(k.dump({"_": f"Builds the shipped {folder}/Level{number} as level {into}.",
                          "prefab": f"{folder}/Level{number}", "name": f"Level{number}"}))


def played(p, title, index):
    """Script lines that check a level's start, play its solution and check the win."""
    lv = p.level
    out = [f"# ---- {title} {index}: {p.folder}/Level{p.slot} ({lv.about})", "text //textLevel",
           expect({"text": f"{p.chapter.upper()} - LEVEL {index}" if p.chapter else f"LEVEL {index}"}),
           "get @LevelManager LevelManager.textQuest", expect({"value": lv.quest}),
           "get @LevelManager LevelManager.totalpoint", expect({"value": len(lv.route.hint_points())})]
    if not p.chapter and index == 2:
        out += ["# The second level's tutorial blocks drawing until its free hint.", "click //btnHint", "frames 3",
                "get @GamePlayManager GamePlayManager.showTutLv2", expect({"value": False})]
    with open(p.solution_path) as src:
        out += [l.rstrip("\n") for l in src if l.strip() and not l.startswith("#")]
    out += ["get @GamePlayManager GamePlayManager.gameState", expect({"value": "Success"})]
    if lv.animate:
        anim = lv.animate(p.art)
        clip = anim["components"][0]["states"][2]["clip"]
        last = clip["tracks"][0]["keys"][-1][1]
        out += ["# The win animation swaps the pictures and moves its piece to the end of its path.",
                "wait 0.6", "get //Anim/stage", expect({"activeSelf": False}),
                "get //Anim/success", expect({"activeSelf": True}),
                f"wait {clip['length'] + 0.2:.1f}", "get //Anim/mover",
                expect({"activeSelf": True, "position": [last[0], round(last[1] + k.PARENT_Y, 4)]})]
    out += ["wait-until //btnNext active true 3", "get @GamePlayManager GamePlayManager.gameState",
            expect({"value": "Win"})]
    if p.chapter:
        out += [f"pref MaxLevel_Chapter_{p.chapter}", expect({"value": index + 1})]
    else:
        out += ["pref CurrentLevel", expect({"key": "CurrentLevel", "value": index + 1}),
                "pref MaxLevel", expect({"key": "MaxLevel", "value": index + 1})]
    return out


def write_e2e():
    by_key = {(p.chapter, p.number): p for p in placed_levels(None, None)}
    main = [by_key[(None, n)] for n in SHOWCASE_MAIN]
    circle = [by_key[("Circle", n)] for n in SHOWCASE_CIRCLE]
    for i, p in enumerate(main, 1):
        wrapper("Levels", p.slot, i)
    for i, p in enumerate(circle, 1):
        wrapper("LevelsChapterCircle", p.slot, i)
    with open(os.path.join(E2E_DIR, "no_interstitials.json"), "w") as out:
        out.write(k.dump({"remoteConfig": {"values": {"fullads_enable": 0}}}))
    lines = ["# A fresh install plays some of the illustrated draw levels by their recorded solutions:",
             "# main-sequence levels " + ", ".join(str(p.slot) for p in main) + " as its levels 1 to " +
             f"{len(main)} (the second with its tutorial's free hint), then the Circle chapter, unlocked by a",
             "# rewarded ad from the menu, with its levels " + " and ".join(str(n) for n in SHOWCASE_CIRCLE) +
             " as levels 1 and 2. Checks each question, its number of",
             "# hint points, the win, the stored progress and, for animated wins, where the moving piece ends.",
             "# Written by tools/levelgen/draw_levels.py --e2e.",
             "#args --assets showcase --sim no_interstitials.json",
             "wait-until //parentLevel active true 15", "wait-until //transitionNext active false 2", "frames 30"]
    for i, p in enumerate(main, 1):
        lines += played(p, "level", i)
        if i < len(main):
            lines += ["click //btnNext", "wait-until //btnNext active false 10",
                      "wait-until //transitionNext active false 2", "frames 5"]
    lines += ["# ---- the Circle chapter from the menu", "click //btnMenu", "frames 3", "scene", expect({"scene": "Menu1"}),
              "click //cardCircle", "wait 0.5", "get //contentPopupUnlock", expect({"activeInHierarchy": True}),
              "click //btnWatchAds", "# The simulated ad grants its reward after 5 s; the chapter opens after it.",
              "wait 6.5", "scene", expect({"scene": "GamePlay"}), "get @GameManager GameManager.currentChapter",
              expect({"value": "Circle"}), "wait-until //parentLevel active true 5",
              "wait-until //transitionNext active false 2", "frames 5"]
    for i, p in enumerate(circle, 1):
        lines += played(p, "Circle level", i)
        if i < len(circle):
            lines += ["click //btnNext", "wait-until //btnNext active false 10",
                      "wait-until //transitionNext active false 2", "frames 5"]
    with open(os.path.join(E2E_DIR, "draw_showcase.script"), "w") as out:
        out.write("\n".join(lines) + "\n")


def placed_levels(only, numbers):
    """The levels to write, narrowed to a set and to playing numbers."""
    slots = arranged_slots()
    sets = []
    if only in (None, "main"):
        sets += [Placed(lv, main_levels.MAIN_FIRST + i, None, slots) for i, lv in enumerate(main_levels.levels())]
    if only in (None, "circle"):
        sets += [Placed(lv, circle_levels.CIRCLE_FIRST + i, "Circle", slots)
                 for i, lv in enumerate(circle_levels.levels())]
    for p in sets:
        p.key = f"{'circle' if p.chapter else 'main'}{p.number}"
    return [p for p in sets if not numbers or p.slot in numbers]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", metavar="BINARY")
    ap.add_argument("--shots", metavar="DIR")
    ap.add_argument("--only", choices=["main", "circle"])
    ap.add_argument("--level", type=int, action="append")
    ap.add_argument("--e2e", action="store_true")
    args = ap.parse_args()
    placed = placed_levels(args.only, args.level)
    problems = [m for p in placed for m in validate(p)]
    if problems:
        print("\n".join(problems))
        return 1
    for p in placed:
        write(p)
    print(f"wrote {len(placed)} draw levels")
    if args.e2e:
        write_e2e()
        print("wrote tests/e2e/levels/draw_showcase.script")
    if not args.check:
        return 0
    failed = 0
    with tempfile.TemporaryDirectory(prefix="drawlevels-") as tmp:
        overlay(tmp, placed)
        shots = os.path.abspath(args.shots) if args.shots else None
        if shots:
            os.makedirs(shots, exist_ok=True)
        for p in placed:
            bad = check(p, os.path.abspath(args.check), tmp, shots)
            print(f"{'FAIL' if bad else 'ok  '} {p.title}: {p.level.quest}" +
                  ("".join(f"\n     {b}" for b in bad)))
            failed += bool(bad)
    print(f"{len(placed) - failed} won, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
