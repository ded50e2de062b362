"""Kit for the main-sequence levels of the erase, drag, search, X-ray, cut and key-piece modes:
SVG pieces in the game's flat style (outlines #2b2340, bright fills), the objects of a level
template and the recorded solutions as automation commands.

Coordinates. A level template puts its 900 x 900 px background at template (0, -0.5); the level
parent sits at world y = -0.3. So background pixel (px, py) is template point
(px / 100 - 4.5, 4 - py / 100), and template point (x, y) is world point (x, y - 0.3).
Loose pieces (items, covers) are SVGs of their own, drawn around their centre.
"""
import math

INK = "#2b2340"
PARENT_Y = -0.3
PIC_Y = -0.5


def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def _a(fill, stroke, sw, extra):
    a = f'fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return a + (" " + extra if extra else "")


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=7, extra=""):
    r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {_a(fill, stroke, sw, extra)}/>'


def crect(cx, cy, w, h, fill, rx=0, **k):
    return rect(cx - w / 2, cy - h / 2, w, h, fill, rx, **k)


def circle(cx, cy, r, fill, stroke=INK, sw=7, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {_a(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=7, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {_a(fill, stroke, sw, extra)}/>'


def path(d, fill="none", stroke=INK, sw=7, extra=""):
    return f'<path d="{d}" {_a(fill, stroke, sw, extra)}/>'


def poly(points, fill, closed=True, stroke=INK, sw=7):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + (" Z" if closed else "")
    return path(d, fill if closed else "none", stroke, sw)


def line(x1, y1, x2, y2, stroke=INK, sw=7):
    return path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", "none", stroke, sw)


def g(items, x=0, y=0, s=1, rot=0):
    t = f"translate({f(x)} {f(y)})"
    if rot:
        t += f" rotate({f(rot)})"
    if s != 1:
        t += f" scale({s:g})"
    return f'<g transform="{t}">' + "".join(items) + "</g>"


def svg(w, h, items, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}' + "\n".join(items) + "\n</svg>\n")


def piece(w, h, items):
    """An SVG of w x h px with `items` drawn around its centre."""
    return svg(w, h, [g(items, w / 2, h / 2)])


def star_pts(cx, cy, r, n=5, inner=0.45, rot=-90):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


# ---- backgrounds (900 x 900) ---------------------------------------------------------------

def sky_grad(top, bottom):
    return (f'<linearGradient id="bg" gradientUnits="userSpaceOnUse" x1="0" y1="30" x2="0" y2="870">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def scene(top, bottom, ground=None, items=(), ground_y=700):
    """A framed card with a sky gradient and an optional ground band."""
    out = [rect(30, 30, 840, 840, "url(#bg)", 70, sw=8)]
    if ground:
        out.append(path(f"M34 {ground_y} Q450 {ground_y - 40} 866 {ground_y} L866 800 Q866 866 800 866 "
                        f"L100 866 Q34 866 34 800 Z", ground, sw=8))
    out.extend(items)
    out.append(rect(30, 30, 840, 840, "none", 70, sw=8))
    return svg(900, 900, out, sky_grad(top, bottom))


def px(x, y):
    """Template point to background pixel."""
    return (x + 4.5) * 100, (4 - y) * 100


# ---- figures, drawn around (0, 0) ------------------------------------------------------------

def eyes(dx=22, y=-8, r=7, look=0):
    return circle(-dx + look, y, r, INK, None) + circle(dx + look, y, r, INK, None)


def mouth(kind, y=22, w=26):
    if kind == "smile":
        return path(f"M{-w} {y - 6} Q0 {y + 22} {w} {y - 6}", sw=6)
    if kind == "frown":
        return path(f"M{-w} {y + 10} Q0 {y - 14} {w} {y + 10}", sw=6)
    if kind == "o":
        return ellipse(0, y + 2, 10, 13, "#b8364f", sw=5)
    return line(-w * 0.7, y, w * 0.7, y, sw=6)


def face(r=70, skin="#ffd2a8", kind="smile", blush=True):
    out = [circle(0, 0, r, skin), eyes(r * 0.32, -r * 0.12, r * 0.1), mouth(kind, r * 0.3, r * 0.36)]
    if blush:
        out += [ellipse(-r * 0.55, r * 0.22, r * 0.14, r * 0.08, "#ff9bb0", None),
                ellipse(r * 0.55, r * 0.22, r * 0.14, r * 0.08, "#ff9bb0", None)]
    return "".join(out)


def cat(fill="#ffb347", kind="smile", tail=True):
    out = []
    if tail:
        out.append(path("M60 70 Q140 60 120 -20", "none", INK, 30))
        out.append(path("M60 70 Q140 60 120 -20", "none", fill, 18))
    out += [ellipse(0, 60, 80, 60, fill),
            poly([(-62, -60), (-52, -120), (-18, -78)], fill), poly([(62, -60), (52, -120), (18, -78)], fill),
            circle(0, -40, 62, fill), eyes(22, -48, 7), path("M-8 -28 L8 -28 L0 -20 Z", "#ff7aa0", sw=4),
            mouth(kind, -10, 16),
            line(-30, -26, -70, -32, sw=4), line(30, -26, 70, -32, sw=4)]
    return "".join(out)


def dog(fill="#d9a066", kind="smile"):
    return "".join([ellipse(0, 60, 85, 55, fill), circle(0, -30, 65, fill),
                    ellipse(-62, -30, 22, 48, "#9c6b3c"), ellipse(62, -30, 22, 48, "#9c6b3c"),
                    eyes(22, -40, 7), ellipse(0, -10, 16, 11, INK, None), mouth(kind, 12, 18)])


def cloud(w=240, fill="#ffffff", dark=False):
    s = w / 240
    c = "#8f97b5" if dark else fill
    return g([ellipse(0, 20, 120, 45, c), circle(-55, 0, 50, c), circle(15, -25, 62, c),
              circle(70, 5, 45, c), ellipse(0, 28, 112, 34, c, None)], s=s)


def sun(r=70, kind="smile"):
    rays = "".join(line(math.cos(a) * (r + 14), math.sin(a) * (r + 14), math.cos(a) * (r + 42),
                        math.sin(a) * (r + 42), "#ff9f1c", 12) for a in
                   [i * math.pi / 6 for i in range(12)])
    return rays + circle(0, 0, r, "#ffd23f") + eyes(r * 0.3, -r * 0.12, r * 0.09) + mouth(kind, r * 0.28, r * 0.35)


def moon(r=60, fill="#fff3b0"):
    return "".join([circle(0, 0, r, fill), circle(-r * 0.3, -r * 0.25, r * 0.16, "#f0dc7a", None),
                    circle(r * 0.35, r * 0.2, r * 0.12, "#f0dc7a", None), circle(r * 0.05, r * 0.45, r * 0.09, "#f0dc7a", None)])


def gift(w=180, h=150, fill="#ff5d8f", ribbon="#ffd23f"):
    return "".join([crect(0, 10, w, h, fill, 12), crect(0, -h / 2 + 5, w + 20, 40, fill, 10),
                    crect(0, 10, 30, h, ribbon, 0), crect(0, -h / 2 + 5, 30, 40, ribbon, 0),
                    ellipse(-28, -h / 2 - 22, 30, 18, ribbon), ellipse(28, -h / 2 - 22, 30, 18, ribbon)])


def key(fill="#ffcf33", s=1):
    return g([circle(-45, 0, 28, fill), circle(-45, 0, 10, "#fff7e6"), crect(25, 0, 100, 18, fill, 6),
              crect(55, 18, 14, 22, fill, 3), crect(30, 18, 14, 16, fill, 3)], s=s)


def star(r=40, fill="#ffd23f"):
    return poly(star_pts(0, 0, r), fill)


def egg(fill="#8fd3ff", band="#ff7aa0"):
    return "".join([ellipse(0, 0, 38, 50, fill), path("M-36 -5 Q-18 -18 0 -5 Q18 8 36 -5", "none", band, 8),
                    circle(-12, 20, 6, band, None), circle(14, 22, 6, band, None)])


def sock(fill="#ff6b6b", stripe="#ffffff"):
    return "".join([path("M-25 -60 L25 -60 L25 25 Q25 55 -5 55 L-45 55 Q-65 55 -65 35 Q-65 20 -45 15 L-25 10 Z", fill),
                    crect(0, -50, 50, 16, stripe, 3), crect(0, -26, 50, 12, stripe, 3)])


def mouse(fill="#c9c3d9"):
    return "".join([path("M38 10 Q70 20 72 -10", "none", INK, 6), ellipse(0, 10, 42, 28, fill),
                    circle(-28, -18, 16, fill), circle(-8, -24, 14, fill), circle(-38, 4, 5, INK, None),
                    circle(-58, 14, 5, "#ff7aa0", None)])


def glasses(fill="#6fd0ff"):
    return "".join([circle(-38, 0, 30, fill, sw=8, extra='fill-opacity="0.5"'),
                    circle(38, 0, 30, fill, sw=8, extra='fill-opacity="0.5"'), path("M-10 -4 Q0 -14 10 -4", sw=8),
                    line(-68, -6, -86, -14, sw=8), line(68, -6, 86, -14, sw=8)])


def fish(fill="#4fc3f7"):
    return "".join([poly([(40, 0), (75, -28), (75, 28)], fill), ellipse(0, 0, 50, 30, fill),
                    circle(-25, -6, 6, INK, None), path("M0 -18 Q10 0 0 18", sw=5)])


def banana():
    return path("M-60 -30 Q-50 40 40 30 Q70 25 70 10 Q20 20 -30 -25 Z", "#ffe14d") + line(-60, -30, -66, -42, sw=9)


def bone():
    return "".join([circle(-45, -12, 16, "#fff7e6"), circle(-45, 12, 16, "#fff7e6"), circle(45, -12, 16, "#fff7e6"),
                    circle(45, 12, 16, "#fff7e6"), crect(0, 0, 90, 22, "#fff7e6", 6, stroke=None),
                    line(-40, -11, 40, -11, sw=6), line(-40, 11, 40, 11, sw=6)])


def snake():
    return "".join([path("M-70 40 Q-40 -10 0 30 Q40 70 60 10", "none", INK, 34),
                    path("M-70 40 Q-40 -10 0 30 Q40 70 60 10", "none", "#7ed957", 22),
                    circle(62, 0, 22, "#7ed957"), circle(56, -6, 4, INK, None), circle(70, -6, 4, INK, None),
                    path("M80 6 L96 10 M88 8 L96 2", "none", "#ff3b5c", 4)])


def basket(fill="#d9984a"):
    return "".join([path("M-80 -30 L80 -30 L62 70 L-62 70 Z", fill), line(-70, 5, 70, 5, sw=5),
                    line(-66, 38, 66, 38, sw=5), crect(0, -36, 180, 22, "#b87430", 10),
                    line(-30, -28, -24, 68, sw=5), line(30, -28, 24, 68, sw=5)])


def suitcase(fill="#4d96ff"):
    return "".join([crect(0, -72, 70, 40, "none", 14, sw=12), crect(0, 10, 220, 150, fill, 18),
                    line(-60, -65, -60, 85, sw=6), line(60, -65, 60, 85, sw=6)])


def balloon(fill="#ff5d8f", string=120):
    return "".join([path(f"M0 60 Q14 {60 + string / 2} -6 {60 + string}", sw=4), ellipse(0, 0, 48, 60, fill),
                    path("M-8 60 L8 60 L0 70 Z", fill, sw=4), ellipse(-16, -22, 10, 16, "#ffffff", None, extra='fill-opacity="0.6"')])


def carrot():
    return "".join([path("M-60 0 Q-40 -18 40 -12 L40 12 Q-40 18 -60 0 Z", "#ff8a1f"),
                    path("M40 -10 L70 -30 M40 0 L78 0 M40 10 L70 30", "none", "#3fae4a", 9)])


def snowman(hat=True, nose=False, kind="smile"):
    out = [circle(0, 120, 95, "#ffffff"), circle(0, -10, 70, "#ffffff"), eyes(22, -22, 8), mouth(kind, 8, 20),
           circle(0, 100, 8, INK, None), circle(0, 140, 8, INK, None)]
    if hat:
        out += [crect(0, -80, 130, 16, INK, 4), crect(0, -115, 80, 70, INK, 6)]
    if nose:
        out.append(path("M0 -8 L48 0 L0 8 Z", "#ff8a1f", sw=4))
    return "".join(out)


def umbrella(fill="#ff5d8f"):
    return "".join([path("M-110 0 Q-110 -100 0 -100 Q110 -100 110 0 Q82 -22 55 0 Q28 -22 0 0 Q-28 -22 -55 0 Q-82 -22 -110 0 Z", fill),
                    line(0, 0, 0, 110, sw=9), path("M0 110 Q0 130 -20 130 Q-34 130 -34 116", "none", INK, 9)])


def bird(fill="#6fd0ff"):
    return "".join([ellipse(0, 0, 45, 35, fill), circle(28, -22, 22, fill), poly([(48, -24), (68, -18), (48, -12)], "#ffb020", sw=4),
                    circle(32, -26, 4, INK, None), path("M-20 -5 Q-5 15 15 -2", sw=5)])


def nest(chicks=0):
    out = [ellipse(0, 20, 95, 38, "#a0683a")]
    for i in range(chicks):
        x = (i - (chicks - 1) / 2) * 55
        out += [circle(x, -8, 26, "#ffe14d"), poly([(x - 8, -10), (x + 8, -10), (x, 4)], "#ff8a1f", sw=4),
                circle(x - 8, -18, 3, INK, None), circle(x + 8, -18, 3, INK, None)]
    out.append(path("M-92 22 Q0 60 92 22", "#a0683a"))
    out.append(path("M-70 30 L70 40 M-60 42 L60 28", "none", "#7a4a22", 5))
    return "".join(out)


def worm():
    return "".join([path("M-45 10 Q-30 -20 -10 5 Q10 30 30 0", "none", INK, 26),
                    path("M-45 10 Q-30 -20 -10 5 Q10 30 30 0", "none", "#ff9bb0", 15),
                    circle(36, -6, 14, "#ff9bb0"), circle(40, -9, 3, INK, None)])


def rock(w=200, h=120, fill="#a39bb0"):
    return path(f"M{-w / 2} {h / 2} Q{-w / 2} {-h / 3} {-w / 5} {-h / 2} Q{w / 4} {-h * 0.6} {w / 2} {-h / 6} "
                f"Q{w * 0.55} {h / 2} {w / 2} {h / 2} Z", fill) + path(f"M{-w / 5} {-h / 5} Q0 {-h / 3} {w / 6} {-h / 6}", sw=5)


def battery():
    return "".join([crect(0, 0, 130, 62, "#3fae4a", 10), crect(70, 0, 14, 28, "#c9c3d9", 3),
                    crect(-38, 0, 40, 56, "#ffd23f", 0, stroke=None), line(-18, -31, -18, 31, sw=5),
                    path("M20 -12 L20 12 M8 0 L32 0", "none", "#ffffff", 7)])


def robot(on=False):
    eye = "#7dff9a" if on else "#6e6880"
    return "".join([line(0, -150, 0, -120, sw=8), circle(0, -156, 12, "#ff5d8f" if on else "#c9c3d9"),
                    crect(0, -80, 140, 90, "#b7c4d8", 20), circle(-32, -84, 16, eye), circle(32, -84, 16, eye),
                    crect(0, -52, 50, 10, INK, 4, stroke=None), crect(0, 50, 170, 150, "#9fb0c9", 22),
                    crect(0, 50, 90, 50, "#2b2340" if not on else "#ffd23f", 10),
                    crect(-110, 40, 40, 110, "#b7c4d8", 18), crect(110, 40, 40, 110, "#b7c4d8", 18)])


def door(open_=False):
    out = [crect(0, 0, 220, 380, "#8b5a2b", 14), crect(0, -90, 150, 130, "#a86b35", 10), crect(0, 80, 150, 150, "#a86b35", 10),
           circle(80, 20, 12, "#ffd23f"), crect(80, 50, 14, 26, INK, 4, stroke=None)]
    if open_:
        out = [crect(0, 0, 220, 380, "#2b2340", 14), path("M-110 -190 L-40 -160 L-40 220 L-110 190 Z", "#a86b35")]
    return "".join(out)


def doormat():
    return "".join([crect(0, 0, 260, 80, "#c95f3c", 14), crect(0, 0, 224, 48, "#e07a4f", 10, sw=5),
                    path("M-80 0 L-40 0 M-20 0 L20 0 M40 0 L80 0", "none", "#ffd23f", 8)])


def pinata(fill="#ff5d8f"):
    return "".join([ellipse(0, 10, 110, 70, fill), crect(-20, 10, 20, 140, "#ffd23f", 0, sw=5),
                    crect(20, 10, 20, 140, "#6fd0ff", 0, sw=5), circle(-80, -40, 30, fill), poly([(-100, -68), (-96, -100), (-80, -70)], fill),
                    circle(-88, -46, 5, INK, None), crect(-60, 90, 16, 50, fill, 4), crect(60, 90, 16, 50, fill, 4),
                    path("M110 10 Q150 -10 140 40", "none", "#ffd23f", 12)])


def coconut():
    return circle(0, 0, 40, "#8b5a2b") + circle(-12, -10, 6, "#5a3a1a", None) + circle(8, -14, 6, "#5a3a1a", None) + circle(-2, 6, 6, "#5a3a1a", None)


def cheese_moon(r=120):
    return circle(0, 0, r, "#ffd23f") + "".join(circle(x, y, rr, "#f0b429") for x, y, rr in
                                              [(-40, -30, 20), (35, 25, 26), (-10, 60, 14), (55, -50, 12)]) + eyes(35, -10, 8) + mouth("smile", 20, 30)


def bucket():
    return "".join([line(0, -300, 0, -70, "#a0683a", 10), path("M-60 -70 Q0 -130 60 -70", "none", INK, 7),
                    path("M-60 -70 L60 -70 L45 60 L-45 60 Z", "#9fb0c9"), line(-55, -30, 55, -30, sw=5)])


def person(skin="#ffd2a8", shirt="#4d96ff", hair="#5a3a1a", kind="smile", grey=False):
    hair = "#d9d4e6" if grey else hair
    return "".join([path("M-90 200 Q-90 90 0 90 Q90 90 90 200 Z", shirt), circle(0, 0, 80, skin),
                    path("M-82 -10 Q-80 -90 0 -90 Q80 -90 82 -10 Q60 -60 0 -60 Q-60 -60 -82 -10 Z", hair),
                    eyes(28, -5, 8), mouth(kind, 30, 26)])


def clown(kind="smile"):
    return "".join([circle(-85, -20, 40, "#ff7a1f"), circle(85, -20, 40, "#ff7a1f"), circle(0, 0, 90, "#ffffff"),
                    poly([(-60, -70), (0, -190), (60, -70)], "#6fd0ff"), circle(0, -190, 16, "#ffd23f"),
                    eyes(32, -20, 9), circle(0, 15, 22, "#ff3b5c"), mouth(kind, 48, 34)])


def bricks(w, h, fill="#c95f3c"):
    out = [crect(0, 0, w, h, fill, 6)]
    rows = int(h // 50)
    for r in range(1, rows):
        y = -h / 2 + r * h / rows
        out.append(line(-w / 2, y, w / 2, y, sw=5))
    for r in range(rows):
        y0 = -h / 2 + r * h / rows
        off = 0 if r % 2 else 40
        x = -w / 2 + off + 40
        while x < w / 2 - 10:
            out.append(line(x, y0, x, y0 + h / rows, sw=5))
            x += 80
    return "".join(out)


def cheese():
    return poly([(-60, 30), (60, 30), (60, -10), (-60, -40)], "#ffd23f") + circle(-10, 5, 9, "#f0b429") + circle(30, 12, 7, "#f0b429")


def rooster(awake=True):
    return "".join([ellipse(0, 40, 80, 60, "#ffffff"), path("M-70 20 Q-130 -40 -100 60", "#ff5d8f"),
                    circle(40, -40, 42, "#ffffff"), path("M20 -80 Q30 -110 40 -82 Q52 -112 62 -80", "#ff3b5c"),
                    poly([(78, -44), (108, -36), (78, -28)], "#ffb020", sw=5),
                    circle(50, -48, 6, INK, None) if awake else path("M42 -48 Q50 -40 58 -48", sw=5),
                    line(-10, 96, -10, 130, "#ffb020", 8), line(20, 96, 20, 130, "#ffb020", 8)])


def tree(h=360):
    return "".join([crect(0, h / 2 - 60, 60, 200, "#8b5a2b", 10), circle(-70, -40, 90, "#3fae4a"), circle(70, -40, 90, "#3fae4a"),
                    circle(0, -110, 100, "#4cc45a")])


def palm():
    return "".join([path("M-10 360 Q10 180 0 0 L30 0 Q40 180 30 360 Z", "#b87430"),
                    path("M15 0 Q-80 -60 -170 10 Q-80 -20 15 0 Z", "#3fae4a"), path("M15 0 Q110 -60 200 10 Q110 -20 15 0 Z", "#3fae4a"),
                    path("M15 0 Q-40 -110 -120 -110 Q-40 -70 15 0 Z", "#4cc45a"), path("M15 0 Q70 -110 150 -110 Q70 -70 15 0 Z", "#4cc45a")])


def map_paper():
    return "".join([path("M-300 -220 L300 -220 L280 220 L-280 220 Z", "#f6e3b4"),
                    path("M-200 120 Q-120 60 -60 100 Q0 140 60 60", "none", "#c49a5a", 8, extra='stroke-dasharray="18 14"'),
                    path("M-240 -150 Q-180 -190 -120 -150 Q-150 -90 -240 -150 Z", "#7ed957", sw=5),
                    path("M150 -160 Q220 -180 250 -120 Q200 -80 150 -160 Z", "#7ed957", sw=5)])


def stain(r=110):
    return path(f"M{-r} 0 Q{-r} {-r} 0 {-r * 0.9} Q{r * 0.9} {-r * 1.05} {r} {-r * 0.1} Q{r * 1.1} {r * 0.9} 0 {r * 0.95} "
                f"Q{-r * 1.05} {r} {-r} 0 Z", "#9c6b3c", sw=6) + circle(r * 0.8, r * 0.9, r * 0.14, "#9c6b3c", sw=5)


def xmark(s=60, color="#ff3b5c"):
    return line(-s, -s, s, s, color, 22) + line(-s, s, s, -s, color, 22)


def ice_block(w=200, h=160):
    return crect(0, 0, w, h, "#bfe9ff", 20, extra='fill-opacity="0.95"') + path(f"M{-w / 2 + 24} {-h / 2 + 30} L{-w / 2 + 60} {-h / 2 + 18}", "none", "#ffffff", 10)


# ---- template objects ----------------------------------------------------------------------

def ref(p):
    return {"ref": p}


def obj(name, pos=None, comps=None, children=None, active=True, tag=None, layer=None, scale=None, rot=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    tr = {}
    if pos is not None:
        tr["position"] = [round(pos[0], 3), round(pos[1], 3)]
    if rot:
        tr["rotation"] = rot
    if scale:
        tr["scale"] = scale
    if tr:
        o["transform"] = tr
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(path_, order=0):
    return {"type": "SpriteRenderer", "sprite": path_, "sortingOrder": order}


# ---- solutions (world units) -----------------------------------------------------------------

def world(x, y):
    return x, y + PARENT_Y


class Script:
    def __init__(self, comment):
        self.lines = ["# " + c for c in comment.split("\n")]

    def down(self, x, y):
        self.lines.append(f"pointer down {x:.2f} {y:.2f} world")
        self.frames(1)

    def move(self, x, y):
        self.lines.append(f"pointer move {x:.2f} {y:.2f} world")

    def frames(self, n):
        self.lines.append(f"frames {n}")

    def up(self):
        self.lines.append("pointer up")
        self.frames(2)

    def glide(self, a, b, step=0.12):
        """One pointer move a frame from a to b (both world points), at most `step` apart."""
        n = max(1, int(math.ceil(math.dist(a, b) / step)))
        for i in range(1, n + 1):
            t = i / n
            self.move(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            self.frames(1)
        return b

    def text(self):
        return "\n".join(self.lines) + "\n"
