"""The Circle chapter's draw levels: round things, each answered by a circle, an arc or a spiral.
They continue the chapter after its first three levels, easiest first."""
import math

from drawkit import (INK, Level, Route, circle, cloud, drawn, ellipse, face, flower, grass, ground,
                     group, heart, motion_lines, path, polygon, rect, sparkle, star5, svg, tear,
                     win_animator)
from main_levels import route_d, small_svg

# The chapter's first level number written here (levels 1-3 come from another author).
CIRCLE_FIRST = 4


def on_circle(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def ring_route(cx, cy, r, start, sweep, hints, ry=None, tilt=0.0):
    """A route along a circle (or ellipse) from angle `start` through `sweep` degrees, with hint
    points at the given angles from the start."""
    ry = r if ry is None else ry
    a = math.radians(start)
    x, y = cx + r * math.cos(a), cy + ry * math.sin(a)
    if tilt:
        from drawkit import rotate_pt
        x, y = rotate_pt((x, y), tilt, cx, cy)
    return Route(x, y).arc(cx, cy, r, sweep, ry=ry, tilt=tilt, hints=hints)


def meeting_points(c1, c2):
    """Where two circles (x, y, r) cross: the upper point first."""
    (x1, y1, r1), (x2, y2, r2) = c1, c2
    d = math.hypot(x2 - x1, y2 - y1)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    mx, my = x1 + a * (x2 - x1) / d, y1 + a * (y2 - y1) / d
    p = (mx + h * (y2 - y1) / d, my - h * (x2 - x1) / d)
    q = (mx - h * (y2 - y1) / d, my + h * (x2 - x1) / d)
    return (p, q) if p[1] < q[1] else (q, p)


def cake(cherry_face):
    tiers = [rect(230, 520, 440, 180, "#ffb3c8", rx=30), rect(290, 390, 320, 140, "#fff0f5", rx=26),
             path("M230 560 Q285 610 340 560 Q395 610 450 560 Q505 610 560 560 Q615 610 670 560", "none", "#ffffff", 16),
             path("M290 430 Q343 470 396 430 Q449 470 502 430 Q555 470 610 430", "none", "#ff8fb1", 14),
             path("M300 390 Q450 350 600 390 Q600 405 590 410 L310 410 Q300 405 300 390 Z", "#ffffff"),
             ellipse(450, 712, 280, 22, "#c9c5dc"),
             circle(300, 630, 10, "#ffd84a", INK, 4), circle(380, 650, 10, "#6fb3ff", INK, 4), circle(520, 640, 10, "#9b7bff", INK, 4),
             circle(610, 625, 10, "#ffd84a", INK, 4)]
    tiers.insert(5, ellipse(450, 712, 280, 22, "#c9c5dc"))
    return tiers[:5] + tiers[6:]


def cherry():
    """A cake whose cherry has been eaten: only the stem is left."""
    cx, cy, r = 450, 312, 68
    route = ring_route(cx, cy, r, -60, 375, [15, 105, 195, 285])
    bg = [ground(712, 10, "#f2d0a0"), cloud(120, 140, 0.6, 0.7), cloud(700, 110, 0.6, 0.7)]
    stem = path("M455 248 Q470 196 520 166", "none", INK, 16), path("M455 248 Q470 196 520 166", "none", "#5fb04a", 8)
    leaf = path("M505 176 Q540 136 575 156 Q545 191 505 176 Z", "#8fd86a", INK, 5)
    crumbs = [circle(170, 690, 8, "#c9303a", INK, 3), circle(200, 700, 5, "#c9303a", INK, 3)]
    spoon = [path("M690 640 L800 560", "none", INK, 22), path("M690 640 L800 560", "none", "#c9c9d9", 12),
             ellipse(675, 652, 30, 20, "#c9c9d9", INK, 6, 'transform="rotate(-36 675 652)"')]
    first = svg("#ffe9f1", "#fff7e9", bg + cake(False) + list(stem) + [leaf] + crumbs + spoon +
                [face(450, 600, 1.0, "sad")])
    fruit = [circle(cx, cy, r, "#e8333f", INK, 10), ellipse(cx - 28, cy - 28, 18, 12, "#ffffff", None, 'opacity="0.7"')]
    success = svg("#ffe9f1", "#fff7e9", bg + cake(True) + list(stem) + [leaf] + fruit + spoon +
                  [face(450, 600, 1.0, "smile"), sparkle(250, 250, 26), sparkle(680, 300, 22), heart(720, 420, 0.6)])
    return Level("Somebody ate the cherry and left the stem. Put it back!", "Tym",
                 "a round cherry under the stem on top of the cake.", route, first, success)


def donut():
    """A glazed donut without a hole."""
    cx, cy, r = 450, 440, 78
    route = ring_route(cx, cy, r, -90, 380, [10, 82, 154, 226, 298])
    plate = [ellipse(450, 520, 340, 190, "#ffffff"), ellipse(450, 520, 290, 150, "#f1eefa", None)]
    dough = [ellipse(450, 450, 270, 190, "#e9a860"),
             path("M200 430 Q190 300 450 290 Q710 300 700 430 Q690 520 620 500 Q560 560 480 520 Q400 570 330 520 "
                  "Q250 560 210 500 Q190 470 200 430 Z", "#ff8fc0")]
    sprinkles = path("M280 380 l18 -8 M350 330 l14 12 M560 340 l-16 10 M620 400 l16 8 M300 470 l18 4 "
                     "M610 470 l-14 12 M420 320 l16 -6 M500 330 l8 14", "none", "#ffffff", 9)
    sprinkles2 = path("M330 420 l14 -10 M580 420 l-12 -12 M380 490 l16 6 M530 500 l-14 -8", "none", "#ffd84a", 9)
    bg = [ground(760, 10, "#b9744a"), cloud(120, 130, 0.5, 0.7), cloud(690, 110, 0.6, 0.7)]
    first = svg("#fff0d9", "#ffe6f2", bg + plate + dough + [sprinkles, sprinkles2, face(450, 440, 0.9, "flat")])
    hole = [circle(cx, cy, r, "#e9a860", INK, 10), circle(cx, cy + 12, r - 12, "#f1eefa", None),
            circle(cx, cy, r, "none", INK, 10)]
    success = svg("#fff0d9", "#ffe6f2", bg + plate + dough + [sprinkles, sprinkles2] + hole +
                  [group([face(0, 0, 0.6, "wink")], "translate(600 420)"), sparkle(160, 300, 26), sparkle(760, 330, 22),
                   heart(740, 560, 0.6)])
    return Level("A donut with no hole is just a bun. Fix it!", "Haha",
                 "the donut's hole, a circle in the middle of the glaze.", route, first, success)


def ring_box():
    """An open ring box with an empty slot; the couple waits."""
    cx, cy, r = 450, 348, 92
    route = ring_route(cx, cy, r, -90, 380, [12, 84, 156, 228, 300])
    box = [path("M240 300 L660 300 L640 120 Q450 80 260 120 Z", "#9b3b6b"),
           path("M268 285 L632 285 L618 140 Q450 110 282 140 Z", "#ffeaf3", None),
           rect(220, 420, 460, 200, "#9b3b6b", rx=26), rect(250, 400, 400, 60, "#c85a8f", rx=20),
           ellipse(450, 430, 40, 18, INK, None, 'opacity="0.6"')]
    table = [ground(640, 0, "#e0a86e"), ellipse(450, 628, 270, 18, "#c98a5a", None)]
    hearts = [heart(140, 200, 0.8), heart(770, 160, 0.6, "#ff5f8f")]
    bg = [cloud(100, 520, 0.5, 0.5), cloud(720, 520, 0.5, 0.5)]
    first = svg("#ffe3ef", "#fff4f8", table + bg + box + hearts + [path("M450 500 q-20 -30 0 -50 q20 20 0 50", "none", "none", 0),
                face(450, 530, 0.9, "sad")])
    ring = [circle(cx, cy + 40, r, "none", INK, 34), circle(cx, cy + 40, r, "none", "#ffd84a", 22),
            polygon([(cx - 42, cy - 62), (cx + 42, cy - 62), (cx + 60, cy - 90), (cx + 25, cy - 120), (cx - 25, cy - 120),
                     (cx - 60, cy - 90)], "#bfe9ff", INK, 8),
            path(f"M{cx - 60} {cy - 90} L{cx + 60} {cy - 90} M{cx} {cy - 62} L{cx - 25} {cy - 120} M{cx} {cy - 62} L{cx + 25} {cy - 120}",
                 "none", INK, 4)]
    ring = [group(ring, "translate(0 -40)")]
    success = svg("#ffe3ef", "#fff4f8", table + bg + box + ring + hearts +
                  [face(450, 530, 0.9, "smile"), heart(300, 180, 0.5), heart(620, 200, 0.7, "#ff5f8f"),
                   sparkle(590, 240, 24, "#ffffff"), sparkle(180, 380, 22)])
    return Level("She said yes! But the ring box is empty...", "Moaz",
                 "a ring in the box's slot, one full circle.", route, first, success)


def rainbow():
    """After the rain: two clouds, wet grass and a bare sky between them."""
    cx, cy, r = 450, 640, 300
    route = Route(cx - r, cy).arc(cx, cy, r, 180, hints=[12, 58, 90, 122, 168])
    bg = [ground(700, 20, "#8fd86a"), grass(120, 720), grass(420, 730), grass(760, 720), flower(650, 740, 0.7)]
    puddles = [ellipse(300, 780, 80, 16, "#bfe9ff"), ellipse(620, 800, 60, 12, "#bfe9ff")]

    def clouds(mood):
        return [cloud(55, 600, 1.1, 1.0), cloud(620, 600, 1.1, 1.0),
                face(115, 600, 0.6, mood, False), face(680, 600, 0.6, mood, False)]
    sun = [circle(760, 160, 60, "#ffd84a"), path("M760 70 L760 85 M760 235 L760 250 M670 160 L685 160 M835 160 L850 160",
                                                  "none", "#ffb020", 9)]
    first = svg("#cfe8ff", "#f4fbff", bg + puddles + sun + clouds("flat") +
                [path("M220 300 l-6 18 M300 250 l-6 18 M580 280 l-6 18", "none", "#6fb3ff", 7)])
    colours = ["#ff5f6f", "#ff9f2e", "#ffd84a", "#8fd86a", "#6fb3ff", "#9b7bff"]
    bands = []
    for i, c in enumerate(colours):
        rr = r + 50 - i * 20
        bands.append(path(f"M{cx - rr} {cy} A{rr} {rr} 0 0 1 {cx + rr} {cy}", "none", c, 22))
    bands = [path(f"M{cx - r - 62} {cy} A{r + 62} {r + 62} 0 0 1 {cx + r + 62} {cy}", "none", INK, 8),
             path(f"M{cx - r + 62} {cy} A{r - 62} {r - 62} 0 0 1 {cx + r - 62} {cy}", "none", INK, 8)] + bands
    success = svg("#cfe8ff", "#f4fbff", bg + puddles + sun + bands + clouds("smile") +
                  [sparkle(450, 230, 24), sparkle(250, 200, 18), sparkle(660, 230, 18)])
    return Level("The rain has stopped. Something's missing in the sky...", "Like",
                 "a rainbow arching from one cloud to the other.", route, first, success)


SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digits(x, y, text, colour, w=28, h=50):
    """A clock's figures in seven segments, from the top-left corner (x, y)."""
    seg = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 0.5)), "c": ((1, 0.5), (1, 1)), "d": ((0, 1), (1, 1)),
           "e": ((0, 0.5), (0, 1)), "f": ((0, 0), (0, 0.5)), "g": ((0, 0.5), (1, 0.5))}
    d = []
    for ch in text:
        if ch == ":":
            d.append(f"M{x + 4} {y + h * 0.3:.0f} L{x + 4} {y + h * 0.32:.0f} M{x + 4} {y + h * 0.7:.0f} L{x + 4} {y + h * 0.72:.0f}")
            x += 22
            continue
        for sname in SEGMENTS[ch]:
            (ax, ay), (bx, by) = seg[sname]
            d.append(f"M{x + ax * w:.0f} {y + ay * h:.0f} L{x + bx * w:.0f} {y + by * h:.0f}")
        x += w + 18
    return path(" ".join(d), "none", colour, 7)


def ball_art(spin=0):
    return [circle(60, 60, 52, "#ff9f2e"), path("M8 60 L112 60 M60 8 L60 112", "none", INK, 5),
            path("M25 22 Q50 60 25 98 M95 22 Q70 60 95 98", "none", INK, 5)]


def basketball():
    """A kid with the ball, a hoop across the court, three seconds on the clock."""
    start, apex, rim = (250, 440), (470, 130), (690, 345)
    route = Route(*start).quad(470, -80, 690, 330).line(690, 400)
    route.mark_fractions([0.1, 0.3, 0.5, 0.72, 0.9])
    court = [ground(700, 0, "#e9b98a"), path("M34 760 L866 760", "none", "#ffffff", 8), ellipse(450, 790, 160, 40, "none", "#ffffff", 8)]
    hoop = [rect(760, 170, 24, 530, "#8f88a6", sw=6), rect(720, 190, 110, 140, "#ffffff", rx=8),
            rect(745, 250, 60, 50, "none", stroke="#ff5f6f", sw=6),
            path("M650 345 L672 420 L708 420 L730 345", "none", "#ffffff", 6), path("M660 360 L720 400 M720 360 L660 400", "none", "#ffffff", 5),
            ellipse(690, 345, 46, 12, "none", "#ff5f6f", 10)]
    board = [rect(70, 75, 190, 90, INK, rx=12), digits(95, 95, "0:03", "#ff5f6f")]

    def kid(arms_up, with_ball):
        parts = [rect(180, 520, 70, 110, "#6fb3ff", rx=20), rect(185, 620, 24, 80, "#2b2340", None, rx=8),
                 rect(222, 620, 24, 80, "#2b2340", None, rx=8), circle(215, 480, 42, "#c98a5a", INK, 7),
                 face(215, 484, 0.5, "smile" if arms_up else "flat", False)]
        parts.append(path("M245 540 L275 470" if arms_up else "M245 545 L265 500", "none", INK, 12))
        if with_ball:
            parts += [group(ball_art(), "translate(205 380)")]
        return parts
    first = svg("#ffe9d6", "#fff6ec", court + hoop + board + kid(False, True))
    success = svg("#ffe9d6", "#fff6ec", court + hoop + board + kid(True, False) +
                  [path(route_d(route), "none", "#ff9f2e", 6, 'stroke-dasharray="4 20"'), sparkle(600, 250, 24),
                   sparkle(820, 120, 20), heart(330, 420, 0.6)])
    ride = route.timed(1.0)
    keys = [(0, (265, 440))] + [(t + 0.05, p) for t, p, _ in ride] + [(1.3, (690, 560)), (1.55, (650, 660))]
    spin = [(0, 0), (1.55, -720)]

    def animate(art):
        return win_animator(art, f"{art}/ball.svg", keys, 1.55, spin=spin)
    return Level("Three seconds left! Shoot the ball into the hoop!", "Socool",
                 "the ball's flight, an arc from the kid's hands down into the hoop.", route, first, success,
                 animate=animate, extra_art={"ball.svg": small_svg(120, 120, ball_art())})


def moon():
    """A night sky with stars, an owl and no moon."""
    cx, cy, R = 420, 370, 210
    ix, iy, r = 520, 320, 180
    tip_up, tip_low = meeting_points((cx, cy, R), (ix, iy, r))
    # The outer arc from the upper tip round the left to the lower tip, then the inner arc back.
    a_up = math.degrees(math.atan2(tip_up[1] - cy, tip_up[0] - cx))
    a_low = math.degrees(math.atan2(tip_low[1] - cy, tip_low[0] - cx))
    outer = -((a_up - a_low) % 360)
    route = Route(*tip_up).arc(cx, cy, R, outer, hints=[outer * 0.14, outer * 0.5, outer * 0.86])
    b_low = math.degrees(math.atan2(tip_low[1] - iy, tip_low[0] - ix))
    b_up = math.degrees(math.atan2(tip_up[1] - iy, tip_up[0] - ix))
    inner = (b_up - b_low) % 360
    route.arc(ix, iy, r, inner, hints=[inner * 0.5])
    stars = [star5(x, y, s, "#fff6c0", 3) for x, y, s in ((120, 120, 14), (760, 110, 16), (820, 330, 11), (680, 520, 12),
                                                          (150, 420, 10), (560, 90, 9))]
    branch = [path("M866 650 Q700 640 560 690", "none", "#8a5a3c", 24), path("M866 650 Q700 640 560 690", "none", INK, 4)]

    def owl(mood):
        return [ellipse(700, 580, 60, 75, "#b9744a"), ellipse(700, 600, 38, 48, "#e8c39e", None),
                circle(678, 555, 22, "#ffffff", INK, 5), circle(722, 555, 22, "#ffffff", INK, 5),
                circle(678, 555 if mood else 560, 9, INK, None), circle(722, 555 if mood else 560, 9, INK, None),
                polygon([(692, 575), (708, 575), (700, 590)], "#ff9f2e", INK, 4),
                polygon([(655, 520), (668, 500), (675, 525)], "#b9744a", INK, 5),
                polygon([(745, 520), (732, 500), (725, 525)], "#b9744a", INK, 5)]
    town = [path("M34 760 L120 760 L120 700 L200 700 L200 740 L300 740 L300 680 L360 680 L360 760 L520 760 L520 720 "
                 "L600 720 L600 760 L866 760 L866 800 Q866 866 800 866 L100 866 Q34 866 34 800 Z", "#3d3470"),
            rect(140, 715, 20, 20, "#ffd84a", stroke=None), rect(320, 700, 18, 18, "#ffd84a", stroke=None)]
    first = svg("#1f1a45", "#3f3480", stars + town + branch + owl(False) + [tear(760, 530, 0.8)])
    pts = route.resample(6)
    crescent = [path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z", "#fff1a8", INK, 10)]
    glow = []
    success = svg("#241e52", "#463b8c", glow + stars + town + branch + crescent +
                  [face(282, 380, 0.7, "sleep", False)] + owl(True) + [sparkle(640, 220, 22, "#fff6c0")])
    return Level("The night forgot its moon. Hang a crescent up there!", "Blink",
                 "a crescent moon: the outer arc round the left, the inner arc back.", route, first, success)


def swimmer(x, y, mood):
    return [circle(x, y - 70, 52, "#ffd6b0"), path(f"M{x - 52} {y - 80} Q{x} {y - 150} {x + 52} {y - 80} Z", "#ffd84a"),
            face(x, y - 66, 0.6, mood, True),
            path(f"M{x + 40} {y - 20} L{x + 90} {y - 110}" if mood != "smile" else f"M{x + 40} {y - 20} L{x + 100} {y - 50}",
                 "none", INK, 22),
            path(f"M{x + 40} {y - 20} L{x + 90} {y - 110}" if mood != "smile" else f"M{x + 40} {y - 20} L{x + 100} {y - 50}",
                 "none", "#ffd6b0", 12),
            rect(x - 42, y - 24, 84, 40, "#6fb3ff", rx=18)]


def life_ring():
    """A tired swimmer out at sea; the lifeguard's tower stands on the beach."""
    cx, cy, rx, ry = 430, 500, 168, 72
    route = ring_route(cx, cy, rx, 180, 375, [], ry=ry)
    route.mark_fractions([(k + 0.3) / 6.2 for k in range(6)])
    sea_top = 470
    sea = [path(f"M34 {sea_top} Q100 {sea_top - 18} 170 {sea_top} T310 {sea_top} T450 {sea_top} T590 {sea_top} T866 {sea_top} "
                "L866 800 Q866 866 800 866 L100 866 Q34 866 34 800 Z", "#6fc3ff"),
           path("M120 620 q25 -14 50 0 M600 700 q25 -14 50 0 M300 780 q25 -14 50 0", "none", "#ffffff", 6, 'opacity="0.8"')]
    water_front = path(f"M250 {cy + 4} Q330 {cy - 14} 430 {cy + 4} Q530 {cy + 22} 610 {cy + 4} L610 {cy + 40} L250 {cy + 40} Z",
                       "#6fc3ff", None)
    tower = [path("M700 470 L720 260 M820 470 L800 260 M705 400 L815 400", "none", "#b9744a", 14),
             rect(690, 200, 140, 70, "#ff5f6f", rx=10), polygon([(680, 205), (760, 150), (840, 205)], "#ffffff"),
             circle(760, 235, 22, "#ffd6b0", INK, 5), face(760, 238, 0.28, "open", False)]
    gull = path("M170 160 q15 -15 30 0 q15 -15 30 0 M260 210 q12 -12 24 0 q12 -12 24 0", "none", INK, 5)
    sun = [circle(130, 150, 50, "#ffd84a")]
    splash = motion_lines([(340, 430, 320, 410), (520, 430, 545, 410)], "#ffffff", 7)
    first = svg("#bfe9ff", "#eefaff", sun + [gull] + tower + sea + swimmer(cx, cy, "sad") + [water_front, splash,
                tear(380, 380, 0.8)])
    pts = route.resample(6)
    back = [p for p in pts if p[1] <= cy]
    front = [p for p in pts if p[1] > cy]

    def band(points):
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
        return [path(d, "none", INK, 44), path(d, "none", "#ffffff", 32),
                path(d, "none", "#ff3b4f", 32, 'stroke-dasharray="40 40"')]
    rope = path("M720 430 Q640 560 560 520", "none", "#c98a5a", 6)
    success = svg("#bfe9ff", "#eefaff", sun + [gull] + tower + sea + [rope] + band(back) + swimmer(cx, cy, "smile") +
                  [water_front] + band(front) + [sparkle(250, 330, 24), sparkle(600, 330, 20), heart(520, 360, 0.6)])
    return Level("Help! This swimmer is too tired to float.", "Woaw",
                 "a life ring all the way round the swimmer.", route, first, success)


def ferris_wheel():
    """A fairground wheel: hub, legs and eight cabins hanging in the air, but no rim."""
    cx, cy, r = 450, 390, 270
    angles = [-90 + 45 * i for i in range(8)]
    route = ring_route(cx, cy, r, -100, 370, [10 + 45 * i for i in range(8)])
    legs = [path(f"M{cx} {cy} L250 760 M{cx} {cy} L650 760", "none", INK, 30),
            path(f"M{cx} {cy} L250 760 M{cx} {cy} L650 760", "none", "#9b7bff", 18), circle(cx, cy, 34, "#ffd84a")]
    colours = ["#ff5f6f", "#ff9f2e", "#ffd84a", "#8fd86a", "#6fb3ff", "#9b7bff", "#ff8fb1", "#5fd0c0"]

    def cabin(a, c, mood):
        x, y = on_circle(cx, cy, r, a)
        return [path(f"M{x:.1f} {y:.1f} L{x:.1f} {y + 30:.1f}", "none", INK, 6),
                rect(x - 34, y + 28, 68, 52, c, rx=14, sw=6), rect(x - 24, y + 36, 48, 22, "#bfe9ff", rx=6, sw=4),
                circle(x, y, 9, "#ffffff", INK, 4)]
    bg = [ground(760, 10, "#8fd86a"), cloud(110, 120, 0.6), cloud(720, 100, 0.5), flower(130, 800, 0.6), flower(780, 800, 0.6, "#9b7bff")]
    kid = [circle(820, 650, 26, "#ffd6b0", INK, 5), rect(800, 676, 40, 60, "#ff9f2e", rx=12, sw=5),
           path("M820 676 L850 610", "none", INK, 5), circle(855, 585, 26, "#ff5f8f", INK, 5)]
    first = svg("#d8f1ff", "#fff6ec", bg + legs + sum((cabin(a, c, "") for a, c in zip(angles, colours)), []) + kid +
                [path("M410 160 q10 -20 20 0 M470 170 q10 -20 20 0", "none", INK, 5)])
    spokes = [path(" ".join(f"M{cx} {cy} L{on_circle(cx, cy, r, a)[0]:.1f} {on_circle(cx, cy, r, a)[1]:.1f}" for a in angles),
                   "none", "#c9c5dc", 10)]
    rim = [circle(cx, cy, r, "none", INK, 34), circle(cx, cy, r, "none", "#ff5f8f", 22)]
    bulbs = [circle(*on_circle(cx, cy, r, a + 22.5), 9, "#fff6a0", INK, 4) for a in angles]
    success = svg("#d8f1ff", "#fff6ec", bg + spokes + rim + bulbs + legs +
                  sum((cabin(a, c, "") for a, c in zip(angles, colours)), []) + kid +
                  [sparkle(120, 360, 24), sparkle(790, 300, 22), heart(760, 500, 0.6)])
    return Level("The Ferris wheel has cabins but no wheel! Round it off.", "SideSmile",
                 "the big wheel's rim, one circle through the eight cabins.", route, first, success)


def birdwatcher(binoculars):
    cx = 450
    parts = [path("M250 866 L250 730 Q250 640 340 640 L560 640 Q650 640 650 730 L650 866 Z", "#8fb56a"),
             path("M400 640 L450 700 L500 640 Z", "#ffffff"), rect(300, 700, 50, 70, "#6b8f4a", rx=10, sw=6),
             circle(cx, 420, 220, "#ffd6b0"),
             path("M190 300 Q200 170 450 165 Q700 170 710 300 Q600 250 450 250 Q300 250 190 300 Z", "#e9c48a"),
             path("M150 310 Q450 220 750 310", "none", INK, 30), path("M150 310 Q450 220 750 310", "none", "#e9c48a", 18),
             ellipse(238, 440, 26, 40, "#ffc79e"), ellipse(662, 440, 26, 40, "#ffc79e"),
             ellipse(cx, 470, 26, 20, "#ffb08a"),
             ellipse(355, 510, 24, 14, "#ff6f9f", None, 'opacity="0.5"'), ellipse(545, 510, 24, 14, "#ff6f9f", None, 'opacity="0.5"')]
    if binoculars:
        parts += [path("M400 540 Q450 580 500 540", "none", INK, 8)]
    else:
        parts += [circle(350, 400, 14, INK, None), circle(550, 400, 14, INK, None),
                  circle(346, 395, 5, "#ffffff", None), circle(546, 395, 5, "#ffffff", None),
                  path("M420 555 L480 555", "none", INK, 8)]
    return parts


def binoculars():
    """A birdwatcher squints at a speck in the sky: the eagle is too far to see."""
    left, right, r = (350, 400), (550, 400), 84
    route = Route(left[0] + r, left[1]).arc(left[0], left[1], r, -360, hints=[-90, -180, -270])
    route.line(right[0] - r, right[1]).arc(right[0], right[1], r, 360, hints=[90, 180, 270])
    route.marks.insert(0, 0)
    speck = [path("M770 110 q8 -8 16 0 q8 -8 16 0", "none", INK, 4)]
    trees = [circle(90, 640, 60, "#5fb04a"), circle(810, 660, 50, "#5fb04a")]
    first = svg("#cfeaff", "#f2fbff", trees + speck + birdwatcher(False) +
                [path("M640 180 q10 -20 20 0 M680 160 q10 -20 20 0", "none", INK, 5)])
    pts = route.resample(6)
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    glass = [circle(left[0], left[1], r, "#6fb3ff", None, 'opacity="0.6"'), circle(right[0], right[1], r, "#6fb3ff", None, 'opacity="0.6"'),
             ellipse(left[0] - 25, left[1] - 30, 22, 14, "#ffffff", None, 'opacity="0.7"'),
             ellipse(right[0] - 25, right[1] - 30, 22, 14, "#ffffff", None, 'opacity="0.7"'),
             rect(425, 370, 50, 60, "#4a4272", rx=10), path(d, "none", INK, 40), path(d, "none", "#4a4272", 26)]
    eagle = [circle(740, 150, 95, "#ffffff", INK, 8), circle(740, 150, 95, "#e8f6ff", None),
             path("M670 150 Q700 100 740 140 Q780 100 810 150 Q780 130 740 165 Q700 130 670 150 Z", "#b9744a", INK, 5),
             circle(740, 140, 16, "#ffffff", INK, 4), polygon([(752, 140), (768, 146), (752, 150)], "#ffd84a", INK, 3),
             circle(740, 150, 95, "none", INK, 8)]
    success = svg("#cfeaff", "#f2fbff", trees + birdwatcher(True) + glass + eagle +
                  [sparkle(150, 220, 24), heart(200, 560, 0.6)])
    return Level("The eagle is too far away to see. Help the birdwatcher!", "Think",
                 "a pair of binoculars: both round lenses and the bridge in one stroke.", route, first, success)


def snail_body(x, y, mood):
    return [path(f"M{x - 180} {y + 60} Q{x - 200} {y} {x - 150} {y - 10} L{x + 150} {y - 10} Q{x + 230} {y + 20} {x + 210} {y + 60} Z",
                 "#ffd08a"),
            path(f"M{x - 160} {y - 5} Q{x - 180} {y - 110} {x - 130} {y - 140} Q{x - 80} {y - 150} {x - 85} {y - 60} L{x - 90} {y - 5} Z",
                 "#ffd08a"),
            path(f"M{x - 145} {y - 135} L{x - 170} {y - 210} M{x - 105} {y - 140} L{x - 100} {y - 215}", "none", INK, 7),
            circle(x - 170, y - 215, 13, "#ffd08a", INK, 6), circle(x - 100, y - 220, 13, "#ffd08a", INK, 6),
            face(x - 125, y - 85, 0.6, mood, True)]


def snail():
    """A snail out in the rain without its shell."""
    cx, cy = 560, 440
    route = Route(cx + 20, cy).spiral(cx, cy, 185, -630, hints=[-105 * (i + 1) for i in range(6)])
    bg = [ground(640, 10, "#8fd86a"), grass(120, 660), grass(780, 655), flower(820, 600, 0.6),
          cloud(120, 120, 0.6, 0.9, "#dfe3f0"), cloud(700, 110, 0.7, 0.9, "#dfe3f0")]
    rain = path("M200 250 l-6 18 M330 200 l-6 18 M640 230 l-6 18 M760 300 l-6 18 M250 400 l-6 18", "none", "#6fb3ff", 7)
    old_shell = [path("M770 612 Q752 565 788 545 Q840 528 856 604 Z", "#c9a27a"), path("M790 585 q18 -22 36 0", "none", INK, 5),
                 path("M760 530 l-14 -14 M850 520 l10 -14", "none", INK, 5)]
    first = svg("#d9e6f5", "#eef3fb", bg + [rain] + snail_body(470, 620, "sad") + [tear(320, 500, 0.9)] + old_shell)
    pts = route.resample(6)
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    shell = [circle(cx, cy, 195, "#ff9f6f"), circle(cx - 40, cy - 60, 50, "#ffc09a", None, 'opacity="0.7"'),
             path(d, "none", INK, 14), path(d, "none", "#ffd84a", 4)]
    success = svg("#d9e6f5", "#eef3fb", bg + [rain] + snail_body(470, 620, "smile") + shell + old_shell +
                  [sparkle(250, 260, 24), heart(700, 360, 0.6), sparkle(760, 440, 18)])
    return Level("The snail moved out! Build it a new shell.", "Cry",
                 "a spiral shell from its centre out, on the snail's back.", route, first, success)


def bounce():
    """A staircase going down to the right; the ball waits at the top."""
    step_h, top = 95, 330
    edges = [34, 175, 315, 455, 595, 866]
    levels_y = [top + i * step_h for i in range(5)]
    outline = [(34, 800), (34, top)]
    for i in range(4):
        outline += [(edges[i + 1], levels_y[i]), (edges[i + 1], levels_y[i + 1])]
    outline += [(866, levels_y[4])]
    stairs = [path("M" + " L".join(f"{x} {y}" for x, y in outline) + " L866 800 Q866 866 800 866 L100 866 Q34 866 34 800 Z",
                   "#c9a2f0")]
    for x, y in zip(edges[1:5], levels_y[1:]):
        stairs.append(path(f"M{x} {y} L{x} 866", "none", "#b08ae0", 6))
    ball_r = 38
    land = [((edges[i] + edges[i + 1]) / 2 if i < 4 else 690, levels_y[i] - ball_r) for i in range(5)]
    route = Route(*land[0])
    for a, b in zip(land, land[1:]):
        route.quad((a[0] + b[0]) / 2, a[1] - 190, b[0], b[1], hint=True)
    route.mark_fractions([0.12 + 0.25 * i for i in range(4)])
    bg = [cloud(640, 120, 0.6), cloud(300, 90, 0.5)]
    pup = [ellipse(810, 660, 50, 36, "#e8c39e"), circle(780, 615, 32, "#e8c39e"), ellipse(756, 606, 11, 22, "#8a5a3c"),
           ellipse(804, 604, 11, 22, "#8a5a3c"), face(781, 619, 0.38, "smile", False)]
    ball = lambda x, y: [circle(x, y, ball_r, "#ff5f6f"), path(f"M{x - ball_r} {y} Q{x} {y + 20} {x + ball_r} {y}", "none", "#ffffff", 8)]
    first = svg("#e6f4ff", "#fff8f0", bg + stairs + ball(*land[0]) + [face(land[0][0], land[0][1], 0.4, "flat", False)] + pup)
    trail = path(route_d(route), "none", INK, 6, 'stroke-dasharray="3 18" opacity="0.7"')
    puffs = [path(f"M{x - 30} {y + ball_r + 2} l-12 -10 M{x + 30} {y + ball_r + 2} l12 -10", "none", INK, 5) for x, y in land[1:4]]
    success = svg("#e6f4ff", "#fff8f0", bg + stairs + [trail] + puffs + ball(*land[-1]) +
                  [face(land[-1][0], land[-1][1], 0.4, "smile", False)] + pup + [heart(780, 540, 0.6), sparkle(200, 200, 22)])
    return Level("Bounce the ball all the way down the stairs!", "Smirked",
                 "four hops of the ball, one arc onto each step.", route, first, success)


def web():
    """Eight threads from the hub to the frame; the spider is too tired to spin."""
    cx, cy = 450, 450
    spokes = [on_circle(cx, cy, 380, a) for a in range(-90, 270, 45)]
    frame_pts = [on_circle(cx, cy, 360, a) for a in range(-90, 270, 45)]
    threads = [path(" ".join(f"M{cx} {cy} L{x:.1f} {y:.1f}" for x, y in spokes), "none", "#ffffff", 5),
               path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in frame_pts) + " Z", "none", "#ffffff", 5)]
    route = Route(cx + 40, cy).spiral(cx, cy, 330, -1080, hints=[-45 - 90 * i for i in range(12)])
    branch = [path("M34 70 Q450 40 866 80", "none", "#8a5a3c", 26), path("M34 70 Q450 40 866 80", "none", INK, 4)]

    def spider(tired):
        x, y = 700, 200
        legs = " ".join(f"M{x} {y} q{dx} {-30 if dx > 0 else -30} {dx * 1.6} {dy}" for dx, dy in
                        ((40, 20), (45, 50), (-40, 20), (-45, 50)))
        return [path(f"M{x} 80 L{x} {y - 40}", "none", "#ffffff", 4), path(legs, "none", INK, 7),
                circle(x, y, 40, "#4a4272"), face(x, y + 2, 0.45, "sad" if tired else "smile", False)] + \
            ([tear(x + 30, y - 40, 0.7)] if tired else [])
    fly = [ellipse(330, 560, 18, 14, "#2b2340", None), ellipse(318, 545, 12, 16, "#bfe9ff", INK, 3, 'opacity="0.8"'),
           ellipse(342, 545, 12, 16, "#bfe9ff", INK, 3, 'opacity="0.8"')]
    bg = [ground(820, 0, "#5f8f6a")]
    first = svg("#3f5f7a", "#6f8fa8", bg + branch + threads + spider(True) +
                [])
    pts = route.resample(6)
    spiral = path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts), "none", "#ffffff", 6)
    success = svg("#3f5f7a", "#6f8fa8", bg + branch + threads + [spiral] + spider(False) + fly +
                  [sparkle(160, 300, 22, "#ffffff"), sparkle(760, 560, 20, "#ffffff")])
    return Level("The spider is worn out. Finish its web in one spiral!", "Angry",
                 "the web's spiral from the hub outwards across all eight threads.", route, first, success)


def levels():
    """The chapter's levels in play order, after its first three."""
    return [cherry(), donut(), ring_box(), rainbow(), basketball(), moon(), life_ring(), ferris_wheel(), binoculars(),
            snail(), bounce(), web()]
