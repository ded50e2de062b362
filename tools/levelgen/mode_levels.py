#!/usr/bin/env python3
"""Writes the main-sequence levels of the erase, drag, search, X-ray, cut and key-piece modes:
for each level its template (assets/Levels/LevelN.json), its recorded solution next to it
(LevelN.solution) and its pictures (assets/art/levels/<slug>/). Levels are self-contained, so a
later renumbering only renames the two level files.

    python3 tools/levelgen/mode_levels.py [--only 41,42] [--assets DIR]
"""
import argparse
import math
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

def flower(bloom=True, petal="#ff7aa0"):
    stem = path("M0 0 Q-10 80 0 160", "none", "#3fae4a", 12) + ellipse(-30, 90, 30, 14, "#4cc45a", sw=5)
    if not bloom:
        return stem + path("M-22 0 Q-26 -50 0 -62 Q26 -50 22 0 Z", "#8fd07a") + path("M0 -10 Q-6 -40 0 -58", sw=4)
    petals = "".join(circle(34 * math.cos(a), -10 + 34 * math.sin(a), 24, petal) for a in [i * math.pi / 3 for i in range(6)])
    return stem + petals + circle(0, -10, 22, "#ffd23f") + eyes(8, -14, 3) + mouth("smile", -4, 8)


def rain(n=14, seed=3):
    out = []
    for i in range(n):
        x = 80 + (i * 173 + seed * 37) % 740
        y = 120 + (i * 97 + seed * 53) % 420
        out.append(line(x, y, x - 12, y + 40, "#6fb7ff", 6))
    return "".join(out)


@level
def l45():
    L = Level(45, "drag-cloud-sun", "Drag", "The flower is too sad to bloom. Cheer it up!", "Socool")
    hills = path("M34 700 Q250 600 450 690 Q650 600 866 680 L866 866 L34 866 Z", "#7ed957", sw=8)
    first = scene("#9fb3c9", "#dfe8f0", None, [g([sun(70, "frown")], 600, 230), hills, g([flower(False)], 330, 560, 1.1)])
    success = scene("#8fd3ff", "#e9f8ff", None, [g([sun(70, "smile")], 600, 230), hills, g([flower(True)], 330, 560, 1.1),
                                                 g([star(18, "#ffffff")], 220, 420), g([star(14, "#ffffff")], 460, 470)])
    drag(L, first, success, (cloud(300, dark=True), 340, 220), (1.5, 1.7), (1.5, 1.7), move_out=True, away=(-2.2, 2.6))
    return L


@level
def l46():
    L = Level(46, "xray-gift-puppy", "Xray", "Three boxes, one puppy. Which box is it?", "Tym")
    shelf = crect(450, 640, 820, 36, "#c47a45", 12)
    first = scene("#fff0d9", "#fffaf2", None, [shelf, g([path("M0 20 Q-40 -10 -20 -30 Q0 -40 0 -20 Q0 -40 20 -30 Q40 -10 0 20 Z", "#ff5d8f")], 450, 160)])
    success = scene("#fff0d9", "#fffaf2", None, [shelf, g([dog("#e8b478", "smile")], 730, 520, 0.9),
                    *[g([path("M0 20 Q-40 -10 -20 -30 Q0 -40 0 -20 Q0 -40 20 -30 Q40 -10 0 20 Z", "#ff5d8f")], x, y) for x, y in [(640, 330), (820, 360), (450, 160)]]])
    covers = [("BoxA", gift(200, 170, "#6fd0ff", "#ffd23f"), 240, 240, (-2.8, -1.1)),
              ("BoxB", gift(200, 170, "#7ed957", "#ff5d8f"), 240, 240, (0, -1.1)),
              ("BoxC", gift(200, 170, "#b58cff", "#ffffff"), 240, 240, (2.8, -1.1))]
    xray(L, first, success, covers, (dog("#e8b478", "o"), 200, 200, (2.8, -1.0), 0.35))
    return L


@level
def l47():
    L = Level(47, "erase-pirate-map", "Delete", "Oops, coffee on the treasure map! Where is the gold?", "Woaw")
    bg = lambda extra: scene("#bfe6ff", "#e9f8ff", None, [g([map_paper()], 450, 450, 1.3), *extra])
    first = bg([g([xmark(40)], 530, 470)])
    chest = "".join([crect(0, 10, 140, 80, "#a86b35", 10), path("M-70 -30 Q0 -90 70 -30 L70 -20 L-70 -20 Z", "#c47a45"),
                     crect(0, -5, 24, 30, "#ffd23f", 4), star(16, "#fff3b0")])
    success = bg([g([xmark(40)], 530, 470), g([chest], 530, 390, 0.9), g([star(22, "#ffd23f")], 640, 330), g([star(16, "#ffd23f")], 420, 320)])
    erase(L, first, success, [("Stain", stain(110), 280, 270, (0.8, -0.7), True, 0.5)])
    return L


@level
def l48():
    L = Level(48, "search-two-eggs", "Search", "The bunny hid 2 eggs. Find them!", "Like")
    bunny = "".join([ellipse(-25, -120, 18, 55, "#ffffff"), ellipse(25, -120, 18, 55, "#ffffff"), ellipse(0, 40, 70, 60, "#ffffff"),
                     circle(0, -40, 55, "#ffffff"), eyes(18, -48, 6), path("M-6 -30 L6 -30 L0 -22 Z", "#ff7aa0", sw=4), mouth("smile", -18, 12)])
    flowers = "".join(g([circle(0, 0, 26, c), circle(0, 0, 10, "#ffd23f")], x, y) for x, y, c in
                      [(120, 430, "#8fd3ff"), (190, 470, "#ff7aa0"), (110, 520, "#b58cff"), (250, 520, "#8fd3ff"), (180, 560, "#ffd23f")])
    bush = "".join(circle(x, y, r, "#4cc45a") for x, y, r in [(660, 470, 80), (760, 470, 70), (710, 410, 80)])
    bg = scene("#c9f0ff", "#f4fcff", "#8fe07e", [g([sun(50)], 760, 140), bush, flowers, g([bunny], 420, 520, 1.1),
                                                 g([basket()], 560, 600, 0.6)], 600)
    search(L, bg, [("EggA", egg("#8fd3ff", "#ff7aa0"), 100, 120, (-2.9, -0.3), 0.35),
                   ("EggB", egg("#ffd23f", "#7ed957"), 100, 120, (2.5, 0.25), 0.35)])
    return L


@level
def l49():
    L = Level(49, "key-doormat-key", "Drag", "Locked out! Where would you hide a spare key?", "Smirked")
    wall = crect(450, 400, 840, 560, "#ffe2ad", 0, stroke=None)
    plant = g([basket("#ff8a1f"), circle(-30, -80, 50, "#4cc45a"), circle(30, -90, 50, "#3fae4a")], 730, 560, 0.8)
    first = scene("#fff0d9", "#fff7ea", "#c9a27e", [wall, g([door()], 400, 430), plant, g([person("#ffd2a8", "#7ed957", INK, "frown")], 150, 520, 0.7)], 650)
    success = scene("#fff0d9", "#fff7ea", "#c9a27e", [wall, g([door(True)], 400, 430), plant,
                    g([person("#ffd2a8", "#7ed957", INK, "smile")], 150, 520, 0.7), g([key(s=0.6)], 490, 480)], 650)
    drag(L, first, success, (key(), 190, 100), (-0.5, -3.05), (0.4, -0.8),
         keys=[("Doormat", doormat(), 280, 100, (-0.5, -3.1), "Right")])
    return L


@level
def l50():
    L = Level(50, "drag-umbrella-cat", "Drag", "This cat hates getting wet. Help it!", "Like")
    first = scene("#9fb3c9", "#dfe8f0", "#8fbf70", [g([cloud(320, dark=True)], 350, 140), rain(16), g([cat("#ffb347", "frown")], 330, 560, 1.1)], 700)
    success = scene("#9fb3c9", "#dfe8f0", "#8fbf70", [g([cloud(320, dark=True)], 350, 140), rain(16), g([umbrella()], 330, 380, 1.2),
                    g([cat("#ffb347", "smile")], 330, 560, 1.1)], 700)
    drag(L, first, success, (umbrella(), 240, 260), (2.6, -2.4), (-1.2, 0.2))
    return L


def balaclava():
    d = ("M-110 0 A110 120 0 1 0 110 0 A110 120 0 1 0 -110 0 Z "
         "M-70 -20 A28 20 0 1 0 -14 -20 A28 20 0 1 0 -70 -20 Z M14 -20 A28 20 0 1 0 70 -20 A28 20 0 1 0 14 -20 Z")
    return path(d, "#3b3550", sw=7, extra='fill-rule="evenodd"') + line(-80, 50, 80, 50, "#55507a", 10) + line(-70, 80, 70, 80, "#55507a", 10)


@level
def l51():
    L = Level(51, "erase-mask-thief", "Delete", "Someone stole the cookies. Unmask the thief!", "Haha")
    jar = "".join([crect(0, 20, 150, 160, "#cdeeff", 30, extra='fill-opacity="0.8"'), crect(0, -70, 110, 30, "#ff7aa0", 8)])
    crumbs = "".join(circle(x, y, 7, "#c47a45", sw=3) for x, y in [(560, 660), (600, 690), (640, 650), (690, 700)])
    gran = g([person("#ffd2a8", "#b58cff", "", "smile", grey=True), circle(70, 120, 30, "#e0a060"), circle(62, 112, 5, "#7a4a22", None)], 420, 430, 1.3)
    table = crect(450, 740, 820, 40, "#c47a45", 12)
    first = scene("#e9e4ff", "#f8f6ff", None, [table, g([jar], 760, 620), crumbs, gran])
    success = scene("#e9e4ff", "#f8f6ff", None, [table, g([jar], 760, 620), crumbs, gran, g([star(24, "#ffd23f")], 250, 250), g([star(18, "#ffd23f")], 600, 230)])
    erase(L, first, success, [("Mask", balaclava(), 240, 260, (-0.3, 0.02), True, 0.5)])
    return L


@level
def l52():
    L = Level(52, "cut-ice-fish", "Cut", "Brr! The fish is frozen in the sky. Send it home!", "Tym")
    bowl = path("M200 640 Q450 900 700 640 Z", "#bfe9ff") + ellipse(450, 640, 250, 30, "#6fd0ff")
    bg = scene("#dff4ff", "#ffffff", None, [bowl, g([cloud(200)], 220, 150), g([cloud(160)], 720, 200)])
    cut(L, bg, [("Ice", ice_block(220, 180) + g([fish()], 0, 0, 0.9), 240, 200, (0, 1.2))], ((-0.4, 2.8), (0.5, -0.5)))
    return L


@level
def l53():
    L = Level(53, "search-three-stars", "Search", "It's the middle of the day. Find 3 stars anyway!", "Woaw")
    sea = path("M34 460 Q250 440 450 460 Q650 480 866 460 L866 620 L34 620 Z", "#4fc3f7", sw=8)
    sand = path("M34 600 Q450 560 866 600 L866 866 L34 866 Z", "#ffe0a3", sw=8)
    castle = "".join([crect(0, 40, 160, 120, "#f0c27a", 6), crect(-60, -30, 40, 40, "#f0c27a", 4), crect(60, -30, 40, 40, "#f0c27a", 4),
                      crect(0, 70, 40, 60, "#c9955a", 18), line(0, -20, 0, -120, sw=5)])
    kite_string = path("M210 250 Q300 420 230 560", "none", INK, 4)
    bg = scene("#8fd3ff", "#e9f8ff", None, [g([sun(55)], 760, 140), sea, sand, kite_string, g([castle], 390, 560),
                                            g([crect(0, 0, 120, 40, "#ff5d8f", 10)], 700, 640)])
    search(L, bg, [("Kite", star(45, "#ff8a1f") + circle(0, 0, 10, "#ffffff"), 110, 110, (-2.4, 1.6), 0.35),
                   ("Flag", star(30, "#ffd23f"), 80, 80, (-0.6, 1.3), 0.3),
                   ("Starfish", poly(star_pts(0, 0, 44, inner=0.5), "#ff7a5c") + eyes(8, -4, 3), 110, 110, (2.4, -1.9), 0.35)])
    return L


@level
def l54():
    L = Level(54, "xray-suitcase-banana", "Xray", "Airport check! Which suitcase hides a banana?", "Haha")
    belt = crect(450, 600, 820, 50, "#6e6880", 20) + "".join(circle(x, 600, 14, "#c9c3d9", sw=4) for x in range(110, 820, 110))
    guard = g([person("#c68642", "#4d96ff", INK, "flat")], 760, 320, 0.6)
    first = scene("#e7ecf7", "#f7f9ff", None, [belt, guard])
    success = scene("#e7ecf7", "#f7f9ff", None, [belt, g([person("#c68642", "#4d96ff", INK, "o")], 760, 320, 0.6),
                    g([banana()], 170, 500, 1.2), g([star(20, "#ffd23f")], 250, 400)])
    covers = [("CaseA", suitcase("#4d96ff"), 240, 240, (-2.8, -0.6)), ("CaseB", suitcase("#ff5d8f"), 240, 240, (0, -0.6)),
              ("CaseC", suitcase("#7ed957"), 240, 240, (2.6, 0.9))]
    xray(L, first, success, covers, (banana(), 160, 110, (-2.8, -0.5), 0.35))
    return L


@level
def l55():
    L = Level(55, "drag-cat-nest", "Drag", "Mama bird can't get home. Why?", "Tym")
    first = scene("#c9f0ff", "#f4fcff", "#8fe07e", [g([tree()], 450, 420, 1.4), g([nest(0)], 520, 300, 0.9),
                                                   g([bird("#ff7aa0"), path("M-20 -5 Q-5 15 15 -2", sw=5)], 170, 180, 0.9)], 720)
    success = scene("#c9f0ff", "#f4fcff", "#8fe07e", [g([tree()], 450, 420, 1.4), g([nest(3)], 520, 300, 0.9),
                                                     g([bird("#ff7aa0")], 600, 230, 0.9)], 720)
    drag(L, first, success, (cat("#5a5a6e", "smile"), 260, 280), (0.7, 1.2), (0.7, 1.2), move_out=True, away=(-2.4, -2.4))
    return L


@level
def l56():
    L = Level(56, "erase-sad-clown", "Delete", "The clown is sad. Make him smile, but keep his nose!", "Haha")
    conf = "".join(crect(x, y, 16, 28, c, 3, sw=3) for x, y, c in [(150, 150, "#ff5d8f"), (760, 180, "#6fd0ff"), (200, 700, "#ffd23f"), (720, 690, "#7ed957")])
    first = scene("#fff1c7", "#fffaf0", None, [g([clown("smile")], 450, 470, 1.8)])
    success = scene("#fff1c7", "#fffaf0", None, [g([clown("smile")], 450, 470, 1.8), conf])
    frown = crect(0, 0, 180, 70, "#ffffff", 20, stroke=None) + path("M-62 26 Q0 -30 62 26", sw=11)
    nose = circle(0, 0, 40, "#ff3b5c", sw=8) + ellipse(-12, -14, 10, 7, "#ffffff", None, extra='fill-opacity="0.7"')
    # The mouth comes first: where the two hit areas overlap, the brush keeps to the mouth.
    erase(L, first, success, [("Frown", frown, 200, 90, (0, -1.72), True, 0.5),
                              ("Nose", nose, 100, 100, (0, -0.97), False, 0.2)])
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
