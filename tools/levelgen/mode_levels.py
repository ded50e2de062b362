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

def wolf(kind="flat", howl=False):
    head = "".join([poly([(-40, -60), (-30, -110), (-8, -66)], "#8f97b5"), poly([(40, -60), (30, -110), (8, -66)], "#8f97b5"),
                    circle(0, -30, 50, "#8f97b5"), ellipse(0, -5, 26, 20, "#d9ddef"), circle(0, -14, 8, INK, None),
                    eyes(18, -40, 5) if not howl else path("M-26 -42 Q-18 -36 -10 -42 M10 -42 Q18 -36 26 -42", sw=5),
                    ellipse(0, 10, 8, 10, "#b8364f", sw=4) if howl else ""])
    return ellipse(0, 70, 70, 55, "#8f97b5") + path("M60 90 Q120 80 110 30", "none", "#8f97b5", 24) + g([head], 0, 0, 1, -25 if howl else 0)


def penguin(kind="frown"):
    return "".join([ellipse(0, 20, 70, 95, INK), ellipse(0, 35, 50, 70, "#ffffff"), eyes(18, -40, 6),
                    poly([(-10, -22), (10, -22), (0, -8)], "#ffb020", sw=4), ellipse(-30, 115, 24, 10, "#ffb020", sw=4),
                    ellipse(30, 115, 24, 10, "#ffb020", sw=4), mouth(kind, 0, 8)])


def grandpa(kind="frown"):
    return person("#ffd2a8", "#7ed957", "", kind, grey=True) + path("M-40 40 Q0 70 40 40 Q20 55 0 55 Q-20 55 -40 40 Z", "#ffffff")


@level
def l57():
    L = Level(57, "search-four-keys", "Search", "The janitor lost 4 keys. Find them all!", "Think")
    wall = crect(450, 380, 840, 520, "#e9f0ff", 0, stroke=None)
    board = crect(220, 260, 220, 160, "#c47a45", 10) + "".join(circle(x, 220, 8, "#6e6880", sw=3) for x in (170, 220, 270))
    pot = g([basket("#ff8a1f"), circle(-20, -70, 45, "#4cc45a"), circle(30, -80, 40, "#3fae4a")], 740, 560, 0.8)
    clock = circle(650, 220, 70, "#ffffff") + line(650, 220, 650, 175) + line(650, 220, 685, 235)
    janitor = g([person("#c68642", "#ff8a1f", INK, "frown")], 440, 500, 0.8)
    bg = scene("#e9f0ff", "#f7f9ff", "#c9a27e", [wall, board, clock, pot, janitor, g([cat("#ffb347", "smile")], 160, 600, 0.7)], 690)
    search(L, bg, [("KeyA", key("#ffcf33", 0.55), 100, 60, (-2.5, 0.8), 0.3), ("KeyB", key("#c9c3d9", 0.5), 90, 60, (2.0, 1.8), 0.3),
                   ("KeyC", key("#ff7aa0", 0.5), 90, 60, (3.0, -1.6), 0.3), ("KeyD", key("#7ed957", 0.5), 90, 60, (-2.9, -2.3), 0.3)])
    return L


@level
def l58():
    L = Level(58, "drag-battery-robot", "Drag", "The robot won't wake up. Any idea why?", "Smirked")
    floor_toys = g([crect(0, 0, 90, 90, "#ffd23f", 10), crect(0, 0, 40, 40, "#ff5d8f", 6)], 180, 650)
    first = scene("#e9e4ff", "#f8f6ff", "#c9c3d9", [floor_toys, g([robot(False)], 550, 450, 1.1)], 720)
    success = scene("#e9e4ff", "#f8f6ff", "#c9c3d9", [floor_toys, g([robot(True)], 550, 450, 1.1), g([battery()], 550, 505, 0.55),
                    g([star(22, "#ffd23f")], 720, 250), g([star(16, "#ffd23f")], 380, 220)], 720)
    drag(L, first, success, (battery(), 170, 90), (-2.6, -3.2), (1.0, -1.05))
    return L


@level
def l59():
    L = Level(59, "cut-cheese-moon", "Cut", "The mouse wants the moon for dinner. Bring it down!", "Haha")
    roofs = poly([(34, 720), (200, 600), (360, 720)], "#b8364f") + crect(200, 790, 280, 140, "#ff9f6e", 0) + crect(650, 780, 300, 160, "#8fa9ff", 0)
    stars_ = "".join(g([star(r, "#fff3b0")], x, y) for x, y, r in [(120, 120, 14), (300, 200, 10), (420, 90, 12), (780, 420, 12), (120, 380, 10)])
    bg = scene("#2f3a7a", "#5a64a8", None, [stars_, roofs, g([mouse("#c9c3d9")], 200, 580, 1.1)])
    cut(L, bg, [("Moon", cheese_moon(115), 260, 260, (1.5, 1.8))], ((1.4, 3.6), (1.6, 0.0)))
    return L


@level
def l60():
    L = Level(60, "key-rock-worm", "Drag", "The chicks are hungry. Find them some lunch!", "Tym")
    first = scene("#c9f0ff", "#f4fcff", "#a8d98a", [g([tree()], 260, 400, 1.2), g([nest(3)], 300, 300, 0.9),
                                                   g([flower(True, "#b58cff")], 700, 560, 0.7)], 680)
    success = scene("#c9f0ff", "#f4fcff", "#a8d98a", [g([tree()], 260, 400, 1.2), g([nest(3)], 300, 300, 0.9), g([worm()], 300, 255, 0.7),
                                                     g([flower(True, "#b58cff")], 700, 560, 0.7), g([star(20, "#ffd23f")], 420, 200)], 680)
    drag(L, first, success, (worm(), 120, 70), (1.8, -3.05), (-1.5, 1.25),
         keys=[("Rock", rock(220, 130), 240, 150, (1.8, -3.0), "Right")])
    return L


@level
def l61():
    L = Level(61, "xray-basket-snake", "Xray", "The snake charmer lost his snake. Which basket?", "Woaw")
    rug = ellipse(450, 660, 380, 70, "#ff8a1f") + ellipse(450, 660, 300, 45, "#ffd23f", sw=5)
    charmer = g([person("#c68642", "#b58cff", INK, "o"), crect(0, -95, 150, 40, "#ffffff", 20)], 450, 300, 0.6)
    first = scene("#ffe6c7", "#fff7ea", None, [rug, charmer, path("M530 360 L600 330", "none", "#a86b35", 12)])
    success = scene("#ffe6c7", "#fff7ea", None, [rug, g([person("#c68642", "#b58cff", INK, "smile"), crect(0, -95, 150, 40, "#ffffff", 20)], 450, 300, 0.6),
                                                 g([snake()], 450, 560, 1.2)])
    covers = [("BasketA", basket("#d9984a"), 200, 170, (-2.7, -1.3)), ("BasketB", basket("#c98a3e"), 200, 170, (0, -1.3)),
              ("BasketC", basket("#e0a860"), 200, 170, (2.7, -1.3))]
    xray(L, first, success, covers, (snake(), 200, 120, (0, -1.2), 0.35))
    return L


@level
def l62():
    L = Level(62, "erase-brick-wall", "Delete", "The mouse smells cheese. Clear the way, but don't wake the cat!", "Like")
    first = scene("#e9f6ff", "#ffffff", "#d8c7b0", [g([mouse()], 170, 640, 1.2), g([cheese()], 730, 650, 1.2)], 700)
    success = scene("#e9f6ff", "#ffffff", "#d8c7b0", [g([mouse()], 620, 640, 1.2), g([cheese()], 730, 650, 1.2),
                    g([star(18, "#ffd23f")], 680, 520), g([cat("#5a5a6e", "flat")], 450, 345),
                    path("M520 250 L550 250 L520 280 L550 280", "none", INK, 5)], 700)
    erase(L, first, success, [("Wall", bricks(180, 300), 190, 310, (0, -1.85), True, 0.5),
                              ("Cat", cat("#5a5a6e", "flat"), 260, 280, (0, 0.55), False, 0.2)])
    return L


@level
def l63():
    L = Level(63, "search-three-mice", "Search", "The cat wants to play. Find 3 mice!", "Smirked")
    boot = path("M-40 -90 L30 -90 L30 40 L90 50 Q110 90 80 90 L-40 90 Z", "#a86b35")
    cupboard = crect(700, 420, 240, 300, "#c47a45", 14) + line(700, 270, 700, 570) + circle(680, 420, 8, "#ffd23f", sw=3) + circle(720, 420, 8, "#ffd23f", sw=3)
    bg = scene("#fff0d9", "#fffaf2", "#e0c49c", [cupboard, g([boot], 200, 560), g([cat("#ffb347", "smile")], 430, 560, 1.0),
                                                 crect(260, 240, 220, 20, "#c47a45", 6), g([cheese()], 240, 200, 0.7)], 700)
    search(L, bg, [("MouseA", mouse(), 150, 90, (-2.3, 0.75), 0.3), ("MouseB", mouse("#d9c3b0"), 150, 90, (-2.5, -1.9), 0.3),
                   ("MouseC", mouse("#b0a8c9"), 150, 90, (2.6, -2.0), 0.3)])
    return L


@level
def l64():
    L = Level(64, "drag-box-cat", "Drag", "Hide and seek! The cat is somewhere here.", "Blink")
    curtains = path("M60 60 Q120 300 90 560 L200 560 Q170 300 220 60 Z", "#ff7aa0") + path("M840 60 Q780 300 810 560 L700 560 Q730 300 680 60 Z", "#ff7aa0")
    sofa = crect(330, 560, 360, 120, "#6fd0ff", 30) + crect(330, 490, 360, 80, "#8fdcff", 26)
    box = "".join([crect(0, 20, 200, 150, "#d9a066", 8), poly([(-100, -55), (-130, -90), (-20, -90), (0, -55)], "#e8b478"),
                   poly([(100, -55), (130, -90), (20, -90), (0, -55)], "#c98a4e"), line(-60, 20, 60, 20, "#b87430", 6)])
    first = scene("#fff4e0", "#fffaf2", "#e0c49c", [curtains, sofa], 720)
    success = scene("#fff4e0", "#fffaf2", "#e0c49c", [curtains, sofa, g([cat("#ffb347", "o")], 600, 620, 0.9),
                    g([star(18, "#ffd23f")], 700, 500)], 720)
    drag(L, first, success, (box, 280, 220), (1.5, -2.2), (1.5, -2.2), move_out=True, away=(-1.2, 0.2))
    return L


@level
def l65():
    L = Level(65, "erase-night-rooster", "Delete", "The rooster overslept. Wake him up!", "Smirked")
    hills = path("M34 620 Q300 520 520 600 Q700 540 866 600 L866 866 L34 866 Z", "#7ed957", sw=8)
    first = scene("#2f3a7a", "#7a84c8", None, [circle(620, 230, 70, "#ffd23f"), hills, g([rooster(False)], 300, 580, 1.1),
                  path("M390 470 Q400 450 410 470 M420 440 Q432 418 444 440", "none", "#ffffff", 5)])
    success = scene("#8fd3ff", "#fff3d6", None, [g([sun(70)], 620, 230), hills, g([rooster(True)], 300, 580, 1.1),
                    path("M430 480 L480 460 M432 500 L490 500 M430 520 L480 540", "none", INK, 6)])
    erase(L, first, success, [("Moon", moon(100), 230, 230, (1.7, 1.7), True, 0.5)])
    return L


@level
def l66():
    L = Level(66, "xray-cat-fish", "Xray", "The fish is gone. The cat says it wasn't him. Check!", "Angry")
    bowl = circle(200, 560, 90, "#cdeeff", extra='fill-opacity="0.85"') + crect(200, 660, 140, 24, "#6fd0ff", 8)
    table = crect(200, 700, 300, 30, "#c47a45", 8)
    first = scene("#e9f6ff", "#ffffff", "#d8c7b0", [table, bowl], 740)
    bones = path("M-50 0 L50 0 M-30 -16 L-30 16 M-10 -18 L-10 18 M10 -18 L10 18 M30 -16 L30 16", "none", INK, 6) + poly([(50, 0), (70, -16), (70, 16)], "none")
    success = scene("#e9f6ff", "#ffffff", "#d8c7b0", [table, bowl, g([cat("#5a5a6e", "o")], 620, 500, 1.5), g([bones], 620, 640, 0.8)], 740)
    covers = [("Cat", cat("#5a5a6e", "smile"), 320, 300, (1.7, -0.9)),
              ("Bin", crect(0, 10, 130, 160, "#9fb0c9", 14) + crect(0, -74, 150, 22, "#6e6880", 8), 170, 200, (-2.6, 0.7))]
    xray(L, first, success, covers, (fish(), 170, 90, (1.7, -0.45), 0.35))
    return L


@level
def l67():
    L = Level(67, "search-two-glasses", "Search", "Grandpa lost his glasses again. Find both pairs!", "Haha")
    chair = crect(450, 560, 300, 200, "#b58cff", 30) + crect(450, 420, 260, 160, "#c9a8ff", 30)
    shelf = crect(720, 260, 200, 20, "#c47a45", 6) + crect(690, 215, 40, 70, "#ff5d8f", 4) + crect(740, 215, 40, 70, "#6fd0ff", 4)
    lamp = line(160, 300, 160, 640, sw=8) + path("M100 300 L220 300 L190 220 L130 220 Z", "#ffd23f")
    bg = scene("#fff0d9", "#fffaf2", "#e0c49c", [shelf, lamp, chair, g([grandpa("frown")], 450, 370, 0.9),
                                                 g([cat("#ffb347", "smile")], 720, 600, 0.7)], 720)
    search(L, bg, [("GlassesA", glasses(), 190, 80, (0.0, 1.45), 0.35), ("GlassesB", glasses("#ff7aa0"), 190, 80, (2.7, -1.45), 0.35)])
    return L


@level
def l68():
    L = Level(68, "cut-coconuts", "Cut", "The monkey is hungry. Drop both coconuts in one swipe!", "Woaw")
    monkey = "".join([ellipse(0, 60, 60, 55, "#a86b35"), circle(-55, -30, 22, "#d9a066"), circle(55, -30, 22, "#d9a066"),
                      circle(0, -30, 55, "#a86b35"), ellipse(0, -15, 38, 30, "#f0c89a"), eyes(16, -38, 6), mouth("o", -10, 10)])
    bg = scene("#8fd3ff", "#fff3d6", "#ffe0a3", [g([palm()], 430, 330, 1.0), g([monkey], 700, 640, 0.9)], 720)
    cut(L, bg, [("CoconutA", coconut(), 100, 100, (-0.5, 1.15)), ("CoconutB", coconut(), 100, 100, (0.55, 1.0))],
        ((-1.5, 1.25), (1.5, 0.95)))
    return L


@level
def l69():
    L = Level(69, "drag-moon-wolf", "Drag", "The wolf wants to howl, but something is missing.", "Socool")
    stars_ = "".join(g([star(r, "#fff3b0")], x, y) for x, y, r in [(120, 120, 12), (320, 200, 9), (480, 110, 12), (800, 330, 10), (200, 330, 9)])
    hill = path("M34 640 Q300 520 600 620 Q750 660 866 640 L866 866 L34 866 Z", "#3a5a7a", sw=8)
    first = scene("#1f2a5a", "#4a5a9a", None, [stars_, hill, g([wolf()], 300, 560, 1.1)])
    success = scene("#1f2a5a", "#4a5a9a", None, [stars_, g([moon(70)], 630, 180), hill, g([wolf(howl=True)], 300, 560, 1.1),
                    path("M380 420 Q400 400 420 420 M400 380 Q425 355 450 380", "none", "#ffffff", 5)])
    drag(L, first, success, (moon(62), 150, 150), (2.6, -3.2), (1.8, 2.2))
    return L


@level
def l70():
    L = Level(70, "erase-ice-penguin", "Delete", "The penguin is starving. Dig out dinner, but don't scratch the penguin!", "Tym")
    floe = path("M34 640 Q450 600 866 640 L866 866 L34 866 Z", "#eaf7ff", sw=8)
    first = scene("#bfe6ff", "#f2fbff", None, [floe, g([fish()], 580, 600, 1.2), g([fish("#ff8a1f")], 640, 520, 0.9)])
    success = scene("#bfe6ff", "#f2fbff", None, [floe, g([penguin("smile")], 260, 560, 1.2), g([fish()], 430, 520, 1.0),
                    g([star(18, "#ffd23f")], 380, 380)])
    erase(L, first, success, [("Ice", ice_block(300, 240), 310, 250, (1.6, -1.75), True, 0.5),
                              ("Penguin", penguin("frown"), 170, 260, (-2.0, -1.0), False, 0.2)])
    return L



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
