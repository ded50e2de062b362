#!/usr/bin/env python3
"""Writes the main-sequence levels of the erase, drag, search, X-ray, cut and key-piece modes:
for each level its template (assets/Levels/LevelN.json), its recorded solution next to it
(LevelN.solution) and its pictures (assets/art/levels/<slug>/). Levels are self-contained, so a
later renumbering only renames the two level files.

    python3 tools/levelgen/mode_levels.py [--only 41,42] [--assets DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from modebuild import *  # noqa: E402,F401,F403

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

LEVELS = []


def level(fn):
    LEVELS.append(fn)
    return fn

# ---- the level set --------------------------------------------------------------------------

@level
def l41():
    L = Level(41, "drag-snowman-nose", "Drag", "The snowman feels incomplete. Fix him!", "Like")
    flakes = [circle(x, y, 7, "#ffffff", "#b9dcf0", 3) for x, y in [(120, 120), (300, 90), (700, 140), (800, 300), (160, 330), (620, 260)]]
    bg = lambda extra: scene("#bfe6ff", "#f2fbff", "#f7fdff", flakes + [g([snowman()], 400, 420, 1.2), *extra], 680)
    drag(L, bg([]), bg([g([carrot()], 450, 420, 0.8, 0), g([star(26, "#ffd23f")], 600, 200)]),
         (carrot(), 170, 90), (2.6, -3.6), (0.0, -0.2))
    return L


@level
def l42():
    L = Level(42, "erase-gift-wrap", "Delete", "Grandma sent a present. Peek inside!", "Tym")
    table = crect(450, 700, 820, 40, "#c47a45", 12)
    pup = g([dog("#e8b478", "o")], 450, 480, 1.1)
    box_back = crect(450, 560, 320, 240, "#ffe2ad", 12)
    first = scene("#ffe7f0", "#fff6fa", None, [table, box_back, pup, crect(450, 620, 320, 120, "#ffb0c8", 12)])
    hearts = [g([path("M0 20 Q-40 -10 -20 -30 Q0 -40 0 -20 Q0 -40 20 -30 Q40 -10 0 20 Z", "#ff5d8f")], x, y) for x, y in [(250, 250), (650, 230), (700, 380)]]
    success = scene("#ffe7f0", "#fff6fa", None, [table, box_back, g([dog("#e8b478", "smile")], 450, 480, 1.1),
                                                 crect(450, 620, 320, 120, "#ffb0c8", 12), *hearts])
    erase(L, first, success, [("Wrap", gift(300, 250), 340, 320, (0, -1.15), True, 0.5)])
    return L


@level
def l43():
    L = Level(43, "search-one-sock", "Search", "The washing machine ate a sock. Find it!", "Haha")
    washer = "".join([crect(300, 470, 300, 360, "#e9edf5", 24), circle(300, 500, 105, "#8fd3ff"), circle(300, 500, 70, "#bfe9ff", sw=5),
                      crect(300, 330, 260, 40, "#c9c3d9", 10), circle(390, 330, 10, "#ff5d8f", sw=4)])
    line_ = path("M60 160 Q450 220 840 160", "none", INK, 5)
    clothes = [g([sock("#6fd0ff")], 180, 250, 0.8), g([crect(0, 0, 120, 120, "#ffd23f", 10)], 520, 260), g([sock("#ff6b6b")], 690, 250, 0.8, 10)]
    sleepy = g([cat("#b0a8c9", "flat", True)], 680, 560, 1.1)
    bg = scene("#e9f6ff", "#ffffff", "#d8c7b0", [line_, *clothes, washer, sleepy], 690)
    search(L, bg, [("Sock", sock("#7ed957"), 110, 130, (2.3, -0.5), 0.45)])
    return L


@level
def l44():
    L = Level(44, "cut-pinata", "Cut", "The party can't start until the piñata opens. Help!", "Haha")
    kids = [g([person("#ffd2a8", "#ff5d8f", "#5a3a1a", "o")], 200, 690, 0.7), g([person("#c68642", "#7ed957", INK, "o")], 700, 690, 0.7)]
    flags = path("M40 110 Q450 190 860 110", "none", INK, 5) + "".join(poly([(x, 120 + (x - 450) ** 2 / 2600 + 5), (x + 40, 128 + (x - 450) ** 2 / 2600), (x + 20, 175 + (x - 450) ** 2 / 2600)], c, sw=4) for x, c in [(90, "#ff5d8f"), (210, "#ffd23f"), (330, "#6fd0ff"), (530, "#7ed957"), (650, "#ff8a1f"), (770, "#b58cff")])
    bg = scene("#fff1c7", "#fffaf0", "#ffd9a8", [flags, line(450, 60, 450, 230, INK, 5), *kids], 760)
    cut(L, bg, [("Pinata", pinata(), 320, 240, (0.1, 1.4))], ((-2.6, 1.3), (2.6, 1.5)))
    return L

#LEVELSET#


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="")
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    only = {int(n) for n in args.only.split(",") if n}
    for make in LEVELS:
        L = make()
        if only and L.num not in only:
            continue
        L.write(args.assets)
        print(f"Level{L.num} {L.mode:6} {L.slug:24} {L.emoji:9} {L.quest}")


if __name__ == "__main__":
    main()
