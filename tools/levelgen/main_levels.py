"""The main sequence's draw levels, easiest first. Each function draws one scene: the unsolved
picture, the solved one and the stroke that solves it (see drawkit for the pixel grid)."""
import math

from drawkit import (INK, Level, Route, circle, cloud, drawn, ellipse, face, flower, grass, ground,
                     group, heart, motion_lines, note, path, polygon, polyline, rect, rotate_pt,
                     sparkle, star5, svg, tear, win_animator, f, along, to_template)

# The first level number of this block in assets/Levels/.
MAIN_FIRST = 9


def ukulele():
    """A ukulele with four pegs and three strings, tilted on a stage."""
    tilt, cx, cy = 28, 450, 430

    def rot(p):
        return rotate_pt(p, tilt, cx, cy)

    bridge_y, nut_y = 662, 150
    strings = [((414, bridge_y), (434, nut_y)), ((438, bridge_y), (446, nut_y)),
               ((462, bridge_y), (454, nut_y)), ((486, bridge_y), (466, nut_y))]

    def instrument(with_fourth):
        parts = [
            rect(422, 130, 56, 260, "#8a5a3c"),
            path("M428 210 L472 210 M428 260 L472 260 M428 305 L472 305 M428 345 L472 345",
                 "none", "#e8d5b0", 5),
            rect(408, 52, 84, 100, "#b9744a", rx=22),
        ]
        for (px, py), wound in (((398, 78), True), ((398, 124), True), ((502, 78), True),
                                ((502, 124), with_fourth)):
            parts.append(rect(px - 16, py - 9, 32, 18, "#ffd84a", rx=8, sw=6))
            if wound:
                parts.append(circle(px + (8 if px < 450 else -8), py, 6, "#ffffff", INK, 4))
        parts += [
            circle(450, 610, 150, "#ffb347"), circle(450, 430, 116, "#ffb347"),
            circle(450, 610, 146, "#ffb347", None), circle(450, 430, 112, "#ffb347", None),
            ellipse(395, 560, 40, 90, "#ffd08a", None, extra='opacity="0.7"'),
            circle(450, 462, 42, INK, INK, 8),
            rect(396, bridge_y - 12, 108, 24, "#8a5a3c", rx=8),
            rect(428, nut_y - 8, 44, 12, "#fff3d6", rx=4, sw=5),
        ]
        for i, (a, b) in enumerate(strings):
            if i < 3 or with_fourth:
                parts.append(path(f"M{a[0]} {a[1]} L{b[0]} {b[1]}", "none", "#ffffff", 5))
        return group(parts, f"rotate({tilt} {cx} {cy})")

    a, b = strings[3]
    top, bottom = rot(b), rot(a)
    route = Route(*along(top, bottom, -0.02)).line(*along(top, bottom, 1.02))
    route.mark_fractions([0.12, 0.5, 0.88])
    scenery = [ground(720, 30, "#e9b98a"),
               path("M34 760 Q450 735 866 760", "none", "#d69a6a", 6),
               ellipse(470, 745, 230, 26, "#d69a6a", None, extra='opacity="0.6"'),
               cloud(110, 150, 0.7, 0.5), cloud(700, 120, 0.6, 0.5)]
    # The snapped string, coiled on the stage.
    coil = path("M600 760 q30 -30 60 0 q-30 25 -50 -5 q10 -30 45 -10 q20 15 60 -5",
                "none", "#ffffff", 6)
    coil_ink = path("M600 760 q30 -30 60 0 q-30 25 -50 -5 q10 -30 45 -10 q20 15 60 -5",
                    "none", INK, 11)
    first = svg("#ffe3f1", "#fff5e6", scenery + [coil_ink, coil, instrument(False)])
    success = svg("#ffe3f1", "#fff5e6", scenery + [
        instrument(True),
        note(160, 330, 1.1, "#9b7bff"), note(720, 260, 1.3, "#ff5f8f"), note(640, 560, 0.9, "#6fb3ff"),
        note(210, 560, 0.8, "#ff9f2e"),
        sparkle(780, 420, 26), sparkle(120, 450, 20), sparkle(300, 170, 22)])
    return Level("The ukulele has four pegs but only three strings. Fix it!", "Socool",
                 "a ukulele's missing fourth string, one straight stroke.", route, first, success)


def envelope():
    """An open envelope with a love letter peeking out."""
    left, right, top, bottom = 180, 720, 360, 690
    tip = (450, 570)
    body = [
        rect(left, top, right - left, bottom - top, "#fff3d6", rx=18),
        path(f"M{left + 8} {bottom - 6} L450 500 L{right - 8} {bottom - 6}", "none", INK, 6),
        path(f"M{left + 8} {top + 8} L{left + 8} {bottom - 8} L450 520 Z", "#ffe6b8", None),
        path(f"M{right - 8} {top + 8} L{right - 8} {bottom - 8} L450 520 Z", "#ffe6b8", None),
        path(f"M{left + 6} {bottom - 6} L450 505 L{right - 6} {bottom - 6}", "none", INK, 7),
        rect(600, 590, 80, 70, "#6fd0ff", rx=6, sw=5), heart(640, 628, 0.45, "#ffffff", 3),
    ]
    scenery = [ground(760, 20, "#c98a5a"), cloud(120, 130, 0.6, 0.6), cloud(690, 110, 0.7, 0.6)]
    letter = [rect(300, 240, 300, 260, "#ffffff", rx=10),
              path("M340 290 L560 290 M340 325 L520 325", "none", "#c9b8e8", 8),
              heart(450, 410, 0.9, "#ff5f8f")]
    flap_open = polygon([(left, top), (450, 110), (right, top)], "#ffc978")
    route = Route(left + 10, top + 8).line(*tip).line(right - 10, top + 8)
    route.mark_fractions([0.1, 0.5, 0.9])
    first = svg("#ffe0ec", "#fff4f8", scenery + [flap_open] + letter + body)
    flap = polygon([(left, top), tip, (right, top)], "#ffd79a")
    success = svg("#ffe0ec", "#fff4f8", scenery + body + [
        flap, circle(tip[0], tip[1] - 18, 40, "#ff5f8f", INK, 7), heart(tip[0], tip[1] - 16, 0.55, "#ffffff", 3),
        heart(150, 280, 0.7), heart(760, 250, 0.9), heart(700, 150, 0.5, "#ff5f8f"),
        motion_lines([(100, 500, 150, 500), (90, 540, 140, 540), (110, 580, 150, 580)], INK, 7),
        sparkle(300, 140, 24), sparkle(820, 420, 20)])
    return Level("This love letter can't be posted open. Seal it!", "Moaz",
                 "the closed flap of an envelope, a V from corner to corner.", route, first, success)


def cat_on_pier(x, y, happy):
    parts = [
        ellipse(x, y + 60, 62, 70, "#ff9f2e"),
        path(f"M{x + 50} {y + 110} Q{x + 110} {y + 120} {x + 100} {y + 60}", "none", INK, 20),
        path(f"M{x + 50} {y + 110} Q{x + 110} {y + 120} {x + 100} {y + 60}", "none", "#ff9f2e", 11),
        polygon([(x - 52, y - 30), (x - 46, y - 92), (x - 10, y - 55)], "#ff9f2e"),
        polygon([(x + 52, y - 30), (x + 46, y - 92), (x + 10, y - 55)], "#ff9f2e"),
        circle(x, y - 20, 62, "#ff9f2e"),
        path(f"M{x - 60} {y - 10} L{x - 90} {y - 18} M{x - 60} {y + 2} L{x - 92} {y + 6} "
             f"M{x + 60} {y - 10} L{x + 90} {y - 18} M{x + 60} {y + 2} L{x + 92} {y + 6}", "none", INK, 4),
        face(x, y - 16, 0.9, "smile" if happy else "flat"),
    ]
    return parts


def fishing():
    """A cat on a pier with a rod and no line; a fish below."""
    tip = (600, 190)
    water = [rect(30, 470, 836, 396, "#6fc3ff", stroke=None),
             path("M30 470 Q80 450 130 470 T230 470 T330 470 T430 470 T530 470 T630 470 T730 470 T866 470",
                  "#6fc3ff", INK, 7),
             path("M120 600 q25 -14 50 0 M640 790 q25 -14 50 0 M300 760 q25 -14 50 0",
                  "none", "#ffffff", 6, 'opacity="0.7"'),
             rect(30, 835, 836, 31, "#4aa8e8", stroke=None)]
    pier = [rect(30, 420, 330, 40, "#b98058"), path("M110 420 L110 460 M190 420 L190 460 M270 420 L270 460",
                                                    "none", INK, 5),
            rect(80, 460, 30, 200, "#8a5a3c"), rect(290, 460, 30, 200, "#8a5a3c")]
    rod = [path(f"M255 395 L{tip[0]} {tip[1]}", "none", INK, 20),
           path(f"M255 395 L{tip[0]} {tip[1]}", "none", "#8a5a3c", 10),
           circle(290, 375, 18, "#c9c9d9", INK, 6)]

    def fish(x, y, s, mood, mouth_open=False):
        body = [path(f"M{x + 70 * s} {y} L{x + 115 * s} {y - 35 * s} L{x + 110 * s} {y + 35 * s} Z",
                     "#ff7aa8", INK, 7),
                ellipse(x, y, 80 * s, 50 * s, "#ff9fc2"),
                path(f"M{x + 15 * s} {y - 45 * s} Q{x + 40 * s} {y - 75 * s} {x + 55 * s} {y - 35 * s}",
                     "#ff7aa8", INK, 6),
                circle(x - 40 * s, y - 10 * s, 9 * s, INK, None),
                circle(x - 42 * s, y - 13 * s, 3 * s, "#ffffff", None)]
        if mouth_open:
            body.append(ellipse(x - 74 * s, y + 10 * s, 10 * s, 12 * s, INK, None))
        elif mood == "bored":
            body.append(path(f"M{x - 70 * s} {y + 14 * s} L{x - 52 * s} {y + 14 * s}", "none", INK, 5))
        return body

    route = Route(tip[0] - 3, tip[1] + 5)
    route.line(612, 420).line(622, 650).quad(624, 725, 585, 725).quad(548, 724, 550, 680)
    route.mark_fractions([0.08, 0.42])
    route.mark_points([(620, 590), (550, 682)])
    first = svg("#bfe9ff", "#eaf8ff", water + pier + cat_on_pier(170, 330, False) + rod +
                [cloud(560, 100, 0.7), cloud(120, 120, 0.5)] + fish(720, 720, 0.9, "bored"))
    line = [path(route_d(route), "none", INK, 5)]
    success = svg("#bfe9ff", "#eaf8ff", water + pier + cat_on_pier(170, 330, True) + rod + line +
                  [cloud(560, 100, 0.7), cloud(120, 120, 0.5)] + fish(660, 690, 0.85, "", True) +
                  [motion_lines([(760, 640, 790, 620), (770, 690, 805, 690), (760, 740, 790, 760)], "#ffffff", 6),
                   heart(110, 230, 0.6), sparkle(400, 150, 24), sparkle(800, 360, 20)])
    return Level("Dinner time! But the fishing rod has no line.", "Haha",
                 "a fishing line from the rod's tip down to a hook by the fish.", route, first, success)


def route_d(route, step=6):
    pts = route.resample(step)
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)




def cat_tail():
    """A sitting cat seen from the front, with no tail."""
    x, y = 380, 400

    def cat(mood):
        return [
            ellipse(x, y + 190, 125, 150, "#b9b2c9"),
            ellipse(x, y + 215, 70, 95, "#ece8f4", None),
            ellipse(x - 60, y + 330, 45, 22, "#b9b2c9"), ellipse(x + 60, y + 330, 45, 22, "#b9b2c9"),
            polygon([(x - 100, y - 10), (x - 95, y - 120), (x - 25, y - 75)], "#b9b2c9"),
            polygon([(x + 100, y - 10), (x + 95, y - 120), (x + 25, y - 75)], "#b9b2c9"),
            polygon([(x - 88, y - 30), (x - 86, y - 95), (x - 45, y - 70)], "#ffb3c8", None),
            polygon([(x + 88, y - 30), (x + 86, y - 95), (x + 45, y - 70)], "#ffb3c8", None),
            circle(x, y, 110, "#b9b2c9"),
            path(f"M{x - 40} {y - 95} L{x - 30} {y - 65} M{x} {y - 105} L{x} {y - 70} M{x + 40} {y - 95} "
                 f"L{x + 30} {y - 65}", "none", "#8f88a6", 8),
            polygon([(x - 10, y + 20), (x + 10, y + 20), (x, y + 32)], "#ff8fb1", INK, 4),
            path(f"M{x - 105} {y + 10} L{x - 160} {y - 5} M{x - 105} {y + 28} L{x - 162} {y + 34} "
                 f"M{x + 105} {y + 10} L{x + 160} {y - 5} M{x + 105} {y + 28} L{x + 162} {y + 34}",
                 "none", INK, 4),
            face(x, y - 5, 1.1, mood, blush=True),
        ]
    route = Route(470, 700).cubic(600, 760, 720, 680, 690, 570).cubic(665, 480, 600, 430, 650, 330) \
        .quad(680, 270, 740, 300)
    route.mark_fractions([0.06, 0.36, 0.66, 0.97])
    scenery = [ground(760, 25, "#9fd8a8"), rect(600, 120, 200, 160, "#ffffff", rx=14),
               path("M700 120 L700 280 M600 200 L800 200", "none", INK, 6),
               rect(598, 118, 204, 164, "none", rx=14), cloud(630, 175, 0.35, 0.9, "#bfe9ff")]
    yarn = [circle(180, 740, 48, "#ff7aa8"),
            path("M145 715 Q180 760 220 720 M140 750 Q185 700 225 755 M160 785 Q170 740 215 700",
                 "none", INK, 4)]
    first = svg("#fff0d9", "#ffe6f0", scenery + yarn + cat("sad"))
    success = svg("#fff0d9", "#ffe6f0", scenery + yarn + [
        drawn(route.resample(8), "#b9b2c9", 34, 12),
        path(route_d(route), "none", "#8f88a6", 8, 'stroke-dasharray="14 26" opacity="0.8"')] +
        cat("wink") + [heart(560, 230, 0.8), sparkle(220, 260, 24), sparkle(800, 520, 20)])
    return Level("This cat looks unfinished. Give it a tail!", "Blink",
                 "a curly cat's tail from its back up into the air.", route, first, success)


def sailboat():
    """A boat with a bare mast; the wind blows in vain."""
    mast_x, mast_top, deck = 430, 170, 575
    boom_end = (680, 560)

    def boat(dx=0):
        return [
            rect(mast_x - 7 + dx, mast_top, 14, deck - mast_top, "#8a5a3c", sw=6),
            polygon([(mast_x + 7 + dx, mast_top + 5), (mast_x + 70 + dx, mast_top + 25),
                     (mast_x + 7 + dx, mast_top + 45)], "#ff5f8f", INK, 5),
            path(f"M{mast_x + dx} 560 L{boom_end[0] + dx} 560", "none", INK, 14),
            path(f"M{mast_x + dx} 560 L{boom_end[0] + dx} 560", "none", "#8a5a3c", 6),
            path(f"M{210 + dx} 575 L{700 + dx} 575 Q{660 + dx} 680 {560 + dx} 680 L{320 + dx} 680 "
                 f"Q{240 + dx} 680 {210 + dx} 575 Z", "#ff9f2e"),
            path(f"M{235 + dx} 615 L{680 + dx} 615", "none", "#ffffff", 10),
            circle(330 + dx, 640, 16, "#bfe9ff", INK, 6), circle(420 + dx, 640, 16, "#bfe9ff", INK, 6),
        ]
    sea = [path("M34 640 Q120 620 200 640 T370 640 T540 640 T710 640 T866 640 L866 800 Q866 866 800 866 "
                "L100 866 Q34 866 34 800 Z", "#6fc3ff"),
           path("M120 740 q25 -14 50 0 M600 780 q25 -14 50 0 M380 800 q25 -14 50 0",
                "none", "#ffffff", 6, 'opacity="0.8"')]

    def wind(puff):
        c = [circle(150, 200, 70, "#ffffff"), circle(110, 250, 45, "#ffffff"),
             circle(150, 200, 66, "#ffffff", None), face(150, 200, 0.8, "open" if puff else "flat")]
        return c + [motion_lines([(240, 180, 320, 170), (250, 225, 340, 225), (240, 270, 310, 280)],
                                 "#9fd8f8", 8)]
    route = Route(mast_x + 10, mast_top + 12).line(boom_end[0] - 5, 552).line(mast_x + 12, 552) \
        .line(mast_x + 12, 330)
    route.mark_points([(mast_x + 12, mast_top + 25), (560, 370), (boom_end[0] - 12, 548), (mast_x + 16, 552)])
    first = svg("#bfe9ff", "#f0fbff", wind(True) + sea + boat() +
                [cloud(640, 110, 0.7)])
    sail = polygon([(mast_x + 8, mast_top + 10), (boom_end[0] - 5, 552), (mast_x + 8, 552)], "#ffffff", INK, 8)
    stripes = path(f"M{mast_x + 8} 430 L{mast_x + 155} 430 M{mast_x + 8} 490 L{mast_x + 200} 490",
                   "none", "#6fb3ff", 12)
    success = svg("#bfe9ff", "#f0fbff", wind(True) + sea + [sail, stripes,
                  polygon([(mast_x + 8, mast_top + 10), (boom_end[0] - 5, 552), (mast_x + 8, 552)], "none", INK, 8)]
                  + boat() + [cloud(640, 110, 0.7),
                              motion_lines([(130, 560, 190, 560), (110, 600, 180, 600)], "#ffffff", 8),
                              sparkle(780, 300, 26), sparkle(700, 200, 18)])
    return Level("The wind is blowing, but the boat won't budge. Help it!", "SideSmile",
                 "a triangular sail from the mast top to the boom and back.", route, first, success)


def fish_art(mood="sad", s=1.0):
    """A small fish facing left, centred in a 200 x 140 picture."""
    x, y = 100, 70
    parts = [path(f"M{x + 50 * s} {y} L{x + 88 * s} {y - 32 * s} L{x + 84 * s} {y + 32 * s} Z", "#ffb347", INK, 7),
             ellipse(x - 5, y, 62 * s, 40 * s, "#ffd84a"),
             path(f"M{x} {y - 38 * s} Q{x + 22 * s} {y - 64 * s} {x + 38 * s} {y - 30 * s}", "#ffb347", INK, 6),
             path(f"M{x + 10} {y - 28} Q{x + 22} {y} {x + 10} {y + 28}", "none", "#ff9f2e", 6),
             circle(x - 34 * s, y - 8 * s, 8 * s, INK, None), circle(x - 36 * s, y - 11 * s, 3 * s, "#ffffff", None)]
    if mood == "sad":
        parts.append(path(f"M{x - 58} {y + 16} Q{x - 48} {y + 8} {x - 40} {y + 16}", "none", INK, 5))
    else:
        parts.append(path(f"M{x - 60} {y + 8} Q{x - 50} {y + 20} {x - 40} {y + 10}", "none", INK, 5))
    return parts


def fish_slide():
    """A fish stranded on a rock; the sea is past the sand."""
    rock = [path("M34 330 Q80 300 150 310 Q240 300 300 340 Q330 420 320 520 L340 700 L34 700 Z", "#a89fb8"),
            path("M90 420 Q120 410 140 440 M220 560 Q250 540 270 570", "none", "#8a82a0", 7)]
    sand = [ground(700, 10, "#ffe08a")]
    sea = [path("M540 620 Q620 600 700 620 T866 615 L866 800 Q866 866 800 866 L600 866 Q560 760 540 620 Z",
                "#6fc3ff"),
           path("M640 700 q25 -14 50 0 M740 780 q25 -14 50 0", "none", "#ffffff", 6, 'opacity="0.8"')]
    sun = [circle(740, 150, 70, "#ffd84a"),
           path("M740 50 L740 70 M740 230 L740 250 M640 150 L660 150 M820 150 L840 150 M670 80 L684 94 "
                "M796 206 L810 220 M810 80 L796 94 M684 206 L670 220", "none", "#ffb020", 10)]
    shells = [path("M420 760 q20 -30 40 0 Z", "#ffb3c8", INK, 5), path("M180 790 q16 -24 32 0 Z", "#ffffff", INK, 5)]
    fish_first = group(fish_art("sad"), "translate(120 215)")
    route = Route(225, 295).cubic(330, 290, 360, 480, 440, 560).cubic(500, 620, 600, 610, 700, 660)
    route.mark_fractions([0.04, 0.35, 0.66, 0.97])
    sweat = [tear(110, 250, 1.1), tear(95, 300, 0.9)]
    first = svg("#ffe9b8", "#fff7e6", [cloud(300, 120, 0.6)] + sun + rock + sand + sea + shells + [fish_first] + sweat)
    slide = [drawn(route.resample(8), "#ff7aa8", 34, 12),
             path(route_d(route), "none", "#ffffff", 8, 'stroke-dasharray="2 30" opacity="0.9"')]
    splash = [path("M690 620 q-20 -40 -10 -70 M715 615 q0 -50 15 -70 M740 625 q20 -35 35 -50", "none", "#ffffff", 8),
              circle(665, 540, 9, "#ffffff", INK, 4), circle(770, 560, 8, "#ffffff", INK, 4)]
    success = svg("#ffe9b8", "#fff7e6", [cloud(300, 120, 0.6)] + sun + rock + sand + sea + shells + slide + splash +
                  [sparkle(450, 250, 24), sparkle(560, 380, 18)])
    fish_png = ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="140" viewBox="0 0 200 140">\n' +
                group(fish_art("happy"), "translate(200 0) scale(-1 1)") + "\n</svg>\n")
    # The fish rides the slide nose first, dives under the waves and bobs up.
    ride = [(t + 0.05, p, a) for t, p, a in route.timed(1.0)]
    keys = [(0, (220, 285))] + [(t, p) for t, p, _ in ride] + [(1.3, (760, 745)), (1.6, (745, 705))]
    spin = [(0, 0)] + [(t, a) for t, _, a in ride] + [(1.3, -35), (1.6, 0)]

    def animate(art):
        return win_animator(art, f"{art}/fish.svg", keys, 1.6, spin=spin)
    return Level("Help the fish get back into the water!", "Tym",
                 "a slide from the rock down over the sand into the sea.", route, first, success,
                 animate=animate, extra_art={"fish.svg": fish_png})


def nest(cx, y):
    """A straw bowl whose rim is at y; drawn in front of what sits in it."""
    return [path(f"M{cx - 220} {y} Q{cx - 200} {y + 120} {cx} {y + 125} Q{cx + 200} {y + 120} {cx + 220} {y} "
                 f"Q{cx} {y + 45} {cx - 220} {y} Z", "#c98a4a"),
            path(f"M{cx - 190} {y + 40} Q{cx - 60} {y + 90} {cx + 60} {y + 70} M{cx - 120} {y + 95} "
                 f"Q{cx + 40} {y + 115} {cx + 180} {y + 45} M{cx - 200} {y + 15} Q{cx - 20} {y + 60} {cx + 190} {y + 20}",
                 "none", "#8a5a3c", 6)]


def egg():
    """An egg in a nest that wobbles: somebody inside wants out."""
    cx, cy, rx, ry = 450, 450, 165, 215
    zig = [(cx - rx - 4, 470), (cx - 110, 420), (cx - 55, 505), (cx, 420), (cx + 55, 505), (cx + 110, 420),
           (cx + rx + 4, 470)]
    route = Route(*zig[0])
    for p in zig[1:]:
        route.line(*p)
    route.mark_points(zig[1:-1])
    spots = [ellipse(cx - 70, cy - 120, 22, 16, "#ffc9a0", None), ellipse(cx + 60, cy - 60, 26, 18, "#ffc9a0", None),
             ellipse(cx - 40, cy + 110, 20, 14, "#ffc9a0", None), ellipse(cx + 90, cy + 120, 16, 12, "#ffc9a0", None)]
    wobble = motion_lines([(240, 300, 215, 280), (225, 350, 195, 345), (660, 300, 685, 280), (675, 350, 705, 345)],
                          INK, 7)
    bg = [ground(720, 20, "#a5dc86"), cloud(110, 140, 0.6), cloud(690, 120, 0.7)]
    first = svg("#d8f1ff", "#f4fbff", bg +
                [ellipse(cx, cy, rx, ry, "#fff6e6")] + spots + nest(cx, 600) + [wobble,
                path(f"M{cx + 120} {cy - 150} L{cx + 100} {cy - 130} L{cx + 118} {cy - 112}", "none", INK, 5)])
    shell_bottom = path("M" + " L".join(f"{x} {y}" for x, y in zig) +
                        f" Q{cx + rx} {cy + 200} {cx} {cy + ry} Q{cx - rx} {cy + 200} {zig[0][0]} {zig[0][1]} Z",
                        "#fff6e6")
    chick = [circle(cx, 360, 120, "#ffd84a"), face(cx, 350, 1.2, "smile"),
             polygon([(cx - 22, 385), (cx + 22, 385), (cx, 412)], "#ff9f2e", INK, 5),
             path(f"M{cx - 150} 420 Q{cx - 175} 370 {cx - 130} 350 M{cx + 150} 420 Q{cx + 175} 370 {cx + 130} 350",
                  "none", INK, 8)]
    cap = group([path(f"M{cx - 110} 0 L{cx - 60} -45 L{cx - 5} 0 L{cx + 55} -45 L{cx + 110} 0 "
                      f"Q{cx + 100} -120 {cx} -130 Q{cx - 100} -120 {cx - 110} 0 Z", "#fff6e6")],
                f"translate(0 260) rotate(-14 {cx} 0)")
    success = svg("#d8f1ff", "#f4fbff", bg + chick + [cap, shell_bottom] + spots[2:] + nest(cx, 600) +
                  [polygon([(240, 650), (270, 630), (280, 660)], "#fff6e6", INK, 5),
                   polygon([(650, 660), (680, 640), (672, 675)], "#fff6e6", INK, 5),
                   heart(700, 220, 0.7), sparkle(200, 230, 26), sparkle(760, 420, 20)])
    return Level("Knock knock! Somebody wants to come out.", "Woaw",
                 "a zigzag crack across the egg, so the chick can hatch.", route, first, success)


def lamp_room(lit):
    wall = "#fff1cf" if lit else "#5b5288"
    floor = "#e0a86e" if lit else "#7a5a6e"
    out = [rect(34, 34, 832, 660, wall, stroke=None, extra='opacity="0.0"'),
           ground(720, 0, floor),
           rect(720, 520, 70, 90, "#ffffff", rx=12, sw=6),
           circle(742, 552, 7, INK, None), circle(768, 552, 7, INK, None),
           path("M745 585 Q755 592 765 585", "none", INK, 4)]
    # Armchair with a reading bear.
    out += [rect(330, 440, 280, 160, "#ff7aa8", rx=40),
            rect(355, 330, 230, 160, "#ff7aa8", rx=40),
            circle(470, 380, 56, "#c98a5a"), circle(425, 335, 20, "#c98a5a"), circle(515, 335, 20, "#c98a5a"),
            ellipse(470, 400, 22, 16, "#e8c39e", None),
            face(470, 378, 0.7, "smile" if lit else "sad", blush=lit),
            rect(410, 430, 120, 80, "#6fb3ff", rx=8, sw=6), path("M470 430 L470 510", "none", INK, 6),
            rect(310, 470, 60, 130, "#ff5f8f", rx=24), rect(570, 470, 60, 130, "#ff5f8f", rx=24),
            rect(350, 600, 22, 100, "#8a5a3c", rx=6, sw=6), rect(568, 600, 22, 100, "#8a5a3c", rx=6, sw=6)]
    # Floor lamp.
    out += [ellipse(150, 705, 60, 16, "#ffd84a"), rect(143, 300, 14, 400, "#c9c9d9", sw=6),
            path("M80 310 L220 310 L190 200 L110 200 Z", "#ffd84a")]
    if lit:
        out.insert(1, path("M85 310 L10 700 L300 700 L215 310 Z", "#fff4a8", None, extra='opacity="0.7"'))
        out += [sparkle(150, 140, 24), sparkle(650, 250, 20), heart(560, 290, 0.6)]
    else:
        out += [rect(560, 90, 240, 170, "#2f2858", rx=12), circle(720, 160, 36, "#fff6c0", None),
                circle(736, 148, 34, "#2f2858", None), star5(610, 130, 14, "#fff6c0", 3), star5(650, 215, 10, "#fff6c0", 3),
                path("M680 90 L680 260", "none", INK, 8), rect(560, 90, 240, 170, "none", rx=12)]
    return out


def lamp():
    """A dark room: the reader's lamp is unplugged, the socket across the room."""
    plug = (245, 700)
    route = Route(*plug).line(420, 712).line(640, 712).quad(745, 712, 750, 640).line(752, 590)
    route.mark_fractions([0.05, 0.3, 0.58, 0.83, 0.99])
    cord_stub = path("M175 700 Q200 716 230 704", "none", INK, 8)
    plug_art = [rect(228, 688, 34, 24, "#ffffff", rx=6, sw=6), path("M262 694 L276 694 M262 706 L276 706", "none", INK, 5)]
    first = svg("#4a4272", "#6b5f98", lamp_room(False) + [cord_stub] + plug_art)
    cord = [path("M175 700 Q200 716 230 704", "none", INK, 8), path(route_d(route), "none", INK, 8)]
    success = svg("#fff4d8", "#ffe2b8", lamp_room(True) + cord + plug_art)
    return Level("It's too dark to read. Plug in the lamp!", "Like",
                 "a lamp cord along the floor under the armchair to the wall socket.", route, first, success)


def lightning():
    """A grumbling storm cloud over a giant light bulb on a pole."""
    def storm(face_mood):
        return [circle(300, 190, 85, "#9a94b0"), circle(400, 150, 105, "#9a94b0"), circle(510, 185, 85, "#9a94b0"),
                rect(230, 190, 350, 90, "#9a94b0", rx=45),
                circle(300, 190, 81, "#9a94b0", None), circle(400, 150, 101, "#9a94b0", None),
                circle(510, 185, 81, "#9a94b0", None), rect(234, 194, 342, 82, "#9a94b0", stroke=None, rx=41),
                face(405, 200, 1.1, face_mood, blush=False)]
    drops = path("M250 330 l-10 25 M330 350 l-10 25 M460 340 l-10 25 M560 320 l-10 25", "none", "#6fb3ff", 8)
    lift = "translate(20 200)"
    pole = [group([rect(628, 460, 24, 80, "#8f88a6", sw=6), rect(600, 420, 80, 50, "#c9c9d9", rx=8, sw=6),
                   path("M605 438 L675 438 M605 452 L675 452", "none", INK, 4)], lift)]

    def bulb(on):
        parts = [path("M600 420 Q560 360 580 310 Q600 250 640 250 Q680 250 700 310 Q720 360 680 420 Z",
                      "#fff4a0" if on else "#e8e6f0"),
                 path("M625 410 L630 350 L640 370 L650 350 L655 410", "none", "#b9a24a" if on else "#a8a2bc", 5)]
        if on:
            parts = [circle(640, 330, 120, "#fff4a0", None, extra='opacity="0.55"')] + parts + [
                motion_lines([(520, 330, 490, 325), (535, 250, 510, 228), (760, 330, 790, 325), (745, 250, 770, 228)],
                             "#ffb020", 8)]
        return [group(parts, lift)]
    zig = [(380, 282), (510, 295), (435, 365), (595, 352), (522, 442), (658, 452)]
    route = Route(*zig[0])
    for p in zig[1:]:
        route.line(*p)
    route.mark_points(zig[1:])
    bg = [ground(720, 20, "#8fc97a"), grass(150, 720), grass(330, 725), grass(780, 720)]
    first = svg("#8d88ad", "#c9c5dc", bg + storm("flat") + [drops] + pole + bulb(False))
    bolt = [path("M" + " L".join(f"{x} {y}" for x, y in zig), "none", INK, 34),
            path("M" + " L".join(f"{x} {y}" for x, y in zig), "none", "#ffd84a", 22)]
    success = svg("#8d88ad", "#c9c5dc", bg + storm("open") + [drops] + pole + bulb(True) + bolt +
                  [sparkle(560, 580, 22), sparkle(740, 470, 26)])
    return Level("This storm cloud is all rumble and no flash. Help it out!", "Angry",
                 "a zigzag lightning bolt from the cloud to the big bulb.", route, first, success)


FUR = "#ffe4cc"


def bunny():
    """A round bunny head with no ears; carrots grow nearby."""
    hx, hy = 440, 520

    def head(mood):
        return [ellipse(hx, hy + 215, 130, 80, FUR), ellipse(hx - 70, hy + 285, 45, 22, FUR),
                ellipse(hx + 70, hy + 285, 45, 22, FUR), circle(hx + 140, hy + 240, 30, "#ffffff"),
                circle(hx, hy, 150, FUR), ellipse(hx, hy + 55, 70, 50, "#fff8f0", None),
                ellipse(hx - 75, hy + 40, 26, 16, "#ffb3c8", None), ellipse(hx + 75, hy + 40, 26, 16, "#ffb3c8", None),
                face(hx, hy, 1.3, mood, blush=False),
                polygon([(hx - 12, hy + 2), (hx + 12, hy + 2), (hx, hy + 16)], "#ff8fb1", INK, 4),
                rect(hx - 16, hy + 38, 32, 26, "#ffffff", rx=4, sw=5), path(f"M{hx} {hy + 38} L{hx} {hy + 64}", "none", INK, 4)]
    carrots = []
    for x, y in ((700, 690), (790, 700)):
        carrots += [path(f"M{x} {y} L{x - 22} {y - 10} Q{x - 30} {y - 50} {x - 10} {y - 50} Z", "#5fb04a", INK, 5),
                    path(f"M{x} {y} L{x + 16} {y - 46} Q{x + 30} {y - 40} {x + 20} {y - 4} Z", "#5fb04a", INK, 5),
                    ellipse(x, y + 14, 24, 16, "#ff9f2e")]
    route = Route(372, 395).cubic(330, 300, 280, 130, 340, 115).cubic(400, 100, 430, 250, 440, 372) \
        .cubic(450, 250, 480, 100, 540, 115).cubic(600, 130, 550, 300, 508, 395)
    route.mark_points([(333, 262), (340, 115), (440, 372), (540, 115), (550, 262)])
    bg = [ground(730, 20, "#a5dc86"), cloud(110, 140, 0.6), cloud(690, 130, 0.7), grass(120, 740), grass(230, 750)]
    first = svg("#e6f4ff", "#fdf6ff", bg + carrots + head("flat") +
                [path("M640 600 q-20 -20 0 -40 M665 610 q-35 -35 0 -70 M690 620 q-50 -50 0 -100", "none", INK, 5)])
    ears = [drawn(route.resample(8), FUR, 40, 12),
            path("M350 300 Q330 170 345 150 M530 150 Q545 170 530 300", "none", "#ffb3c8", 14)]
    success = svg("#e6f4ff", "#fdf6ff", bg + carrots + ears + head("smile") +
                  [heart(690, 560, 0.7), heart(760, 480, 0.5), sparkle(180, 330, 24), sparkle(700, 250, 22),
                   motion_lines([(250, 150, 280, 170), (630, 150, 600, 170)], INK, 6)])
    return Level("This bunny can't hear the carrots calling. Give it ears!", "SideSmile",
                 "two long bunny ears in one stroke: up, down, up, down.", route, first, success)


def house(lit_window=True, cat="worried"):
    x0, x1, top, base = 215, 685, 430, 710
    parts = [rect(x0, top, x1 - x0, base - top, "#ffe0a8"),
             rect(400, 560, 100, 150, "#b9744a", rx=12), circle(480, 640, 7, INK, None),
             rect(250, 480, 110, 95, "#bfe9ff", rx=10), path("M305 480 L305 575 M250 527 L360 527", "none", INK, 6),
             rect(540, 480, 110, 95, "#bfe9ff", rx=10)]
    cx, cy = 595, 540
    parts += [polygon([(cx - 32, cy - 10), (cx - 26, cy - 42), (cx - 8, cy - 24)], "#ff9f2e", INK, 5),
              polygon([(cx + 32, cy - 10), (cx + 26, cy - 42), (cx + 8, cy - 24)], "#ff9f2e", INK, 5),
              circle(cx, cy, 34, "#ff9f2e", INK, 6), face(cx, cy + 2, 0.5, "sad" if cat == "worried" else "smile"),
              rect(540, 480, 110, 95, "none", rx=10), path("M540 575 L650 575", "none", INK, 8)]
    return parts


def roof():
    """A house without a roof and a rain cloud on the way."""
    pts = [(190, 432), (450, 202), (560, 299), (560, 222), (660, 222), (660, 387), (712, 434)]
    route = Route(*pts[0])
    for p in pts[1:]:
        route.line(*p)
    route.mark_points([(205, 419), pts[1], pts[3], pts[4], (700, 423)])
    rain_cloud = [circle(140, 140, 55, "#8f88a6"), circle(210, 115, 70, "#8f88a6"), circle(280, 140, 52, "#8f88a6"),
                  rect(100, 140, 220, 52, "#8f88a6", rx=26), circle(140, 140, 51, "#8f88a6", None),
                  circle(210, 115, 66, "#8f88a6", None), circle(280, 140, 48, "#8f88a6", None),
                  rect(104, 144, 212, 44, "#8f88a6", stroke=None, rx=22), face(210, 150, 0.8, "flat", blush=False)]
    drops = "M130 230 l-8 22 M180 250 l-8 22 M235 230 l-8 22 M285 255 l-8 22"
    bg = [ground(720, 15, "#a5dc86"), grass(120, 735), grass(780, 730), grass(720, 745)]
    first = svg("#dceeff", "#f5f9ff", bg + rain_cloud + [path(drops, "none", "#6fb3ff", 8),
                motion_lines([(350, 120, 400, 120), (345, 160, 390, 160)], "#8f88a6", 7)] + house())
    roof_fill = polygon(pts, "#ff6f6f", INK, 10)
    tiles = path("M300 335 L600 335 M240 385 L660 385 M380 280 L520 280", "none", "#e0504f", 10)
    chimney = [rect(560, 222, 100, 30, "#8a5a3c", stroke=None), path("M560 222 L660 222", "none", INK, 10)]
    smoke = [circle(620, 180, 22, "#ffffff", INK, 5), circle(650, 140, 28, "#ffffff", INK, 5),
             circle(700, 105, 32, "#ffffff", INK, 5)]
    rain = path("M120 300 l-8 22 M200 330 l-8 22 M300 250 l-8 22 M380 300 l-8 22 M470 260 l-8 22 "
                "M560 350 l-8 22 M760 330 l-8 22 M790 420 l-8 22 M130 420 l-8 22", "none", "#6fb3ff", 8)
    success = svg("#cfe3ff", "#eef5ff", bg + rain_cloud + [rain] + house(cat="happy") +
                  [roof_fill, tiles, polygon(pts, "none", INK, 10)] + chimney + smoke +
                  [sparkle(790, 250, 22), heart(140, 560, 0.6)])
    return Level("Rain is on the way and this house has no roof!", "Think",
                 "a roof with its chimney, in one stroke from eave to eave.", route, first, success)


def ninja_art(x, y, s=1.0, scroll=False):
    parts = [rect(x - 28 * s, y - 50 * s, 56 * s, 62 * s, INK, "#4a4272", 6, rx=18 * s),
             circle(x, y - 80 * s, 36 * s, INK, "#4a4272", 6),
             rect(x - 28 * s, y - 92 * s, 56 * s, 20 * s, "#ffd6b0", None, rx=8 * s),
             circle(x - 11 * s, y - 82 * s, 5 * s, INK, None), circle(x + 11 * s, y - 82 * s, 5 * s, INK, None),
             path(f"M{x + 30 * s} {y - 92 * s} q30 -5 40 15 M{x + 30 * s} {y - 84 * s} q28 5 34 25", "none", "#ff5f6f", 7 * s),
             rect(x - 30 * s, y - 30 * s, 60 * s, 10 * s, "#ff5f6f", None),
             rect(x - 26 * s, y + 8 * s, 18 * s, 34 * s, INK, None, rx=6), rect(x + 8 * s, y + 8 * s, 18 * s, 34 * s, INK, None, rx=6)]
    if scroll:
        parts += [rect(x + 20 * s, y - 70 * s, 60 * s, 26 * s, "#fff3d6", INK, 5, rx=10)]
    return parts


def ninja():
    """A vault crossed by laser beams; the ninja must weave past them to the scroll."""
    floor = 712
    beams = [(250, floor, 390), (430, 34 + 20, 540), (610, floor, 370)]
    lasers = []
    for x, y0, y1 in beams:
        lasers += [path(f"M{x} {y0} L{x} {y1}", "none", "#ff3b4f", 18, 'opacity="0.35"'),
                   path(f"M{x} {y0} L{x} {y1}", "none", "#ff3b4f", 6)]
        box_y = y0 - 14 if y0 > y1 else y0 - 6
        lasers.append(rect(x - 26, box_y, 52, 20, "#8f88a6", rx=6, sw=6))
        lasers.append(circle(x, y1, 9, "#ff3b4f", INK, 4))
    room = [ground(floor, 0, "#5b5288"),
            path("M120 150 L220 150 M650 130 L780 130", "none", "#6b5f98", 12)]
    pedestal = [rect(720, 600, 110, 112, "#c9c5dc", rx=10), rect(700, 580, 150, 30, "#e8e6f0", rx=8)]
    scroll = [rect(730, 530, 90, 40, "#fff3d6", rx=14), path("M745 550 L805 550", "none", "#c9a27a", 6),
              circle(730, 550, 20, "#c9a27a"), circle(820, 550, 20, "#c9a27a")]
    route = Route(150, 640).cubic(170, 420, 240, 300, 300, 330).cubic(360, 360, 360, 640, 430, 640) \
        .cubic(500, 640, 520, 320, 610, 310).cubic(690, 300, 700, 450, 760, 520)
    route.mark_points([(250, 322), (380, 520), (460, 636), (610, 310), (720, 410)])
    first = svg("#3a3268", "#5b5288", room + pedestal + scroll + lasers + ninja_art(130, 700, 1.0) +
                [path("M180 560 q10 -20 20 0", "none", "#ffffff", 5)])
    trail = path(route_d(route), "none", "#ffffff", 6, 'stroke-dasharray="3 20" opacity="0.8"')
    success = svg("#3a3268", "#5b5288", room + pedestal + lasers + [trail] + ninja_art(775, 575, 0.9, True) +
                  [sparkle(660, 470, 22, "#fff6c0"), sparkle(820, 420, 20, "#fff6c0"), heart(700, 380, 0.5)])
    return Level("Sneak past the lasers and grab the secret scroll!", "Smirked",
                 "the ninja's way over, under and over the laser beams to the scroll.", route, first, success)


def coaster_car():
    """A roller coaster car facing right with two riders, centred in 150 x 110."""
    return [circle(48, 30, 18, "#ffd6b0", INK, 5), circle(98, 28, 18, "#c98a5a", INK, 5),
            path("M30 22 Q48 0 66 22 Z", "#7a4a2b", INK, 4), path("M82 22 Q98 2 114 20 Z", "#ffd84a", INK, 4),
            path("M10 40 L140 40 L130 90 L22 90 Z", "#ff5f6f", INK, 7), path("M18 58 L134 58", "none", "#ffffff", 8),
            circle(40, 96, 12, INK, None), circle(112, 96, 12, INK, None)]


def coaster():
    """A roller coaster with the loop missing between the drop and the station."""
    loop_c, loop_r = (450, 470), 140
    route = Route(110, 250).cubic(230, 250, 260, 610, 450, 610) \
        .arc(loop_c[0], loop_c[1], loop_r, -360, hints=[-90, -180, -270]) \
        .cubic(560, 610, 660, 600, 790, 560)
    route.mark_fractions([0.12, 0.95])
    start_pad = [rect(34, 260, 130, 30, "#9b7bff", rx=6), rect(60, 290, 20, 422, "#c9c5dc", sw=6),
                 rect(120, 290, 20, 422, "#c9c5dc", sw=6)]
    station = [rect(720, 560, 146, 152, "#ffe0a8"), polygon([(700, 565), (793, 480), (866, 530), (866, 565)], "#ff8fb1"),
               path("M793 480 L793 420", "none", INK, 6), polygon([(797, 420), (840, 435), (797, 450)], "#ffd84a", INK, 5)]
    stubs = [path("M110 258 L160 258", "none", INK, 24), path("M110 258 L160 258", "none", "#ff9f2e", 12)]
    crowd = [circle(200, 690, 20, "#ffd6b0", INK, 5), circle(250, 700, 20, "#c98a5a", INK, 5), circle(600, 690, 20, "#ffd6b0", INK, 5)]
    crowd += [face(200, 692, 0.25, "open", False), face(250, 702, 0.25, "open", False), face(600, 692, 0.25, "open", False)]
    bg = [ground(712, 10, "#8fd86a"), cloud(300, 110, 0.7), cloud(640, 150, 0.5)]
    car_first = group(coaster_car(), "translate(30 180)")
    first = svg("#d8f1ff", "#fff3f8", bg + start_pad + station + stubs + crowd + [car_first,
                path("M400 300 q10 -20 20 0 M450 280 q10 -20 20 0", "none", INK, 5)])
    pts = route.resample(6)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    posts = path(" ".join(f"M{x} {y} L{x} 712" for x, y in ((250, 450), (330, 600), (560, 606), (680, 596))), "none", "#c9c5dc", 14)
    track = [posts, path(d, "none", INK, 30), path(d, "none", "#ff9f2e", 18), path(d, "none", "#ffffff", 4, 'stroke-dasharray="10 14"')]
    success = svg("#d8f1ff", "#fff3f8", bg + start_pad + station + track + crowd +
                  [sparkle(450, 470, 26), sparkle(620, 250, 22), heart(770, 380, 0.6)])
    ride = route.timed(1.6)
    keys = [(0, (95, 215))] + [(t + 0.05, p) for t, p, _ in ride]
    spin = [(0, 0)] + [(t + 0.05, a) for t, _, a in ride]

    def animate(art):
        return win_animator(art, f"{art}/car.svg", keys, 1.65, spin=spin)
    return Level("The roller coaster is missing its best part!", "Haha",
                 "the track's loop-the-loop between the big drop and the station.", route, first, success,
                 animate=animate, extra_art={"car.svg": small_svg(150, 110, coaster_car())})


def small_svg(w, h, items):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n' +
            "\n".join(items) + "\n</svg>\n")


def locomotive():
    """A little engine facing right, centred in 160 x 120."""
    return [rect(20, 40, 90, 50, "#ff5f6f", rx=10, sw=6), rect(90, 20, 50, 70, "#6fb3ff", rx=10, sw=6),
            rect(100, 32, 30, 22, "#bfe9ff", rx=5, sw=4), rect(40, 18, 18, 26, INK, stroke=None),
            circle(45, 96, 16, INK, None), circle(110, 96, 16, INK, None),
            circle(45, 96, 6, "#ffffff", None), circle(110, 96, 6, "#ffffff", None),
            polygon([(138, 90), (156, 104), (138, 104)], "#ffd84a", INK, 4)]


def rails(route):
    pts = route.resample(6)
    out = []
    for i in range(0, len(pts) - 1, 5):
        a, b = pts[i], pts[min(i + 1, len(pts) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n * 26, dx / n * 26
        out.append(f"M{f(a[0] - nx)} {f(a[1] - ny)} L{f(a[0] + nx)} {f(a[1] + ny)}")
    d = route_d(route)
    return [path(" ".join(out), "none", "#8a5a3c", 12), path(d, "none", INK, 30), path(d, "none", "#c9c9d9", 16),
            path(d, "none", INK, 4)]


def train():
    """Hills, a lake and a tunnel; the station waits on the far side."""
    hills = [path("M34 450 L34 290 Q110 170 200 220 Q290 180 350 330 Q370 410 340 450 Z", "#8fc97a"),
             path("M95 450 L95 360 Q140 300 185 360 L185 450 Z", INK)]
    lake = [ellipse(565, 435, 115, 62, "#6fc3ff"), path("M500 430 q25 -14 50 0 M580 455 q25 -14 50 0", "none", "#ffffff", 6),
            ellipse(610, 405, 26, 10, "#ffffff", None, extra='opacity="0.6"')]
    station = [rect(640, 640, 220, 70, "#d9d4e8"), rect(670, 540, 160, 100, "#ff9f6f"),
               polygon([(650, 545), (750, 470), (850, 545)], "#ff5f6f"), circle(750, 515, 18, "#ffffff", INK, 5),
               path("M750 515 L750 503 M750 515 L760 520", "none", INK, 4), rect(700, 580, 40, 60, "#b9744a", sw=6)]
    people = [circle(800, 605, 16, "#ffd6b0", INK, 5), rect(788, 620, 24, 30, "#6fb3ff", rx=8, sw=5),
              circle(855, 600, 14, "#ffd6b0", INK, 5), rect(845, 613, 20, 30, "#9b7bff", rx=8, sw=5)]
    route = Route(140, 440).cubic(150, 560, 240, 600, 330, 560).cubic(420, 520, 380, 320, 520, 290) \
        .cubic(660, 260, 760, 330, 740, 420).cubic(725, 520, 560, 665, 690, 665)
    route.mark_fractions([0.05, 0.24, 0.45, 0.66, 0.83, 0.98])
    bg = [ground(700, 10, "#a5dc86"), cloud(380, 110, 0.7), cloud(690, 90, 0.55), grass(420, 720), grass(560, 790)]
    trees = [circle(250, 640, 40, "#5fb04a"), rect(243, 672, 14, 30, "#8a5a3c", sw=5),
             circle(470, 200, 34, "#5fb04a"), rect(464, 228, 12, 24, "#8a5a3c", sw=5)]
    puffs = [rect(108, 400, 64, 50, "#ff5f6f", rx=10, sw=6), circle(140, 422, 13, "#ffd84a", INK, 5),
             circle(200, 150, 20, "#ffffff", INK, 5), circle(235, 115, 26, "#ffffff", INK, 5)]
    waiting = [path("M770 440 q10 -20 20 0", "none", INK, 5), tear(828, 570, 0.7)]
    first = svg("#d8f1ff", "#f5fbff", bg + trees + lake + hills + station + people + puffs + waiting)
    success = svg("#d8f1ff", "#f5fbff", bg + trees + lake + rails(route) + hills + station + people +
                  [sparkle(800, 420, 22), sparkle(300, 200, 20), heart(850, 560, 0.5)])
    engine = small_svg(160, 120, locomotive())
    ride = route.timed(1.4)
    keys = [(t + 0.1, p) for t, p, _ in ride]
    spin = [(t + 0.1, a) for t, _, a in ride]
    keys = [(0, ride[0][1])] + keys
    spin = [(0, ride[0][2])] + spin

    def animate(art):
        return win_animator(art, f"{art}/engine.svg", keys, 1.6, order=5, spin=spin)
    return Level("The train is late, and nobody built the tracks!", "Socool",
                 "railway tracks from the tunnel round the lake to the station.", route, first, success,
                 animate=animate, extra_art={"engine.svg": engine})


def bee_art(x, y, s=1.0, mood="smile"):
    return [ellipse(x - 10 * s, y - 38 * s, 22 * s, 30 * s, "#ffffff", INK, 5, 'opacity="0.9"'),
            ellipse(x + 14 * s, y - 40 * s, 20 * s, 28 * s, "#ffffff", INK, 5, 'opacity="0.9"'),
            ellipse(x, y, 42 * s, 30 * s, "#ffd84a"),
            path(f"M{x - 8 * s} {y - 28 * s} L{x - 8 * s} {y + 28 * s} M{x + 14 * s} {y - 26 * s} L{x + 14 * s} {y + 26 * s}",
                 "none", INK, 9 * s),
            polygon([(x + 40 * s, y - 4 * s), (x + 58 * s, y), (x + 40 * s, y + 6 * s)], INK, INK, 3),
            circle(x - 28 * s, y - 4 * s, 6 * s, INK, None),
            path(f"M{x - 36 * s} {y - 28 * s} Q{x - 40 * s} {y - 50 * s} {x - 54 * s} {y - 52 * s}", "none", INK, 4)]


def bee():
    """Six flowers over a meadow; the bee wants them all before going home."""
    spots = [(200, 540), (300, 330), (420, 600), (540, 380), (650, 610), (730, 380)]
    colours = ["#ff8fb1", "#9b7bff", "#ff9f2e", "#6fb3ff", "#ff5f6f", "#ff8fb1"]
    stems = []
    for (x, y), c in zip(spots, colours):
        stems += [path(f"M{x} {y + 20} Q{x + 10} {(y + 730) / 2} {x} 730", "none", "#5fb04a", 10),
                  ellipse(x + 22, (y + 730) / 2 + 20, 20, 10, "#8fd86a", INK, 4)]
    blooms = lambda: [flower(x, y, 1.2, c) for (x, y), c in zip(spots, colours)]
    hive = [rect(760, 120, 14, 60, "#8a5a3c", sw=5),
            ellipse(767, 230, 60, 70, "#ffc93c"), path("M712 205 L822 205 M710 240 L824 240 M720 275 L814 275", "none", INK, 6),
            circle(767, 262, 14, INK, None), path("M650 120 L866 120", "none", "#8a5a3c", 16)]
    route = Route(110, 250).through(spots).quad(780, 330, 767, 262)
    route.marks = []
    route.mark_points(spots)
    bg = [ground(730, 10, "#a5dc86"), cloud(160, 110, 0.6), cloud(420, 150, 0.5)]
    first = svg("#e3f5ff", "#fbfff0", bg + hive + stems + blooms() + bee_art(110, 250, 1.0))
    trail = path(route_d(route), "none", INK, 6, 'stroke-dasharray="3 20" opacity="0.8"')
    success = svg("#e3f5ff", "#fbfff0", bg + hive + stems + blooms() + [trail] + bee_art(720, 300, 0.9) +
                  [heart(820, 330, 0.6), sparkle(300, 200, 22), sparkle(560, 250, 20), sparkle(130, 420, 20)])
    return Level("The bee wants to visit every flower in one trip!", "Like",
                 "the bee's flight through all six flowers.", route, first, success)


def pig_art(lift=0, happy=False):
    y = 540 - lift
    return [rect(300, y + 40, 34, 80, "#ff9fb8", rx=12, sw=6), rect(370, y + 50, 34, 75, "#ff9fb8", rx=12, sw=6),
            rect(500, y + 50, 34, 75, "#ff9fb8", rx=12, sw=6), rect(565, y + 40, 34, 80, "#ff9fb8", rx=12, sw=6),
            path(f"M640 {y - 20} q40 -10 30 25 q-10 25 -30 5", "none", INK, 7),
            ellipse(450, y, 200, 120, "#ffb3c8"),
            circle(285, y - 50, 95, "#ffb3c8"),
            polygon([(240, y - 130), (230, y - 185), (285, y - 145)], "#ff9fb8", INK, 6),
            polygon([(325, y - 140), (345, y - 190), (360, y - 125)], "#ff9fb8", INK, 6),
            ellipse(215, y - 35, 36, 28, "#ff9fb8"), circle(205, y - 35, 6, INK, None), circle(227, y - 35, 6, INK, None),
            face(295, y - 80, 0.8, "smile" if happy else "flat")]


def pig():
    """A pig on the ground; the birds can fly, why can't it?"""
    route = Route(420, 440).cubic(430, 330, 520, 200, 640, 150).cubic(650, 230, 640, 260, 610, 290) \
        .quad(650, 330, 580, 380).quad(600, 440, 470, 445)
    route.mark_points([(480, 280), (640, 150), (610, 290), (580, 380), (470, 445)])
    birds = path("M120 160 q15 -15 30 0 q15 -15 30 0 M220 110 q12 -12 24 0 q12 -12 24 0", "none", INK, 5)
    bg = [ground(720, 15, "#a5dc86"), cloud(560, 110, 0.6), grass(140, 740), grass(760, 740)]
    first = svg("#dff2ff", "#fff4fa", bg + [birds, ellipse(450, 712, 190, 18, "#7fbf6a", None)] + pig_art())
    lift = 90
    wing_up = [group([path(poly_or(route), "#ffffff", INK, 10),
                      path("M470 420 Q560 300 600 250 M500 430 Q560 360 590 330", "none", "#d8e8ff", 8)],
                     f"translate(0 {-lift})")]
    success = svg("#dff2ff", "#fff4fa", bg + [birds, ellipse(450, 712, 140, 14, "#7fbf6a", None)] + pig_art(lift, True) +
                  wing_up + [motion_lines([(700, 420, 770, 420), (700, 470, 790, 470), (710, 520, 770, 520)], "#ffffff", 9),
                             sparkle(780, 250, 24), heart(160, 330, 0.7)])
    return Level("When pigs fly... Make it happen!", "Woaw",
                 "a feathered wing on the pig's back, from the shoulder to the tip and back.", route, first, success)


def poly_or(route):
    """The route closed into a filled outline."""
    return route_d(route) + " Z"


def stairs():
    """A door high on a cliff; a kid with a present at the bottom."""
    corners = [(205, 712), (205, 577), (338, 577), (338, 443), (471, 443), (471, 310), (640, 310)]
    route = Route(*corners[0])
    for p in corners[1:]:
        route.line(*p)
    route.mark_points(corners[1:-1] + [(600, 310)], within=4)
    cliff = [path("M640 310 L866 310 L866 800 Q866 866 800 866 L640 866 Z", "#c9a27a"),
             path("M680 400 Q720 390 740 420 M700 560 Q750 540 780 580", "none", "#a8825c", 7),
             rect(720, 170, 100, 140, "#b9744a", rx=14), circle(800, 245, 8, INK, None),
             rect(736, 186, 68, 40, "#ffd84a", rx=6, sw=5), grass(690, 312), grass(840, 312)]

    def kid(x, y, happy):
        return [rect(x - 24, y - 60, 48, 60, "#6fb3ff", rx=14, sw=6), circle(x, y - 90, 34, "#ffd6b0", INK, 6),
                path(f"M{x - 34} {y - 100} Q{x} {y - 145} {x + 34} {y - 100} Z", "#7a4a2b", INK, 6),
                face(x, y - 86, 0.45, "smile" if happy else "sad", blush=False),
                rect(x + 16, y - 50, 40, 36, "#ff5f8f", rx=4, sw=5), path(f"M{x + 36} {y - 50} L{x + 36} {y - 14}", "none", "#ffd84a", 6)]
    bg = [ground(712, 0, "#a5dc86"), cloud(150, 130, 0.6), cloud(460, 100, 0.5)]
    first = svg("#dff2ff", "#fff7ec", bg + cliff + kid(120, 712, False) + [path("M150 560 q10 -20 20 0", "none", INK, 5)])
    steps = polygon(corners + [(640, 712)], "#e0c29a", INK, 10)
    edges = path("M205 577 L205 712 M338 443 L338 712 M471 310 L471 712", "none", "#c9a27a", 8)
    success = svg("#dff2ff", "#fff7ec", bg + cliff + [steps, edges, polygon(corners + [(640, 712)], "none", INK, 10)] +
                  kid(680, 310, True) + [heart(600, 200, 0.6), sparkle(340, 280, 24), sparkle(120, 560, 20)])
    return Level("The door is way up there. Build some stairs!", "Think",
                 "three steps from the grass up to the cliff's door.", route, first, success)


def treasure_map():
    """A parchment map: ship, palm, bridge, skull rock and the X."""
    island = path("M110 300 Q160 160 330 180 Q480 120 620 200 Q790 220 800 380 Q840 520 760 640 Q700 790 520 770 "
                  "Q360 800 250 720 Q110 640 130 500 Q80 400 110 300 Z", "#ffe6a8", INK, 8)
    sea_marks = path("M60 120 q20 -12 40 0 M780 120 q20 -12 40 0 M70 800 q20 -12 40 0 M820 780 q20 -12 40 0",
                     "none", "#6fb3ff", 6)
    ship = [path("M70 215 L170 215 Q160 250 120 250 L90 250 Q75 245 70 215 Z", "#b9744a", INK, 6),
            path("M120 215 L120 140", "none", INK, 6), polygon([(124, 145), (165, 195), (124, 195)], "#ffffff", INK, 5)]
    palm = [path("M300 360 Q310 320 300 280", "none", "#8a5a3c", 14), path("M300 360 Q310 320 300 280", "none", INK, 4),
            path("M300 280 Q260 250 230 280 M300 280 Q340 245 372 275 M300 280 Q290 240 260 230 M300 280 Q320 240 350 232",
                 "none", "#5fb04a", 12)]
    river = path("M470 150 Q430 300 520 420 Q600 520 560 640 Q540 720 600 780", "none", "#6fb3ff", 30)
    bridge = [rect(470, 400, 110, 36, "#b9744a", rx=6, sw=6), path("M495 400 L495 436 M525 400 L525 436 M555 400 L555 436",
                                                                   "none", INK, 4)]
    skull = [path("M300 640 Q300 560 370 560 Q440 560 440 640 Z", "#c9c5dc", INK, 7),
             circle(350, 610, 14, INK, None), circle(392, 610, 14, INK, None), rect(355, 630, 32, 14, "#c9c5dc", stroke=None)]
    mountains = [polygon([(620, 330), (670, 250), (720, 330)], "#c9a27a", INK, 6),
                 polygon([(680, 330), (730, 270), (780, 330)], "#c9a27a", INK, 6)]
    x_mark = path("M660 610 L720 670 M720 610 L660 670", "none", "#ff3b4f", 16)
    compass = [circle(790, 130, 40, "#fff6e0", INK, 5), polygon([(790, 90), (800, 130), (790, 170), (780, 130)], "#ff5f6f", INK, 4)]
    stops = [(195, 295), (300, 372), (372, 668), (525, 418), (700, 362), (690, 640)]
    route = Route(130, 250).through(stops, hint=False)
    route.mark_points(stops)
    grid = path("M34 300 L866 300 M34 600 L866 600 M300 34 L300 866 M600 34 L600 866", "none", "#e8cf98", 3)
    common = [grid, sea_marks, island, river] + bridge + mountains + palm + skull + ship + compass
    first = svg("#f6e3b4", "#efd49a", common + [x_mark])
    trail = path(route_d(route), "none", "#ff3b4f", 8, 'stroke-dasharray="16 14"')
    chest = [rect(640, 600, 100, 70, "#b9744a", rx=10), path("M640 620 L740 620", "none", INK, 6),
             path("M640 600 Q690 540 740 600 Z", "#8a5a3c"), circle(690, 630, 9, "#ffd84a", INK, 4),
             circle(660, 575, 14, "#ffd84a", INK, 4), circle(690, 565, 14, "#ffd84a", INK, 4), circle(718, 578, 14, "#ffd84a", INK, 4)]
    success = svg("#f6e3b4", "#efd49a", common + [trail] + chest +
                  [sparkle(770, 540, 26), sparkle(610, 520, 18), sparkle(780, 690, 18)])
    return Level("X marks the spot. Follow the map to the treasure!", "Smirked",
                 "the route from the ship past the palm, the mountains, the bridge and the skull rock to the X.",
                 route, first, success)


def wish_star():
    """Five twinkles in the night sky; a kid on a hill makes a wish."""
    cx, cy, R = 450, 330, 235
    tips = [(cx + R * math.cos(math.radians(-90 + 72 * i)), cy + R * math.sin(math.radians(-90 + 72 * i)))
            for i in range(5)]
    order = [0, 2, 4, 1, 3, 0]
    route = Route(*tips[0])
    for i in order[1:]:
        route.line(*tips[i])
    inner = []
    for a, b in zip(order, order[1:]):
        for t in (0.382, 0.618):
            q = along(tips[a], tips[b], t)
            if all(math.hypot(q[0] - u[0], q[1] - u[1]) > 20 for u in inner):
                inner.append(q)
    route.mark_points(tips + inner, within=5)
    sky_stars = [star5(x, y, r, "#fff6c0", 3) for x, y, r in ((90, 110, 10), (800, 90, 12), (120, 470, 9), (820, 450, 10),
                                                              (300, 620, 7), (620, 80, 7))]
    hill = [path("M34 720 Q300 600 600 700 Q760 760 866 720 L866 800 Q866 866 800 866 L100 866 Q34 866 34 800 Z", "#4a6fa5")]

    def kid(happy):
        return [rect(226, 600, 44, 60, "#ff9f2e", rx=14, sw=6), circle(248, 570, 30, "#ffd6b0", INK, 6),
                path("M218 560 Q248 520 278 560 Z", "#7a4a2b", INK, 6), face(250, 574, 0.4, "smile" if happy else "flat", False),
                path("M268 615 L300 585" if happy else "M268 620 L290 640", "none", INK, 8)]
    twinkles = [sparkle(x, y, 26, "#fff6c0") for x, y in tips]
    first = svg("#1f1a45", "#3f3480", sky_stars + hill + kid(False) + twinkles)
    star = [polygon([tips[i] for i in order], "#ffd84a", INK, 12),
            polygon([tips[i] for i in order], "none", "#ffd84a", 4)]
    fill = star5(cx, cy, R, "#ffd84a", 12, inner=0.382)
    success = svg("#1f1a45", "#3f3480", sky_stars + hill + kid(True) + [fill] + star[:0] +
                  [face(cx, cy + 20, 1.2, "wink"), sparkle(160, 250, 22, "#fff6c0"), sparkle(760, 300, 22, "#fff6c0"),
                   motion_lines([(600, 560, 660, 600), (640, 520, 720, 560)], "#fff6c0", 7)])
    return Level("Make a wish! Draw the star without lifting your finger.", "Blink",
                 "a five-pointed star in one stroke, tip to tip.", route, first, success)


def maze():
    """A hedge maze seen from above: the puppy at the gate, its bone in the far corner."""
    n, x0, y0, c = 5, 125, 145, 130
    # The way through, cell by cell (column, row), and a few dead ends.
    way = [(0, 0), (0, 1), (1, 1), (1, 0), (2, 0), (3, 0), (3, 1), (2, 1), (2, 2), (1, 2), (0, 2), (0, 3), (0, 4),
           (1, 4), (1, 3), (2, 3), (3, 3), (3, 2), (4, 2), (4, 3), (4, 4)]
    dead = [((4, 0), (4, 1)), ((3, 0), (4, 0)), ((2, 4), (3, 4)), ((1, 4), (2, 4))]
    open_edges = {frozenset(e) for e in zip(way, way[1:])} | {frozenset(e) for e in dead}
    walls = []
    for col in range(n):
        for row in range(n):
            x, y = x0 + col * c, y0 + row * c
            if col + 1 < n and frozenset(((col, row), (col + 1, row))) not in open_edges:
                walls.append(f"M{x + c} {y} L{x + c} {y + c}")
            if row + 1 < n and frozenset(((col, row), (col, row + 1))) not in open_edges:
                walls.append(f"M{x} {y + c} L{x + c} {y + c}")
    border = (f"M{x0 + c} {y0} L{x0 + n * c} {y0} L{x0 + n * c} {y0 + (n - 1) * c} M{x0 + n * c} {y0 + n * c} "
              f"L{x0} {y0 + n * c} L{x0} {y0}")
    hedge = [path(border + " " + " ".join(walls), "none", INK, 44), path(border + " " + " ".join(walls), "none", "#5fb04a", 30),
             path(border + " " + " ".join(walls), "none", "#7fcf5f", 10)]
    centre = lambda cell: (x0 + cell[0] * c + c / 2, y0 + cell[1] * c + c / 2)
    route = Route(x0 + c / 2, y0 - 40)
    turns = [way[0]] + [way[i] for i in range(1, len(way) - 1)
                        if (way[i][0] - way[i - 1][0], way[i][1] - way[i - 1][1]) !=
                        (way[i + 1][0] - way[i][0], way[i + 1][1] - way[i][1])] + [way[-1]]
    for cell in turns:
        route.line(*centre(cell))
    route.line(x0 + n * c + 40, centre(way[-1])[1])
    route.mark_points([centre(t) for t in turns[1:]])
    puppy = [ellipse(190, 92, 44, 32, "#e8c39e"), ellipse(155, 78, 14, 26, "#8a5a3c"), ellipse(225, 78, 14, 26, "#8a5a3c"),
             face(190, 92, 0.45, "smile", blush=False), ellipse(190, 104, 9, 6, INK, None)]
    bone = [path("M800 780 L840 780", "none", INK, 30), path("M800 780 L840 780", "none", "#ffffff", 18),
            circle(795, 770, 13, "#ffffff", INK, 5), circle(795, 792, 13, "#ffffff", INK, 5),
            circle(845, 770, 13, "#ffffff", INK, 5), circle(845, 792, 13, "#ffffff", INK, 5)]
    bone = [group(bone, "translate(-20 -20)")]
    bg = [rect(x0, y0, n * c, n * c, "#e9d7a8", stroke=None)]
    flowers_ = [flower(x, y, 0.6, col) for x, y, col in ((80, 400, "#ff8fb1"), (80, 700, "#9b7bff"), (820, 300, "#ff9f2e"))]
    first = svg("#bfe6a0", "#9fd67f", bg + hedge + flowers_ + puppy + bone)
    trail = path(route_d(route), "none", "#ff8fb1", 10, 'stroke-dasharray="4 24"')
    happy_puppy = [group([ellipse(0, 0, 44, 32, "#e8c39e"), ellipse(-35, -14, 14, 26, "#8a5a3c"),
                          ellipse(35, -14, 14, 26, "#8a5a3c"), face(0, 0, 0.45, "wink", blush=False)],
                         "translate(770 770)")]
    success = svg("#bfe6a0", "#9fd67f", bg + hedge + flowers_ + [trail] + happy_puppy +
                  [heart(830, 700, 0.6), sparkle(160, 90, 22), sparkle(700, 90, 20)])
    return Level("The puppy smells its bone. Lead it through the hedge maze!", "Tym",
                 "the one way through the hedge maze from the gate to the bone.", route, first, success, min_gap=0.9)


def levels():
    """The block in play order: from one straight line to a maze."""
    return [ukulele(), envelope(), fishing(), cat_tail(), sailboat(), fish_slide(), egg(), lamp(), lightning(),
            bunny(), roof(), ninja(), train(), bee(), coaster(), pig(), stairs(), treasure_map(),
            wish_star(), maze()]
