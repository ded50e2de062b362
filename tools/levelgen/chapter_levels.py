#!/usr/bin/env python3
"""Writes chapter levels 4 to 12 of Human (erase and drag), Around (search and X-ray) and Cut
(cut): for each its template (assets/LevelsChapter<Name>/LevelN.json), its recorded solution
next to it (LevelN.solution) and its pictures (assets/art/levels/chapter<Name>/levelN/).

    python3 tools/levelgen/chapter_levels.py [--only Human4,Cut7] [--assets DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chapterfigures import *  # noqa: E402,F401,F403

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = []


def level(fn):
    LEVELS.append(fn)
    return fn


def at(x, y):
    """Picture pixel of template point (x, y)."""
    return px(x, y)


# ---- Human: people and everyday life ---------------------------------------------------------

@level
def human4():
    L = Level("Human", 4, "Drag", "Brrr! Grandpa's head is freezing. Help him out!", "Like",
              "the hat is carried from the grass onto grandpa's head")
    snow = [circle(x, y, 8, "#ffffff", "#b9dcf0", 3) for x, y in [(140, 130), (320, 90), (690, 150), (790, 320), (210, 330)]]

    def pic(hat_on):
        gp = g([body("#7a8bbf", 200, 190), g([head(85, SKIN[0], "smile" if hat_on else "frown", bald=True),
                                               moustache(16, 42)], 0, -80)], 450, 430)
        items = snow + [g(tree(0.9), 140, 420), g(bench(), 450, 600), gp]
        if hat_on:
            items.append(g(hat(), 450, 300))
        return card("#cfe8ff", "#f3fbff", items, "#e9f4ff", 650)
    drag(L, pic(False), pic(True), (hat(), 190, 150), (2.6, -3.9), (0.0, 1.0), via=[(1.5, -1.0)])
    return L


@level
def human5():
    L = Level("Human", 5, "Delete", "Somebody ate the birthday cake. Unmask the thief!", "Haha",
              "one stroke rubs the mask off the thief's face")

    def pic(caught):
        granny = g([body("#b58cff", 230, 200), g([head(90, SKIN[1], "o" if caught else "smile", "#ffffff", grey=True),
                                                  circle(0, -95, 34, "#d9d4e6"),
                                                  ellipse(-30, 52, 22, 12, "#ffffff", sw=4),
                                                  ellipse(34, 44, 16, 10, "#ffffff", sw=4)], 0, -90)], 450, 470)
        plate = g([ellipse(0, 0, 130, 26, "#ffffff"), path("M-60 -10 L40 -40 L60 -10 Z", "#ffd2e0", sw=5)], 450, 720)
        items = [rect(450, 760, 700, 60, "#c47a45", 14), granny, plate,
                 path("M120 150 L200 110 L280 150 L360 110 L440 150 L520 110 L600 150 L680 110 L760 150", "none", "#ff5d8f", 8)]
        if caught:
            items += [poly(star_pts(200, 260, 40), "#ffd23f"), poly(star_pts(700, 250, 34), "#ffd23f")]
        return card("#fff0d6", "#fffaf0", items)
    mask = "".join([rect(0, 0, 300, 120, INK, 50, stroke=INK), ellipse(-65, 0, 40, 28, "#ffffff", sw=5),
                    ellipse(65, 0, 40, 28, "#ffffff", sw=5), circle(-65, 0, 12, INK, None), circle(65, 0, 12, INK, None),
                    path("M150 -10 Q200 -40 190 30", "none", INK, 14)])
    erase(L, pic(False), pic(True), [("Mask", mask, 410, 150, tp(450, 390), True, 0.5)], ["Mask"])
    return L


# ---- Around: the world around us -------------------------------------------------------------

@level
def around4():
    L = Level("Around", 4, "Search", "Mom locked herself out. The spare key is in the garden!", "Like",
              "the magnifier's lens is slid over the key hiding among the flowers")
    flowers = [g(flower(c), x, y) for x, y, c in [(120, 560, "#ff5d8f"), (230, 600, "#ffd23f"), (340, 570, "#b58cff"),
                                                    (600, 590, "#ff8a1f"), (720, 560, "#ff5d8f"), (800, 610, "#6fd0ff")]]
    mom = g([body("#ff6b6b", 150, 150), g(head(60, SKIN[2], "frown", "#2b2340"), 0, -60)], 470, 470, 0.9)
    pic = card("#bfe6ff", "#f2fbff", [g(house(380, 300), 480, 300), g(bush(200), 760, 420), mom, *flowers], "#7ed957", 560)
    search(L, pic, [("Key", key("#ffcf33", 0.5), 90, 60, tp(600, 650), 0.35)])
    return L


@level
def around5():
    L = Level("Around", 5, "Xray", "The airport dog is barking at one suitcase. What's inside?", "Woaw",
              "the X-ray glass is slid over the blue bag, past the red one")
    dog = g(puppy(), 160, 560, 1.1)
    belt = [rect(450, 700, 780, 60, "#6e6880", 20)] + [circle(x, 700, 18, "#a39bb0", sw=5) for x in range(110, 800, 85)]
    pic = card("#e3ecff", "#f7f9ff", belt + [dog])
    sol = card("#e3ecff", "#f7f9ff", belt + [dog, g(suitcase("#4d96ff"), 520, 570, 0.9), g(bone(1.1), 520, 575),
                                              g(suitcase("#ff6b6b"), 740, 570, 0.8)])
    covers = [("BagBlue", suitcase("#4d96ff"), 270, 240, tp(520, 570)), ("BagRed", suitcase("#ff6b6b"), 270, 240, tp(740, 570))]
    xray(L, pic, sol, covers, (bone(0.9), 190, 90, tp(520, 580), 0.35),
         decoys=[("Socks", sock("#ffd23f", 0.6), 100, 100, tp(740, 580))], path_=[tp(740, 580)])
    return L


# ---- Cut: slice it -----------------------------------------------------------------------------

def rope_with(thing, length, w=220):
    """A rope hanging from its top (y = -length) to a thing at (0, 0)."""
    return [rect(0, -length / 2 - 30, 16, length, "#c49a5a", 6, sw=5), thing]


@level
def cut4():
    L = Level("Cut", 4, "Cut", "Sweet tooth alert! Drop the candy into the box.", "Haha",
              "one swipe across the rope")
    pic = card("#ffe7f0", "#fff6fa", [rect(450, 60, 300, 30, "#8b5a2b", 8), g(box(240, 150), 450, 800)])
    cut(L, pic, [("Candy", rope_with(candy(0.9), 330), 220, 520, (0, 1.3), 0)], [[(-1.5, 1.9), (1.5, 1.9)]])
    return L


@level
def cut5():
    L = Level("Cut", 5, "Cut", "Chop the log so every piece ends up below the line!", "Think",
              "a swipe across the stool's legs, then one down through the log")
    log = "".join([rect(0, 0, 420, 110, "#b87430", 50), ellipse(190, 0, 30, 52, "#f0c890", sw=5),
                   ellipse(190, 0, 12, 22, "none", "#c49a5a", 4), line(-150, -20, 60, -20, "#8b5a2b", 5)])
    stool = "".join([rect(0, -80, 300, 40, "#c47a45", 12), rect(-110, 20, 28, 170, "#8b5a2b", 6),
                     rect(110, 20, 28, 170, "#8b5a2b", 6), line(-110, 40, 110, 40, "#8b5a2b", 10)])
    pic = card("#e8f7e0", "#fbfff6", [path("M60 800 L840 800", "none", "#ff3b5c", 8, 'stroke-dasharray="26 18"')])
    items = [("Log", log, 440, 130, (0, 0.2), 0), ("Stool", stool, 320, 230, (0, -1.5), 0)]
    cut(L, pic, items, [[(-2.2, -2.2), (2.2, -2.2)], [(0.2, 1.4), (0.2, -0.5)]])
    # The stool is solid until it is cut, so a cut log alone rests on it.
    stool_obj = L.children[-3]["children"][1]
    stool_obj["components"].append({"type": "BoxCollider2D", "size": [3.0, 0.4], "offset": [0, 0.8]})
    return L


@level
def cut7():
    L = Level("Cut", 7, "Cut", "The kitten is stuck up the tree. Get it down safely!", "Blink",
              "the branch is cut next to the trunk; the kitten rides it down into the basket")
    branch = "".join([path("M-220 0 Q0 -30 220 -10 L220 20 Q0 0 -220 30 Z", "#8b5a2b"), ellipse(120, -40, 40, 20, "#4cc45a", sw=5)])
    pic = card("#cfe8ff", "#f3fbff", [rect(130, 450, 120, 840, "#8b5a2b", 10, sw=8), circle(170, 170, 140, "#3fae4a"),
                                      g(basket(), 520, 800)])
    cut(L, pic, [("Branch", branch, 460, 80, (0.7, 1.3), 0), ("Kitten", kitten(), 150, 170, (0.7, 2.1), 0)],
        [[(-1.1, 2.4), (-1.1, 0.4)]])
    k = L.children[-3]["children"]
    k[0]["components"].append({"type": "BoxCollider2D", "size": [4.4, 0.3]})
    k[1]["components"] += [{"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "BoxCollider2D", "size": [1.3, 1.5]}]
    return L


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="")
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    only = {n for n in args.only.split(",") if n}
    for make in LEVELS:
        L = make()
        if only and f"{L.chapter}{L.num}" not in only:
            continue
        L.write(args.assets)
        print(f"{L.chapter:6} {L.num:2} {L.mode:6} {L.emoji:9} {L.quest}")


if __name__ == "__main__":
    main()
