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



@level
def human6():
    L = Level("Human", 6, "Drag", "The baby won't stop crying and mom needs a nap. Help!", "Blink",
              "the dummy is carried from the rug to the baby's mouth")

    def pic(calm):
        crib = [rect(450, 560, 420, 40, "#ffb0c8", 12), *[rect(x, 470, 16, 160, "#ffb0c8", 6, sw=5) for x in range(270, 640, 60)],
                rect(450, 390, 440, 30, "#ffb0c8", 12)]
        baby = g([ellipse(0, 80, 110, 60, "#fff3b0"), head(70, SKIN[0], "smile" if calm else "cry", closed=calm)], 450, 360)
        tears = [] if calm else [path("M390 345 Q380 370 392 380", "#6fd0ff", "#4d96ff", 4),
                                 path("M510 345 Q520 370 508 380", "#6fd0ff", "#4d96ff", 4)]
        toys = [g(star(30, "#ffd23f"), 160, 720), g(rect(0, 0, 70, 70, "#6fd0ff", 10), 760, 730),
                g(rect(0, 0, 60, 60, "#7ed957", 10), 690, 760)]
        items = [rect(450, 770, 760, 90, "#b58cff", 30), baby, *tears, *crib, *toys]
        if calm:
            items.append(g(dummy(), 450, 395, 0.8))
        return card("#e6f0ff", "#f8fbff", items)

    def dummy():
        return "".join([ellipse(0, 0, 50, 30, "#6fd0ff"), circle(0, 0, 14, "#ffffff", sw=5), circle(0, 28, 16, "none", INK, 6)])
    drag(L, pic(False), pic(True), (dummy(), 120, 90), tp(300, 740), (0, tp(450, 395)[1]), via=[(-1.0, -1.8)])
    return L


@level
def human7():
    L = Level("Human", 7, "Delete", "The painter sneezed on his masterpiece. Clean it up!", "Woaw",
              "one stroke rubs the green splat off; the painted face stays")

    def pic(clean):
        frame = [rect(450, 420, 560, 620, "#ffd23f", 20, sw=9), rect(450, 420, 470, 530, "#bfe6ff", 8)]
        hills = path("M220 640 Q330 560 450 620 Q560 560 680 640 L680 680 L220 680 Z", "#7ed957", sw=6)
        artist = g([body("#ffffff", 160, 140), g(head(55, SKIN[3], "smile" if clean else "o", "#2b2340"), 0, -55),
                    ellipse(0, -115, 60, 16, "#ff3b5c", sw=5)], 790, 720, 0.9)
        items = [rect(450, 810, 760, 60, "#c47a45", 14), *frame, hills, artist]
        if clean:
            items += [g(face, 450, 300), g(star(26), 660, 220)]
        return card("#fff3e0", "#fffaf3", items)
    face = g([circle(0, 0, 90, SKIN[0]), path("M-92 -10 Q-90 -100 0 -100 Q90 -100 92 -10 Q60 -60 0 -60 Q-60 -60 -92 -10 Z", "#7a4a2b"),
              eyes(30, -8, 8), path("M-30 34 Q0 46 30 34", sw=6)])
    splat = path("M-110 -10 Q-120 -90 -30 -80 Q20 -130 70 -70 Q140 -60 110 10 Q150 70 60 80 Q0 130 -50 80 "
                 "Q-140 90 -110 -10 Z", "#7ed957", sw=6) + circle(130, -100, 16, "#7ed957", sw=5) + circle(-140, 70, 12, "#7ed957", sw=5)
    erase(L, pic(False), pic(True), [
        ("Face", face, 200, 200, tp(450, 300), False, 0.2),
        ("Splat", splat, 300, 240, tp(450, 560), True, 0.5)], ["Splat"])
    # The painted face is part of the painting: drawn on the frame, but erasable (and protected).
    return L


@level
def human8():
    L = Level("Human", 8, "Drag", "Nobody in the back row can see the movie. Help them!", "Smirked",
              "the lady's tall hat is dragged far away")

    def pic(seen):
        screen = [rect(450, 230, 720, 300, "#2b2340", 14), circle(450, 230, 70, "#ffd23f", None),
                  path("M330 330 Q450 250 570 330", "#7ed957", None)]
        seats = [rect(450, 800, 780, 80, "#c0392b", 16)]
        back = [g(head(55, SKIN[i % 4], "smile" if seen else "frown", "#5a3a1a"), x, 720) for i, x in enumerate([140, 300, 600, 760])]
        lady = g([body("#ff5d8f", 170, 130), g(head(65, SKIN[1], "smile", "#ffb347"), 0, -60)], 450, 640)
        return card("#6b5a8a", "#4a3d66", screen + [lady] + seats + back)
    tall = "".join([ellipse(0, 110, 120, 26, "#b58cff"), rect(0, 0, 130, 220, "#b58cff", 18),
                    rect(0, 80, 130, 26, "#ffd23f", 0), path("M40 -100 Q120 -180 60 -250", "none", "#ff5d8f", 14)])
    drag(L, pic(False), pic(True), (tall, 260, 400), tp(450, 440), tp(450, 440), move_out=True, away=(3.4, 2.6))
    return L


@level
def human9():
    L = Level("Human", 9, "Delete", "One of these readers is a spy. Unmask him!", "Think",
              "one stroke rubs away the upside-down newspaper only")

    def paper(upside):
        band = 1 if upside else -1
        return "".join([rect(0, 0, 210, 260, "#ffffff", 6), rect(0, band * 90, 170, 40, "#2b2340", 4, stroke=None),
                        *[line(-80, y, 80, y, "#a39bb0", 8) for y in ([-40, -10, 20, 50] if not upside else [-50, -20, 10, 40])],
                        rect(-45 if not upside else 45, -band * 20 + (30 if upside else 0), 60, 50, "#ffd2a8", 4, sw=4)])

    def pic(caught):
        folks = [g([body(c, 190, 170), g(head(62, SKIN[i], "smile", h), 0, -60)], x, 520)
                 for i, (x, c, h) in enumerate([(170, "#4d96ff", "#5a3a1a"), (450, "#2b2340", "#2b2340"), (730, "#7ed957", "#ffb347")])]
        items = [rect(450, 720, 820, 60, "#c47a45", 12), *folks]
        if caught:
            items += [g([rect(-30, 0, 50, 30, INK, 10), rect(30, 0, 50, 30, INK, 10), line(-5, 0, 5, 0)], 450, 455),
                      poly(star_pts(450, 300, 40), "#ffd23f")]
        return card("#fdf0d5", "#fffaf0", items)
    erase(L, pic(False), pic(True), [
        ("PaperLeft", paper(False), 230, 280, tp(170, 470), False, 0.2),
        ("PaperSpy", paper(True), 230, 280, tp(450, 470), True, 0.5),
        ("PaperRight", paper(False), 230, 280, tp(730, 470), False, 0.2)], ["PaperSpy"])
    return L


@level
def human10():
    L = Level("Human", 10, "Drag", "The cookie jar is way up high. Help the boy!", "Haha",
              "the jar itself comes down from the top shelf into the boy's hands")

    def pic(happy):
        shelf = [rect(620, 200, 360, 26, "#8b5a2b", 6), rect(620, 420, 360, 26, "#8b5a2b", 6)]
        cups = [g(rect(0, 0, 60, 70, "#ff6b6b", 10), 520, 370), g(rect(0, 0, 60, 70, "#6fd0ff", 10), 720, 370)]
        stool = g([rect(0, 0, 120, 26, "#c47a45", 6), rect(-40, 50, 16, 80, "#8b5a2b", 4), rect(40, 50, 16, 80, "#8b5a2b", 4)], 620, 700)
        boy = g([body("#ffd23f", 150, 150), g(head(58, SKIN[2], "smile" if happy else "frown", "#2b2340"), 0, -55)], 250, 620)
        items = [rect(450, 790, 820, 80, "#e8d5b5", 10), *shelf, *cups, stool, boy]
        if happy:
            items.append(g(jar(), 250, 600, 0.8))
        return card("#e8f7ff", "#f8fdff", items)

    def jar():
        return "".join([rect(0, 10, 130, 140, "#dff5ff", 24), rect(0, -70, 90, 24, "#ff5d8f", 8),
                        circle(-25, 20, 18, "#c98a4b", sw=5), circle(25, 40, 18, "#c98a4b", sw=5), circle(10, -10, 16, "#c98a4b", sw=5)])
    drag(L, pic(False), pic(True), (jar(), 160, 190), tp(620, 110), tp(250, 600), via=[(1.0, 1.0)])
    return L


@level
def human11():
    L = Level("Human", 11, "Delete", "Mom is coming! Hide ALL the chocolate evidence.", "Moaz",
              "one stroke rubs the smear off the face, then the wrapper on the floor")

    def pic(safe):
        boy = g([body("#6fd0ff", 260, 240), g(head(110, SKIN[0], "smile", "#ffb347"), 0, -90)], 380, 520)
        door = [rect(770, 420, 160, 460, "#a86b35", 10), circle(720, 440, 12, "#ffd23f")]
        mom = [] if safe else [g(head(50, SKIN[1], "frown", "#5a3a1a"), 830, 300)]
        items = [rect(450, 800, 820, 80, "#d9c3a5", 10), *door, *mom, boy]
        if safe:
            items.append(g(flower("#ff5d8f", 1.2), 600, 700))
        return card("#fff0f5", "#fffafc", items)
    smear = path("M-90 -10 Q-60 -50 0 -40 Q60 -55 90 -10 Q70 40 0 35 Q-70 45 -90 -10 Z", "#6b3e1f", sw=5) + circle(70, 40, 14, "#6b3e1f", sw=4)
    wrapper = "".join([rect(0, 0, 120, 60, "#8b5a2b", 8), rect(-70, 0, 30, 70, "#c0c0d0", 4, sw=5), rect(70, 0, 30, 70, "#c0c0d0", 4, sw=5),
                       rect(0, 0, 60, 60, "#ffd23f", 0, sw=5)])
    erase(L, pic(False), pic(True), [
        ("Smear", smear, 220, 140, tp(380, 470), True, 0.5),
        ("Wrapper", wrapper, 210, 110, tp(600, 730), True, 0.5)], ["Smear", "Wrapper"])
    return L


@level
def human12():
    L = Level("Human", 12, "Drag", "Grandpa searched the whole house for his glasses. Help him!", "SideSmile",
              "the dog is wearing them: they go from the dog back to grandpa's eyes")

    def pic(found):
        gp = g([body("#a86b35", 230, 220), g([head(95, SKIN[0], "smile" if found else "o", bald=True), moustache(18, 46)], 0, -90)], 250, 520)
        chair = rect(250, 680, 300, 120, "#6b8bbf", 30)
        dog = g(puppy(), 680, 620, 1.2)
        items = [rect(450, 790, 820, 80, "#e8d5b5", 10), chair, gp, dog, rect(640, 250, 200, 160, "#bfe6ff", 10, sw=8)]
        if found:
            items.append(g(specs(), 250, 425))
        return card("#fff6e0", "#fffdf6", items)

    def specs():
        return "".join([circle(-38, 0, 30, "#bfe9ff", sw=7, extra='fill-opacity="0.5"'), circle(38, 0, 30, "#bfe9ff", sw=7, extra='fill-opacity="0.5"'),
                        path("M-8 -4 Q0 -12 8 -4", sw=7), line(-68, -4, -84, -12, sw=7), line(68, -4, 84, -12, sw=7)])
    drag(L, pic(False), pic(True), (specs(), 190, 80), tp(680, 560), tp(250, 425), via=[(0.5, 0.5)])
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
    search(L, pic, [("Key", key("#ffcf33", 0.5), 90, 60, tp(560, 610), 0.35)])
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



@level
def around6():
    L = Level("Around", 6, "Search", "Egg hunt in the park! Three eggs are hiding. Find them all!", "Haha",
              "the lens visits the egg in the tree, the one by the bench and the one behind the bush")
    kids = g([body("#ff5d8f", 130, 120), g(head(50, SKIN[0], "smile", "#ffb347"), 0, -50)], 450, 600, 0.9)
    basket_ = g(basket(), 560, 690, 0.6)
    pic = card("#cdeeff", "#f4fbff", [g(tree(1.0), 190, 330), g(bench(), 640, 610, 0.7), g(bush(240), 790, 700),
                                      g(bush(180), 330, 720), kids, basket_,
                                      *[g(flower(c, 0.7), x, 760) for x, c in [(110, "#ffd23f"), (470, "#b58cff"), (620, "#ff8a1f")]]],
               "#7ed957", 640)
    search(L, pic, [("EggTree", egg("#ffd23f", "#4d96ff", 0.55), 60, 70, tp(240, 250), 0.35),
                    ("EggBench", egg("#ff9bb0", "#7ed957", 0.55), 60, 70, tp(600, 545), 0.35),
                    ("EggBush", egg("#8fd3ff", "#ff5d8f", 0.55), 60, 70, tp(300, 700), 0.35)])
    return L


@level
def around7():
    L = Level("Around", 7, "Xray", "One of these presents is meowing. Which one?", "Blink",
              "the X-ray glass is slid straight over the green box with the kitten")
    tree_ = [poly([(450, 90), (290, 330), (610, 330)], "#3fae4a"), poly([(450, 200), (250, 480), (650, 480)], "#4cc45a"),
             rect(450, 520, 70, 80, "#8b5a2b", 6), poly(star_pts(450, 90, 40), "#ffd23f")]
    floor = rect(450, 800, 820, 80, "#e8d5b5", 10)
    boxes = [("BoxYellow", "#ffd23f", "#ff5d8f", 200, 660), ("BoxGreen", "#7ed957", "#ff3b5c", 450, 680), ("BoxBlue", "#6fd0ff", "#ffffff", 700, 660)]
    pic = card("#2f4a7a", "#5a78b0", tree_ + [floor])
    sol = card("#2f4a7a", "#5a78b0", tree_ + [floor, g(kitten(s=0.9), 450, 660), g(gift(190, 150, "#ffd23f", "#ff5d8f"), 200, 680),
                                               g(gift(190, 150, "#6fd0ff", "#ffffff"), 700, 680)])
    covers = [(n, gift(190, 150, c, r), 250, 260, tp(x, y)) for n, c, r, x, y in boxes]
    teddy = g([circle(0, 0, 40, "#c98a4b"), circle(-30, -32, 14, "#c98a4b"), circle(30, -32, 14, "#c98a4b"), eyes(14, -6, 5)], s=1)
    book = rect(0, 0, 110, 80, "#ff6b6b", 8) + line(0, -40, 0, 40)
    xray(L, pic, sol, covers, (kitten(s=0.6), 120, 130, tp(450, 690), 0.35),
         decoys=[("Teddy", teddy, 120, 120, tp(200, 680)), ("Book", book, 130, 100, tp(700, 680))])
    return L


@level
def around8():
    L = Level("Around", 8, "Search", "The squirrel hid four acorns for winter, then forgot where!", "Think",
              "the lens visits the four acorns one after another")
    squirrel = g([ellipse(0, 30, 50, 60, "#c97a3b"), path("M40 60 Q140 20 90 -90 Q60 -20 30 0 Z", "#d98b4b"),
                  circle(0, -40, 40, "#c97a3b"), poly([(-30, -70), (-20, -100), (-8, -74)], "#c97a3b"),
                  poly([(30, -70), (20, -100), (8, -74)], "#c97a3b"), eyes(14, -44, 6), mouth("o", -30, 10)], 450, 600)
    leaves = [ellipse(x, y, 26, 12, c, sw=4) for x, y, c in [(150, 760, "#ff8a1f"), (260, 720, "#c0392b"), (380, 780, "#ffd23f"),
                                                             (600, 740, "#ff8a1f"), (720, 780, "#c0392b"), (800, 700, "#ffd23f")]]
    pic = card("#ffe9c7", "#fff8ec", [g(tree(1.1, "#ff8a1f"), 170, 330), g(tree(0.9, "#ffb020"), 740, 360), squirrel,
                                      g(rock(), 560, 720), *leaves], "#c9a46a", 650)
    search(L, pic, [("Acorn1", acorn(0.55), 50, 60, tp(120, 280), 0.3), ("Acorn2", acorn(0.55), 50, 60, tp(790, 300), 0.3),
                    ("Acorn3", acorn(0.55), 50, 60, tp(560, 668), 0.3), ("Acorn4", acorn(0.55), 50, 60, tp(250, 760), 0.3)])
    return L


@level
def around9():
    L = Level("Around", 9, "Xray", "Somebody keeps digging up the lawn. Catch the culprit!", "Smirked",
              "the glass passes the left and middle hills, then finds the mole under the right one")
    hills_at = [(190, 580), (450, 545), (710, 575)]
    fence = [rect(x, 420, 30, 160, "#ffffff", 6, sw=5) for x in range(80, 860, 70)] + [rect(450, 400, 800, 20, "#ffffff", 4, sw=5)]
    gardener = g([body("#3fae4a", 140, 120), g(head(50, SKIN[3], "frown", "#5a3a1a"), 0, -50), ellipse(0, -95, 70, 14, "#ffd23f", sw=5)], 760, 300, 0.9)
    pic = card("#cdeeff", "#f4fbff", fence + [gardener], "#7ed957", 520)
    sol = card("#cdeeff", "#f4fbff", fence + [g(mole(), 710, 535), g(rock(200, 90, "#9c6b3c"), 190, 620),
                                              g(rock(220, 100, "#9c6b3c"), 450, 585), g(rock(200, 90, "#9c6b3c"), 710, 615)],
               "#7ed957", 520)
    covers = [(f"Hill{i}", path("M-120 60 Q-100 -70 0 -75 Q100 -70 120 60 Z", "#9c6b3c"), 260, 160, tp(x, y)) for i, (x, y) in enumerate(hills_at)]
    xray(L, pic, sol, covers, (mole(0.7), 140, 110, tp(710, 575), 0.35),
         decoys=[("Worm", worm(0.8), 100, 70, tp(190, 580)), ("Stone", rock(100, 60), 120, 80, tp(450, 545))],
         path_=[tp(190, 580), tp(450, 545)])
    return L


@level
def around10():
    L = Level("Around", 10, "Search", "Everyone came to the zoo to see the chameleon. Where is it?", "SideSmile",
              "the lens is slid over the green chameleon on the leaves")
    leaves = [ellipse(x, y, 60, 26, c, sw=5, extra=f'transform="rotate({r} {x} {y})"') for x, y, c, r in
              [(250, 300, "#3fae4a", 20), (380, 260, "#4cc45a", -15), (520, 310, "#3fae4a", 35), (640, 250, "#4cc45a", -30),
               (300, 420, "#4cc45a", -20), (450, 400, "#3fae4a", 10), (600, 430, "#4cc45a", 25), (700, 360, "#3fae4a", -10)]]
    branch = path("M120 360 Q450 300 820 380", "none", "#8b5a2b", 22)
    visitors = [g(head(50, SKIN[i], "o" if i % 2 else "frown", ["#5a3a1a", "#2b2340", "#ffb347"][i % 3]), x, 760) for i, x in enumerate([180, 360, 540, 720])]
    sign = g([rect(0, 0, 200, 90, "#ffd23f", 10), path("M-60 0 Q-30 -30 0 0 Q30 30 60 0", "none", "#3fae4a", 10)], 450, 580)
    pic = card("#dff7d8", "#f6fff2", [branch, *leaves, sign, rect(450, 650, 820, 20, "#8b5a2b", 4), *visitors])
    cham = "".join([path("M40 10 Q80 40 60 60 Q40 70 44 50", "none", "#4cc45a", 10), ellipse(0, 0, 55, 28, "#4cc45a", "#2f8a3a", 4),
                    circle(-48, -6, 18, "#4cc45a", "#2f8a3a", 4), circle(-52, -10, 5, INK, None)])
    search(L, pic, [("Chameleon", cham, 150, 110, tp(520, 330), 0.35)])
    return L


@level
def around11():
    L = Level("Around", 11, "Xray", "The pirate buried his gold under a sandcastle. Which one?", "Socool",
              "the glass is slid straight over the small sandcastle in the middle")
    sea = path("M34 300 Q200 280 450 300 Q700 320 866 300 L866 420 L34 420 Z", "#4fc3f7", sw=6)
    pirate = g([body("#2b2340", 130, 120), g(head(48, SKIN[1], "smile", None, bald=False), 0, -48),
                path("M-50 -80 Q0 -130 50 -80 Z", INK), circle(20, -55, 12, INK, None)], 130, 560, 0.9)
    pic = card("#bfe6ff", "#fff3d6", [sea, pirate], "#ffe0a3", 440)
    sol = card("#bfe6ff", "#fff3d6", [sea, pirate, g(chest(0.8, True), 520, 600)], "#ffe0a3", 440)

    def castle(w):
        return "".join([rect(0, 20, w, 120, "#f0c878", 6), *[rect(x, -50, 36, 40, "#f0c878", 4, sw=5) for x in (-w / 2 + 18, 0, w / 2 - 18)],
                        line(0, -70, 0, -130, sw=5), poly([(0, -130), (40, -115), (0, -100)], "#ff3b5c", sw=4)])
    covers = [("CastleBig", castle(220), 260, 300, tp(280, 600)), ("CastleSmall", castle(150), 190, 300, tp(520, 590)),
              ("CastleMid", castle(180), 220, 300, tp(740, 560))]
    crab = g([ellipse(0, 0, 40, 26, "#ff6b6b"), eyes(12, -20, 5), line(-40, 0, -60, -20, sw=6), line(40, 0, 60, -20, sw=6)])
    bottle = g([rect(0, 0, 40, 90, "#7ed957", 10), rect(0, -55, 20, 24, "#7ed957", 4, sw=5)], rot=20)
    xray(L, pic, sol, covers, (chest(0.55), 120, 100, tp(520, 615), 0.35),
         decoys=[("Crab", crab, 140, 80, tp(280, 630)), ("Bottle", bottle, 100, 130, tp(740, 590))])
    return L


@level
def around12():
    L = Level("Around", 12, "Search", "Three owls are watching you tonight. Spot them all!", "Woaw",
              "the lens visits the owl in the tree hollow, the one on the chimney and the one in the bush")
    stars = [poly(star_pts(x, y, 12), "#fff3b0", sw=4) for x, y in [(120, 120), (260, 90), (400, 150), (640, 110), (780, 170), (540, 200)]]
    city = [g(house(200, 190, "#5a5078", "#3d3560", False), 620, 560), g(house(160, 150, "#4a4266", "#3d3560", True), 800, 620)]
    hollow = [g(tree(1.0, "#2f6b3a"), 220, 460), ellipse(240, 430, 34, 44, "#1e1830", sw=5)]
    chimney = rect(560, 420, 40, 80, "#4a4266", 4)
    pic = card("#1e2450", "#3a4a80", [g(moon(60), 760, 140), *stars, *hollow, chimney, *city, g(bush(240, "#2f6b3a"), 430, 740)], "#2f4a3a", 700)
    search(L, pic, [("OwlTree", owl("#6b4a2b", 0.5), 60, 80, tp(240, 435), 0.3),
                    ("OwlChimney", owl("#5a4a6a", 0.45), 60, 70, tp(560, 360), 0.3),
                    ("OwlBush", owl("#3f5a3a", 0.45), 60, 70, tp(470, 720), 0.3)])
    return L

# ---- Cut: slice it -----------------------------------------------------------------------------

def rope_with(thing, length, top=30):
    """A rope hanging down to a thing at (0, 0) whose top is `top` px above its centre; the rope
    runs from y = -(length + top) to y = -top."""
    return [rect(0, -length / 2 - top, 16, length, "#c49a5a", 6, sw=5), thing]


@level
def cut4():
    L = Level("Cut", 4, "Cut", "Sweet tooth alert! Drop the candy into the box.", "Haha",
              "one swipe across the rope")
    pic = card("#ffe7f0", "#fff6fa", [rect(450, 60, 300, 30, "#8b5a2b", 8), g(box(240, 150), 450, 800)])
    # The box has a bottom: the candy lands in it, below the win line at the box's rim.
    cut(L, pic, [("Candy", rope_with(candy(0.9), 330), 220, 520, (0, 1.3), 0)], [[(-1.5, 1.9), (1.5, 1.9)]],
        statics=[("BoxBottom", (0, -4.85), (2.4, 0.2))], win_y=-3.3)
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
    cut(L, pic, items, [[(-2.2, -2.2), (2.2, -2.2)], [(0.2, 1.4), (0.2, -0.5)]], win_y=-4.0)
    # The stool is solid until it is cut, so a cut log alone rests on it.
    stool_obj = next(c for c in L.children if c["name"] == "Items")["children"][1]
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
    k = next(c for c in L.children if c["name"] == "Items")["children"]
    k[0]["components"].append({"type": "BoxCollider2D", "size": [4.4, 0.3]})
    k[1]["components"] += [{"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "BoxCollider2D", "size": [1.3, 1.5]}]
    return L


@level
def cut6():
    L = Level("Cut", 6, "Cut", "Two apples, one swipe. Fill the basket!", "Haha",
              "one slanting swipe across both strings")
    branch = path("M60 110 Q450 60 840 120", "none", "#8b5a2b", 26)
    pic = card("#e8f7e0", "#fbfff6", [branch, ellipse(250, 90, 50, 22, "#4cc45a", sw=5), ellipse(650, 95, 50, 22, "#4cc45a", sw=5),
                                      g(basket(), 450, 790)])
    items = [("AppleLeft", rope_with(apple("#ff3b5c"), 250), 120, 380, (-1.6, 1.1), 0),
             ("AppleRight", rope_with(apple("#ffd23f"), 140), 120, 270, (1.6, 0.5), 0)]
    cut(L, pic, items, [[(-2.6, 2.5), (2.6, 1.1)]], statics=[("BasketBottom", (0, -4.65), (1.8, 0.2))], win_y=-3.5)
    return L


@level
def cut8():
    L = Level("Cut", 8, "Cut", "Three ropes hold the pirates' treasure. Sink it!", "Socool",
              "three swipes: the left rope, the right rope, then the rope above the chest")
    sea = path("M34 640 Q200 610 450 640 Q700 670 866 640 L866 800 Q866 866 800 866 L100 866 Q34 866 34 800 Z", "#4fc3f7", sw=8)
    ship = [path("M80 300 L200 300 L180 360 L100 360 Z", "#a86b35", sw=6), line(140, 300, 140, 200, sw=6)]
    pic = card("#ffe9c7", "#fff8ec", [sea, *ship, rect(450, 50, 160, 30, "#8b5a2b", 8),
                                      rect(60, 300, 40, 200, "#8b5a2b", 8), rect(840, 300, 40, 200, "#8b5a2b", 8)])
    rope_h = rect(0, 0, 300, 16, "#c49a5a", 6, sw=5)
    items = [("RopeLeft", rope_h, 320, 40, (-2.35, 0.8), 0), ("RopeRight", rope_h, 320, 40, (2.35, 0.8), 0),
             ("Chest", rope_with(chest(1.0), 240), 220, 400, (0, 1.0), 0)]
    cut(L, pic, items, [[(-2.3, 1.6), (-2.3, 0.0)], [(2.3, 1.6), (2.3, 0.0)], [(-1.0, 2.7), (1.0, 2.7)]])
    return L


@level
def cut9():
    L = Level("Cut", 9, "Cut", "The butcher hung four sausages. Drop them all in one swipe!", "Angry",
              "one swipe across all four strings, under the rail")
    rail = rect(450, 100, 760, 26, "#a39bb0", 10)
    butcher = g([body("#ffffff", 150, 130), g(head(55, SKIN[1], "smile", "#2b2340"), 0, -55), moustache(-40, 34, INK)], 790, 720, 0.9)
    pic = card("#fff0e6", "#fffaf6", [rail, rect(450, 800, 820, 70, "#c47a45", 10), g(box(200, 120, "#ff6b6b"), 420, 790), butcher])
    sausage = "".join([rect(0, 0, 70, 190, "#c0392b", 35), path("M-10 -60 Q5 -40 -10 -20", "none", "#ff9bb0", 6)])
    # Each string runs from the rail (template y 3.0) down to the top of its sausage.
    items = [(f"Sausage{i}", rope_with(sausage, 60 + 40 * (i % 2), 95), 100, 420,
              (-2.6 + 1.6 * i, 3.0 - (155 + 40 * (i % 2)) / 100), 0) for i in range(4)]
    cut(L, pic, items, [[(-3.6, 2.75), (2.7, 2.75)]])
    return L


@level
def cut10():
    L = Level("Cut", 10, "Cut", "The gift box is stuck across two shelves. Get everything below the line!", "Woaw",
              "the left shelf is cut next to the wall, then the right one; the box falls with them")
    walls = [rect(70, 450, 60, 840, "#d9c3a5", 0, sw=6), rect(830, 450, 60, 840, "#d9c3a5", 0, sw=6)]
    pic = card("#e6f0ff", "#f8fbff", walls + [path("M60 860 L840 860", "none", "#ff3b5c", 8, 'stroke-dasharray="26 18"'),
                                              g(kitten(s=0.7), 450, 760)])
    shelf = "".join([rect(0, 0, 380, 34, "#c47a45", 6), line(-150, 0, 150, 0, "#8b5a2b", 4)])
    items = [("ShelfLeft", shelf, 400, 60, (-2.0, 0.3), 0), ("ShelfRight", shelf, 400, 60, (2.0, 0.3), 0),
             ("Gift", gift(200, 160, "#b58cff", "#ffd23f"), 240, 260, (0, 1.45), 0)]
    cut(L, pic, items, [[(-3.7, 1.0), (-3.7, -0.5)], [(3.7, 1.0), (3.7, -0.5)]], win_y=-4.6)
    kids = next(c for c in L.children if c["name"] == "Items")["children"]
    for shelf_obj in kids[:2]:
        shelf_obj["components"].append({"type": "BoxCollider2D", "size": [3.8, 0.34]})
    kids[2]["components"] += [{"type": "Rigidbody2D", "bodyType": "Dynamic"},
                              {"type": "BoxCollider2D", "size": [2.1, 1.9], "offset": [0, -0.1]}]
    return L


@level
def cut11():
    L = Level("Cut", 11, "Cut", "The treasure chest is on a rickety bridge. Sink it in the river!", "Smirked",
              "one swipe down through the plank beside the chest; both parts tip off the banks")
    banks = [path("M34 420 L260 420 L260 866 L100 866 Q34 866 34 800 Z", "#7ed957", sw=8),
             path("M640 420 L866 420 L866 800 Q866 866 800 866 L640 866 Z", "#7ed957", sw=8)]
    river = rect(450, 780, 380, 170, "#4fc3f7", 10, sw=6)
    pic = card("#cdeeff", "#f4fbff", [river, *banks])
    plank = "".join([rect(0, 0, 460, 40, "#c47a45", 6), *[line(x, -20, x, 20, "#8b5a2b", 5) for x in range(-180, 200, 60)]])
    items = [("Plank", plank, 480, 60, (0, -0.2), 0), ("Chest", chest(0.8), 160, 140, (0, 0.45), 0)]
    cut(L, pic, items, [[(1.0, 0.6), (1.0, -1.0)]],
        statics=[("BankLeft", (-3.25, -2.6), (2.7, 4.6)), ("BankRight", (3.25, -2.6), (2.7, 4.6))])
    items_obj = next(c for c in L.children if c["name"] == "Items")
    items_obj["children"][0]["components"].append({"type": "BoxCollider2D", "size": [4.6, 0.4]})
    items_obj["children"][1]["components"] += [{"type": "Rigidbody2D", "bodyType": "Dynamic"},
                                               {"type": "BoxCollider2D", "size": [1.4, 1.2]}]
    return L


@level
def cut12():
    L = Level("Cut", 12, "Cut", "The watermelon must get below the line. Mind the post!", "Think",
              "one swipe straight down through the rope and the melon; the halves slide off the post")
    pic = card("#fff0f5", "#fffafc", [rect(450, 60, 200, 30, "#8b5a2b", 8), rect(450, 700, 30, 300, "#a39bb0", 6), rect(450, 560, 60, 22, "#a39bb0", 6),
                                      path("M60 860 L840 860", "none", "#ff3b5c", 8, 'stroke-dasharray="26 18"')])
    melon = "".join([circle(0, 0, 110, "#3fae4a"), *[path(f"M{x} -105 Q{x * 1.6} 0 {x} 105", "none", "#2f8a3a", 8) for x in (-50, 0, 50)]])
    items = [("Melon", rope_with(melon, 200), 240, 460, (0, 1.6), 0)]
    cut(L, pic, items, [[(0.0, 4.0), (0.0, -0.8)]], statics=[("Post", (0, -3.0), (0.6, 3.0))], win_y=-4.6)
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
