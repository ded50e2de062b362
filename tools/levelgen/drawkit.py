"""The drawing kit for new level art and level files: SVG pieces and figures in the game's flat
style (outlines #2b2340, bright fills), the answer route of a draw level (the stroke a player
draws), template objects and automation commands for solutions and wrong attempts. It writes no
level: what it returns goes into files an author writes and then keeps by hand.

    python3 tools/levelgen/drawkit.py     writes docs/drawkit-figures.svg, every figure by name

Pictures are 900 x 900 px; the game shows them at 100 px per world unit. A level template puts
its pictures at (0, -0.5) and the level parent sits at y = -0.3, so a picture pixel (px, py) is
template point ((px - 450) / 100, (400 - py) / 100) and world point ((px - 450) / 100,
(370 - py) / 100).
"""
import json
import math

INK = "#2b2340"
SIZE = 900
PICTURE_Y = -0.5   # template y of the pictures' centre
PARENT_Y = -0.3    # world y of the level parent
WALL_DISTANCE = 3.5
WALL_HALF = 0.15


def f(v):
    """A number for SVG text: at most one decimal, no trailing zero."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def attrs(fill="none", stroke=INK, sw=8, extra=""):
    a = f'fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    if extra:
        a += " " + extra
    return a


def rect(x, y, w, h, fill, stroke=INK, sw=8, extra="", *, rx=0):
    r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {attrs(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=8, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=8, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(fill, stroke, sw, extra)}/>'


def path(d, fill="none", stroke=INK, sw=8, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, sw, extra)}/>'


def poly_d(points, closed=False):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def polygon(points, fill, stroke=INK, sw=8, extra=""):
    return path(poly_d(points, True), fill, stroke, sw, extra)


def polyline(points, stroke=INK, sw=8, extra=""):
    return path(poly_d(points), "none", stroke, sw, extra)


def group(items, transform):
    return f'<g transform="{transform}">\n' + "\n".join(items) + "\n</g>"


def line(x1, y1, x2, y2, stroke=INK, sw=8):
    return path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", "none", stroke, sw)


def crect(cx, cy, w, h, fill, rx=0, **k):
    """A rectangle given by its centre."""
    return rect(cx - w / 2, cy - h / 2, w, h, fill, rx=rx, **k)


def g(items, x=0, y=0, s=1, rot=0, sx=None):
    """`items` (a list or one text) moved to (x, y), turned by `rot` degrees and scaled by `s`
    (by `sx` across when given)."""
    t = f"translate({f(x)} {f(y)})"
    if rot:
        t += f" rotate({f(rot)})"
    if sx is not None:
        t += f" scale({sx:g} {s:g})"
    elif s != 1:
        t += f" scale({s:g})"
    if isinstance(items, str):
        items = [items]
    return f'<g transform="{t}">' + "".join(items) + "</g>"


def rotate_pt(p, deg, cx, cy):
    a = math.radians(deg)
    x, y = p[0] - cx, p[1] - cy
    return (cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))


# ---- scenery -------------------------------------------------------------------------------

def frame_defs(top, bottom, extra_defs=""):
    return ('<defs>\n'
            f'<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="30" x2="0" y2="870">\n'
            f'<stop offset="0" stop-color="{top}"/>\n<stop offset="1" stop-color="{bottom}"/>\n'
            '</linearGradient>\n' + extra_defs + '</defs>')


def backdrop():
    return rect(30, 30, 840, 840, "url(#sky)", rx=70)


def ground(y=700, bulge=40, fill="#8fdc6f"):
    """The floor band across the bottom of the frame; `bulge` raises its middle."""
    return path(f"M34 {f(y)} Q450 {f(y - bulge)} 866 {f(y)} L866 800 Q866 866 800 866 L100 866 "
                f"Q34 866 34 800 Z", fill)


def cloud(x, y, s=1.0, opacity=0.85, fill="#ffffff"):
    parts = [(0, 0, 50), (55, -15, 62), (115, 0, 48)]
    return "".join(f'<circle cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" r="{f(r * s)}" fill="{fill}" '
                   f'opacity="{opacity}"/>' for dx, dy, r in parts)


def sparkle(x, y, r=30, fill="#ffd84a", sw=4):
    k = r * 0.18
    d = (f"M{f(x)} {f(y - r)} Q{f(x + k)} {f(y - k)} {f(x + r)} {f(y)} Q{f(x + k)} {f(y + k)} "
         f"{f(x)} {f(y + r)} Q{f(x - k)} {f(y + k)} {f(x - r)} {f(y)} Q{f(x - k)} {f(y - k)} {f(x)} {f(y - r)} Z")
    return path(d, fill, INK, sw)


def heart(cx, cy, s=1.0, fill="#ff8fb1", sw=5):
    d = (f"M{f(cx)} {f(cy + 25 * s)} C{f(cx - 56 * s)} {f(cy - 11 * s)} {f(cx - 31 * s)} "
         f"{f(cy - 50 * s)} {f(cx)} {f(cy - 25 * s)} C{f(cx + 31 * s)} {f(cy - 50 * s)} "
         f"{f(cx + 56 * s)} {f(cy - 11 * s)} {f(cx)} {f(cy + 25 * s)} Z")
    return path(d, fill, INK, sw)


def note(x, y, s=1.0, fill=INK):
    """A quaver: head at (x, y)."""
    return (ellipse(x, y, 14 * s, 10 * s, fill, None, extra=f'transform="rotate(-20 {f(x)} {f(y)})"') +
            path(f"M{f(x + 12 * s)} {f(y)} L{f(x + 12 * s)} {f(y - 55 * s)} Q{f(x + 30 * s)} "
                 f"{f(y - 40 * s)} {f(x + 36 * s)} {f(y - 22 * s)}", "none", fill, 6 * s))


def face(cx, cy, s=1.0, mood="smile", blush=True):
    """Eyes, cheeks and a mouth centred on (cx, cy); s = 1 spans about 90 px."""
    ex, ey = 24 * s, -8 * s
    out = []
    if mood == "sleep":
        for sx in (-1, 1):
            out.append(path(f"M{f(cx + sx * ex - 10 * s)} {f(cy + ey)} Q{f(cx + sx * ex)} "
                            f"{f(cy + ey + 9 * s)} {f(cx + sx * ex + 10 * s)} {f(cy + ey)}", sw=5 * s))
    elif mood == "wink":
        out.append(ellipse(cx - ex, cy + ey, 7 * s, 9.5 * s, INK, None))
        out.append(circle(cx - ex - 2 * s, cy + ey - 3.5 * s, 2.6 * s, "#ffffff", None))
        out.append(path(f"M{f(cx + ex - 10 * s)} {f(cy + ey + 2 * s)} Q{f(cx + ex)} {f(cy + ey - 8 * s)} "
                        f"{f(cx + ex + 10 * s)} {f(cy + ey + 2 * s)}", sw=5 * s))
    else:
        for sx in (-1, 1):
            out.append(ellipse(cx + sx * ex, cy + ey, 7 * s, 9.5 * s, INK, None))
            out.append(circle(cx + sx * ex - 2 * s, cy + ey - 3.5 * s, 2.6 * s, "#ffffff", None))
    if blush:
        for sx in (-1, 1):
            out.append(ellipse(cx + sx * 42 * s, cy + 12 * s, 10 * s, 6 * s, "#ff6f9f", None,
                               extra='opacity="0.55"'))
    if mood in ("smile", "wink"):
        out.append(path(f"M{f(cx - 17 * s)} {f(cy + 12 * s)} Q{f(cx)} {f(cy + 30 * s)} {f(cx + 17 * s)} "
                        f"{f(cy + 12 * s)}", sw=6 * s))
    elif mood == "sad":
        out.append(path(f"M{f(cx - 15 * s)} {f(cy + 26 * s)} Q{f(cx)} {f(cy + 12 * s)} {f(cx + 15 * s)} "
                        f"{f(cy + 26 * s)}", sw=6 * s))
    elif mood == "open":
        out.append(ellipse(cx, cy + 20 * s, 9 * s, 11 * s, "#ff5a6e", INK, 5 * s))
    elif mood == "flat":
        out.append(path(f"M{f(cx - 13 * s)} {f(cy + 20 * s)} L{f(cx + 13 * s)} {f(cy + 20 * s)}", sw=6 * s))
    elif mood == "sleep":
        out.append(ellipse(cx, cy + 18 * s, 6 * s, 5 * s, INK, None))
    return "\n".join(out)


def tear(x, y, s=1.0):
    return path(f"M{f(x)} {f(y)} Q{f(x + 9 * s)} {f(y + 14 * s)} {f(x)} {f(y + 20 * s)} Q{f(x - 9 * s)} "
                f"{f(y + 14 * s)} {f(x)} {f(y)} Z", "#6fd0ff", INK, 3 * s)


def motion_lines(lines, color=INK, sw=7, opacity=None):
    extra = f'opacity="{opacity}"' if opacity is not None else ""
    return path(" ".join(f"M{f(a)} {f(b)} L{f(c)} {f(d)}" for a, b, c, d in lines), "none", color, sw, extra)


def grass(x, y, s=1.0, fill="#5fb04a"):
    return path(f"M{f(x - 14 * s)} {f(y)} Q{f(x - 12 * s)} {f(y - 18 * s)} {f(x - 20 * s)} {f(y - 30 * s)} "
                f"Q{f(x - 4 * s)} {f(y - 20 * s)} {f(x)} {f(y - 6 * s)} Q{f(x + 4 * s)} {f(y - 26 * s)} "
                f"{f(x + 16 * s)} {f(y - 32 * s)} Q{f(x + 10 * s)} {f(y - 16 * s)} {f(x + 14 * s)} {f(y)} Z",
                fill, INK, 4 * s)


def flower(x, y, s=1.0, petal="#ff8fb1", centre="#ffd84a"):
    out = [ellipse(x + math.cos(math.radians(a)) * 20 * s, y + math.sin(math.radians(a)) * 20 * s,
                   15 * s, 15 * s, petal, INK, 4 * s) for a in range(0, 360, 72)]
    out.append(circle(x, y, 13 * s, centre, INK, 4 * s))
    return "\n".join(out)


def star_pts(cx, cy, r, n=5, inner=0.45, rot=-90):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star5(cx, cy, r, fill="#ffd84a", sw=5, inner=0.45, rot=-90):
    return polygon(star_pts(cx, cy, r, 5, inner, rot), fill, INK, sw)


def drawn(points, color, width=30, outline=10):
    """The answer as the player's stroke would leave it: an inked tube of the level's colour."""
    d = poly_d(points)
    return (path(d, "none", INK, width + outline) + "\n" + path(d, "none", color, width))


def svg(top, bottom, items, extra_defs=""):
    body = "\n".join(i for i in items if i)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n' + frame_defs(top, bottom, extra_defs) + "\n" +
            backdrop() + "\n" + body + "\n</svg>\n")


def svg_doc(w, h, items, defs=""):
    """A bare w x h px SVG document of `items`."""
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}' + "\n".join(items) + "\n</svg>\n")


def piece(w, h, items):
    """A loose piece (an item, a cover, a cut piece): a w x h px SVG with `items` drawn around
    its centre, shown at 100 px per world unit."""
    if isinstance(items, str):
        items = [items]
    return svg_doc(w, h, [g(items, w / 2, h / 2)])


# ---- figures, drawn around (0, 0): place them with g(figure, x, y, s) -----------------------

SKIN = ["#ffd2a8", "#f1b98a", "#c68642", "#8d5a3b"]


def eyes(dx=22, y=-8, r=7, look=0, closed=False):
    if closed:
        return path(f"M{-dx - r} {y} Q{-dx} {y + r} {-dx + r} {y}", sw=5) + path(f"M{dx - r} {y} Q{dx} {y + r} {dx + r} {y}", sw=5)
    return circle(-dx + look, y, r, INK, None) + circle(dx + look, y, r, INK, None)


def mouth(kind, y=22, w=26):
    if kind == "smile":
        return path(f"M{-w} {y - 6} Q0 {y + 22} {w} {y - 6}", sw=6)
    if kind == "frown":
        return path(f"M{-w} {y + 10} Q0 {y - 14} {w} {y + 10}", sw=6)
    if kind == "o":
        return ellipse(0, y + 2, 10, 13, "#b8364f", sw=5)
    if kind == "cry":
        return ellipse(0, y + 4, 18, 14, "#b8364f", sw=5)
    return line(-w * 0.7, y, w * 0.7, y, sw=6)


def head(r=70, skin="#ffd2a8", kind="smile", hair=None, bald=False, grey=False, blush=True, closed=False):
    out = [circle(0, 0, r, skin)]
    if bald:
        out += [path(f"M{-r} {-r * 0.05} Q{-r * 1.05} {-r * 0.5} {-r * 0.7} {-r * 0.55}", "#e9e6f0", sw=5),
                path(f"M{r} {-r * 0.05} Q{r * 1.05} {-r * 0.5} {r * 0.7} {-r * 0.55}", "#e9e6f0", sw=5),
                path(f"M{-r * 0.3} {-r * 0.7} Q0 {-r * 0.8} {r * 0.3} {-r * 0.7}", "none", "#ffffff", 6)]
    elif hair:
        out.append(path(f"M{-r * 1.02} {-r * 0.1} Q{-r} {-r * 1.15} 0 {-r * 1.12} Q{r} {-r * 1.15} {r * 1.02} {-r * 0.1} "
                        f"Q{r * 0.75} {-r * 0.75} 0 {-r * 0.72} Q{-r * 0.75} {-r * 0.75} {-r * 1.02} {-r * 0.1} Z",
                        "#d9d4e6" if grey else hair))
    out += [eyes(r * 0.32, -r * 0.1, r * 0.1, closed=closed), mouth(kind, r * 0.32, r * 0.36)]
    if blush:
        out += [ellipse(-r * 0.58, r * 0.22, r * 0.14, r * 0.08, "#ff9bb0", None),
                ellipse(r * 0.58, r * 0.22, r * 0.14, r * 0.08, "#ff9bb0", None)]
    return "".join(out)


def body(shirt="#4d96ff", w=180, h=170):
    return path(f"M{-w / 2} {h} Q{-w / 2} 0 0 0 Q{w / 2} 0 {w / 2} {h} Z", shirt)


def person(skin="#ffd2a8", shirt="#4d96ff", hair="#5a3a1a", kind="smile", s=1, **k):
    return g([body(shirt), g(head(80, skin, kind, hair, **k), 0, -70)], s=s)


def moustache(y=14, w=40, fill="#e9e6f0"):
    return path(f"M0 {y} Q{-w * 0.6} {y - 14} {-w} {y + 8} Q{-w * 0.4} {y + 6} 0 {y + 4} Q{w * 0.4} {y + 6} {w} {y + 8} "
                f"Q{w * 0.6} {y - 14} 0 {y} Z", fill, sw=5)


def hat(fill="#5a4a7a", band="#ff5d8f", w=170):
    return "".join([ellipse(0, 30, w / 2, 18, fill), crect(0, -10, w * 0.6, 80, fill, 12),
                    crect(0, 16, w * 0.6, 18, band, 0)])


def bench():
    return "".join([crect(0, 0, 420, 30, "#c47a45", 8), crect(0, -60, 420, 26, "#c47a45", 8),
                    crect(-170, 60, 24, 90, "#8b5a2b", 4), crect(170, 60, 24, 90, "#8b5a2b", 4)])


def tree(s=1, fill="#4cc45a"):
    return g([crect(0, 120, 60, 220, "#8b5a2b", 10), circle(-70, -20, 90, "#3fae4a"), circle(70, -20, 90, "#3fae4a"),
              circle(0, -90, 100, fill)], s=s)


def stem_flower(fill="#ff5d8f", s=1):
    petals = "".join(circle(math.cos(a) * 22, math.sin(a) * 22, 16, fill, sw=5) for a in [i * math.pi / 2.5 for i in range(5)])
    return g([line(0, 20, 0, 90, "#3fae4a", 8), petals, circle(0, 0, 13, "#ffd23f", sw=5)], s=s)


def bush(w=220, fill="#3fae4a"):
    return "".join([circle(-w * 0.28, 10, w * 0.26, fill), circle(w * 0.28, 10, w * 0.26, fill),
                    circle(0, -16, w * 0.32, "#4cc45a"), ellipse(0, 30, w * 0.5, w * 0.14, fill, None)])


def key(fill="#ffcf33", s=1):
    return g([circle(-45, 0, 28, fill), circle(-45, 0, 10, "#fff7e6"), crect(25, 0, 100, 18, fill, 6),
              crect(55, 18, 14, 22, fill, 3), crect(30, 18, 14, 16, fill, 3)], s=s)


def egg(fill="#8fd3ff", band="#ff7aa0", s=1):
    return g([ellipse(0, 0, 38, 50, fill), path("M-36 -5 Q-18 -18 0 -5 Q18 8 36 -5", "none", band, 8),
              circle(-12, 20, 6, band, None), circle(14, 22, 6, band, None)], s=s)


def acorn(s=1):
    return g([ellipse(0, 12, 30, 36, "#c98a4b"), path("M-36 -6 Q0 -40 36 -6 Q0 6 -36 -6 Z", "#8b5a2b"),
              line(0, -28, 4, -44, sw=6)], s=s)


def suitcase(fill="#4d96ff", w=240, h=170):
    return "".join([crect(0, -h / 2 - 16, 80, 40, "none", 14, sw=12), crect(0, 0, w, h, fill, 18),
                    line(-w / 4, -h / 2 + 6, -w / 4, h / 2 - 6, sw=6), line(w / 4, -h / 2 + 6, w / 4, h / 2 - 6, sw=6),
                    circle(-w / 2 + 30, h / 2 + 8, 12, INK, None), circle(w / 2 - 30, h / 2 + 8, 12, INK, None)])


def bone(s=1, fill="#fff7e6"):
    return g([circle(-45, -12, 16, fill), circle(-45, 12, 16, fill), circle(45, -12, 16, fill), circle(45, 12, 16, fill),
              crect(0, 0, 90, 22, fill, 6, stroke=None), line(-40, -11, 40, -11, sw=6), line(-40, 11, 40, 11, sw=6)], s=s)


def sock(fill="#ff6b6b", s=1):
    return g([path("M-25 -60 L25 -60 L25 25 Q25 55 -5 55 L-45 55 Q-65 55 -65 35 Q-65 20 -45 15 L-25 10 Z", fill),
              crect(0, -50, 50, 16, "#ffffff", 3)], s=s)


def shoe(fill="#ff8a1f", s=1):
    return g([path("M-60 20 L-60 -20 Q-30 -30 -10 -10 Q30 0 60 10 L60 25 Z", fill), line(-60, 25, 60, 25, sw=9)], s=s)


def gift(w=200, h=170, fill="#ff5d8f", ribbon="#ffd23f"):
    return "".join([crect(0, 10, w, h, fill, 12), crect(0, -h / 2, w + 20, 40, fill, 10),
                    crect(0, 10, 30, h, ribbon, 0), crect(0, -h / 2, 30, 40, ribbon, 0),
                    ellipse(-28, -h / 2 - 28, 30, 18, ribbon), ellipse(28, -h / 2 - 28, 30, 18, ribbon)])


def kitten(fill="#ffb347", s=1, kind="smile"):
    return g([ellipse(0, 50, 70, 50, fill), polygon([(-55, -50), (-45, -105), (-15, -68)], fill),
              polygon([(55, -50), (45, -105), (15, -68)], fill), circle(0, -35, 56, fill), eyes(20, -42, 7),
              path("M-7 -24 L7 -24 L0 -17 Z", "#ff7aa0", sw=4), mouth(kind, -8, 14),
              line(-28, -22, -64, -28, sw=4), line(28, -22, 64, -28, sw=4)], s=s)


def puppy(fill="#d9a066", s=1):
    return g([ellipse(0, 55, 80, 50, fill), circle(0, -28, 60, fill), ellipse(-58, -28, 20, 44, "#9c6b3c"),
              ellipse(58, -28, 20, 44, "#9c6b3c"), eyes(20, -38, 7), ellipse(0, -10, 15, 10, INK, None),
              mouth("smile", 10, 16)], s=s)


def mole(s=1):
    return g([ellipse(0, 10, 70, 55, "#6e5a7a"), circle(0, -30, 48, "#7d6a8a"), ellipse(0, -14, 20, 14, "#ff9bb0", sw=5),
              eyes(18, -40, 6, closed=True), path("M-70 30 L-95 20 M-70 40 L-96 44 M70 30 L95 20 M70 40 L96 44", sw=5)], s=s)


def worm(s=1):
    return g([path("M-45 10 Q-30 -20 -10 5 Q10 30 30 0", "none", INK, 26),
              path("M-45 10 Q-30 -20 -10 5 Q10 30 30 0", "none", "#ff9bb0", 15),
              circle(36, -6, 14, "#ff9bb0"), circle(40, -9, 3, INK, None)], s=s)


def rock(w=160, h=90, fill="#a39bb0"):
    return path(f"M{-w / 2} {h / 2} Q{-w / 2} {-h / 3} {-w / 5} {-h / 2} Q{w / 4} {-h * 0.6} {w / 2} {-h / 6} "
                f"Q{w * 0.55} {h / 2} {w / 2} {h / 2} Z", fill)


def chest(s=1, open_=False):
    out = [crect(0, 20, 180, 100, "#a86b35", 10), crect(0, 20, 30, 100, "#ffd23f", 0, sw=5),
           path("M-90 -30 Q-90 -80 0 -80 Q90 -80 90 -30 Z", "#c47a45"), circle(0, 10, 12, "#ffd23f", sw=5)]
    if open_:
        out.append("".join(circle(x, -40, 16, "#ffd23f", sw=5) for x in (-40, 0, 40)))
    return g(out, s=s)


def candy(s=1):
    return g([polygon([(-60, 0), (-95, -28), (-95, 28)], "#ff5d8f"), polygon([(60, 0), (95, -28), (95, 28)], "#ff5d8f"),
              circle(0, 0, 55, "#ff5d8f"), path("M-40 -30 Q0 0 -30 40 M0 -55 Q30 0 10 55", "none", "#ffffff", 10)], s=s)


def apple(fill="#ff3b5c", s=1):
    return g([circle(-18, 8, 40, fill), circle(18, 8, 40, fill), ellipse(0, 10, 40, 36, fill, None),
              line(0, -26, 4, -48, "#8b5a2b", 8), ellipse(20, -42, 16, 8, "#3fae4a", sw=4)], s=s)


def basket(fill="#d9984a", w=200):
    k = w / 200
    return g([path("M-100 -30 L100 -30 L78 70 L-78 70 Z", fill), line(-90, 5, 90, 5, sw=5), line(-84, 38, 84, 38, sw=5),
              crect(0, -36, 220, 22, "#b87430", 10)], s=k)


def box(w=220, h=150, fill="#e0a458"):
    return "".join([path(f"M{-w / 2} {-h / 2} L{w / 2} {-h / 2} L{w / 2} {h / 2} L{-w / 2} {h / 2} Z", fill),
                    polygon([(-w / 2, -h / 2), (-w / 2 - 30, -h / 2 - 40), (-w / 4, -h / 2)], "#c98a4b", sw=5),
                    polygon([(w / 2, -h / 2), (w / 2 + 30, -h / 2 - 40), (w / 4, -h / 2)], "#c98a4b", sw=5),
                    line(-w / 2 + 20, 0, w / 2 - 20, 0, "#c98a4b", 6)])


def crescent(r=60):
    return path(f"M0 {-r} A{r} {r} 0 1 0 {r} {r * 0.3} A{r * 0.8} {r * 0.8} 0 1 1 0 {-r} Z", "#fff3b0")


def owl(fill="#a0683a", s=1):
    return g([ellipse(0, 10, 50, 62, fill), polygon([(-40, -40), (-30, -70), (-14, -48)], fill),
              polygon([(40, -40), (30, -70), (14, -48)], fill), circle(-18, -18, 17, "#ffffff", sw=5),
              circle(18, -18, 17, "#ffffff", sw=5), circle(-18, -18, 7, INK, None), circle(18, -18, 7, INK, None),
              polygon([(-7, 0), (7, 0), (0, 12)], "#ffb020", sw=4), path("M-25 35 Q0 50 25 35", sw=5)], s=s)


def house(w=200, h=170, wall="#ffcf9e", roof="#ff6b6b", lit=True):
    win = "#ffe14d" if lit else "#6e6880"
    return "".join([crect(0, 20, w, h, wall, 8), polygon([(-w / 2 - 20, -h / 2 + 24), (0, -h / 2 - 70), (w / 2 + 20, -h / 2 + 24)], roof),
                    crect(-w / 4, 0, 50, 50, win, 4, sw=5), crect(w / 4, 0, 50, 50, win, 4, sw=5),
                    crect(0, h / 2 - 30, 44, 90, "#8b5a2b", 6)])


def cat(fill="#ffb347", kind="smile", tail=True):
    out = []
    if tail:
        out.append(path("M60 70 Q140 60 120 -20", "none", INK, 30))
        out.append(path("M60 70 Q140 60 120 -20", "none", fill, 18))
    out += [ellipse(0, 60, 80, 60, fill),
            polygon([(-62, -60), (-52, -120), (-18, -78)], fill), polygon([(62, -60), (52, -120), (18, -78)], fill),
            circle(0, -40, 62, fill), eyes(22, -48, 7), path("M-8 -28 L8 -28 L0 -20 Z", "#ff7aa0", sw=4),
            mouth(kind, -10, 16),
            line(-30, -26, -70, -32, sw=4), line(30, -26, 70, -32, sw=4)]
    return "".join(out)


def dog(fill="#d9a066", kind="smile"):
    return "".join([ellipse(0, 60, 85, 55, fill), circle(0, -30, 65, fill),
                    ellipse(-62, -30, 22, 48, "#9c6b3c"), ellipse(62, -30, 22, 48, "#9c6b3c"),
                    eyes(22, -40, 7), ellipse(0, -10, 16, 11, INK, None), mouth(kind, 12, 18)])


def puffy_cloud(w=240, fill="#ffffff", dark=False):
    s = w / 240
    c = "#8f97b5" if dark else fill
    return g([ellipse(0, 20, 120, 45, c), circle(-55, 0, 50, c), circle(15, -25, 62, c),
              circle(70, 5, 45, c), ellipse(0, 28, 112, 34, c, None)], s=s)


def sun(r=70, kind="smile"):
    rays = "".join(line(math.cos(a) * (r + 14), math.sin(a) * (r + 14), math.cos(a) * (r + 42),
                        math.sin(a) * (r + 42), "#ff9f1c", 12) for a in
                   [i * math.pi / 6 for i in range(12)])
    return rays + circle(0, 0, r, "#ffd23f") + eyes(r * 0.3, -r * 0.12, r * 0.09) + mouth(kind, r * 0.28, r * 0.35)


def full_moon(r=60, fill="#fff3b0"):
    return "".join([circle(0, 0, r, fill), circle(-r * 0.3, -r * 0.25, r * 0.16, "#f0dc7a", None),
                    circle(r * 0.35, r * 0.2, r * 0.12, "#f0dc7a", None), circle(r * 0.05, r * 0.45, r * 0.09, "#f0dc7a", None)])


def mouse(fill="#c9c3d9"):
    return "".join([path("M38 10 Q70 20 72 -10", "none", INK, 6), ellipse(0, 10, 42, 28, fill),
                    circle(-28, -18, 16, fill), circle(-8, -24, 14, fill), circle(-38, 4, 5, INK, None),
                    circle(-58, 14, 5, "#ff7aa0", None)])


def glasses(fill="#6fd0ff"):
    return "".join([circle(-38, 0, 30, fill, sw=8, extra='fill-opacity="0.5"'),
                    circle(38, 0, 30, fill, sw=8, extra='fill-opacity="0.5"'), path("M-10 -4 Q0 -14 10 -4", sw=8),
                    line(-68, -6, -86, -14, sw=8), line(68, -6, 86, -14, sw=8)])


def fish(fill="#4fc3f7"):
    return "".join([polygon([(40, 0), (75, -28), (75, 28)], fill), ellipse(0, 0, 50, 30, fill),
                    circle(-25, -6, 6, INK, None), path("M0 -18 Q10 0 0 18", sw=5)])


def banana():
    return path("M-60 -30 Q-50 40 40 30 Q70 25 70 10 Q20 20 -30 -25 Z", "#ffe14d") + line(-60, -30, -66, -42, sw=9)


def snake():
    return "".join([path("M-70 40 Q-40 -10 0 30 Q40 70 60 10", "none", INK, 34),
                    path("M-70 40 Q-40 -10 0 30 Q40 70 60 10", "none", "#7ed957", 22),
                    circle(62, 0, 22, "#7ed957"), circle(56, -6, 4, INK, None), circle(70, -6, 4, INK, None),
                    path("M80 6 L96 10 M88 8 L96 2", "none", "#ff3b5c", 4)])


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
    return "".join([ellipse(0, 0, 45, 35, fill), circle(28, -22, 22, fill), polygon([(48, -24), (68, -18), (48, -12)], "#ffb020", sw=4),
                    circle(32, -26, 4, INK, None), path("M-20 -5 Q-5 15 15 -2", sw=5)])


def nest(chicks=0):
    out = [ellipse(0, 20, 95, 38, "#a0683a")]
    for i in range(chicks):
        x = (i - (chicks - 1) / 2) * 55
        out += [circle(x, -8, 26, "#ffe14d"), polygon([(x - 8, -10), (x + 8, -10), (x, 4)], "#ff8a1f", sw=4),
                circle(x - 8, -18, 3, INK, None), circle(x + 8, -18, 3, INK, None)]
    out.append(path("M-92 22 Q0 60 92 22", "#a0683a"))
    out.append(path("M-70 30 L70 40 M-60 42 L60 28", "none", "#7a4a22", 5))
    return "".join(out)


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
                    crect(20, 10, 20, 140, "#6fd0ff", 0, sw=5), circle(-80, -40, 30, fill), polygon([(-100, -68), (-96, -100), (-80, -70)], fill),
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


def clown(kind="smile"):
    return "".join([circle(-85, -20, 40, "#ff7a1f"), circle(85, -20, 40, "#ff7a1f"), circle(0, 0, 90, "#ffffff"),
                    polygon([(-60, -70), (0, -190), (60, -70)], "#6fd0ff"), circle(0, -190, 16, "#ffd23f"),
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
    return polygon([(-60, 30), (60, 30), (60, -10), (-60, -40)], "#ffd23f") + circle(-10, 5, 9, "#f0b429") + circle(30, 12, 7, "#f0b429")


def rooster(awake=True):
    return "".join([ellipse(0, 40, 80, 60, "#ffffff"), path("M-70 20 Q-130 -40 -100 60", "#ff5d8f"),
                    circle(40, -40, 42, "#ffffff"), path("M20 -80 Q30 -110 40 -82 Q52 -112 62 -80", "#ff3b5c"),
                    polygon([(78, -44), (108, -36), (78, -28)], "#ffb020", sw=5),
                    circle(50, -48, 6, INK, None) if awake else path("M42 -48 Q50 -40 58 -48", sw=5),
                    line(-10, 96, -10, 130, "#ffb020", 8), line(20, 96, 20, 130, "#ffb020", 8)])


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


# ---- the answer route ------------------------------------------------------------------------

class Route:
    """The stroke that solves a level, in picture pixels: straight runs, curves and arcs, with
    the hint points marked along it."""

    def __init__(self, x, y):
        self.pts = [(float(x), float(y))]
        self.marks = []  # indices into pts

    @property
    def end(self):
        return self.pts[-1]

    def _add(self, pts, hint):
        self.pts.extend(pts)
        if hint:
            self.marks.append(len(self.pts) - 1)
        return self

    def hint(self):
        """Marks the current end as a hint point."""
        self.marks.append(len(self.pts) - 1)
        return self

    def line(self, x, y, hint=False):
        x0, y0 = self.end
        n = max(1, int(math.hypot(x - x0, y - y0) / 4))
        return self._add([(x0 + (x - x0) * k / n, y0 + (y - y0) * k / n) for k in range(1, n + 1)], hint)

    def quad(self, cx, cy, x, y, hint=False):
        x0, y0 = self.end
        n = max(2, int((math.hypot(cx - x0, cy - y0) + math.hypot(x - cx, y - cy)) / 4))
        pts = []
        for k in range(1, n + 1):
            t = k / n
            a, b, c = (1 - t) ** 2, 2 * t * (1 - t), t * t
            pts.append((a * x0 + b * cx + c * x, a * y0 + b * cy + c * y))
        return self._add(pts, hint)

    def cubic(self, c1x, c1y, c2x, c2y, x, y, hint=False):
        x0, y0 = self.end
        n = max(2, int((math.hypot(c1x - x0, c1y - y0) + math.hypot(c2x - c1x, c2y - c1y) +
                        math.hypot(x - c2x, y - c2y)) / 4))
        pts = []
        for k in range(1, n + 1):
            t = k / n
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            pts.append((a * x0 + b * c1x + c * c2x + d * x, a * y0 + b * c1y + c * c2y + d * y))
        return self._add(pts, hint)

    def arc(self, cx, cy, r, sweep, ry=None, tilt=0.0, hints=()):
        """Continues along the ellipse around (cx, cy) (radii r, ry, turned by `tilt` degrees)
        from the current end, which lies on it, through `sweep` degrees (y down: positive turns
        clockwise on screen). `hints` are angles from the start (0..sweep) that become hint
        points."""
        ry = r if ry is None else ry
        lx, ly = rotate_pt(self.end, -tilt, cx, cy)
        a0 = math.degrees(math.atan2((ly - cy) / ry, (lx - cx) / r))
        n = max(2, int(abs(math.radians(sweep)) * max(r, ry) / 4))

        def at(t):
            a = math.radians(a0 + sweep * t)
            return rotate_pt((cx + r * math.cos(a), cy + ry * math.sin(a)), tilt, cx, cy)
        return self._curve(at, n, [h / sweep for h in hints])

    def spiral(self, cx, cy, r1, sweep, hints=()):
        """Continues around (cx, cy) from the current end through `sweep` degrees while the
        radius changes evenly to r1; `hints` are angles from the start."""
        x0, y0 = self.end
        a0 = math.degrees(math.atan2(y0 - cy, x0 - cx))
        r0 = math.hypot(x0 - cx, y0 - cy)
        n = max(4, int(abs(math.radians(sweep)) * max(r0, r1) / 4))

        def at(t):
            a = math.radians(a0 + sweep * t)
            r = r0 + (r1 - r0) * t
            return (cx + r * math.cos(a), cy + r * math.sin(a))
        return self._curve(at, n, [h / sweep for h in hints])

    def _curve(self, at, n, marks):
        marks = sorted(marks)
        j = 0
        for k in range(1, n + 1):
            t = k / n
            while j < len(marks) and marks[j] < t - 0.5 / n:
                self.pts.append(at(marks[j]))
                self.marks.append(len(self.pts) - 1)
                j += 1
            self.pts.append(at(t))
        while j < len(marks):
            self.marks.append(len(self.pts) - 1)
            j += 1
        return self

    def through(self, points, hint=True, tension=0.5):
        """Continues along a smooth curve through `points` (Catmull-Rom), each a hint point
        unless `hint` is false."""
        ctrl = [self.end] + [tuple(map(float, p)) for p in points]
        for i in range(1, len(ctrl)):
            p0 = ctrl[i - 2] if i >= 2 else ctrl[i - 1]
            p1, p2 = ctrl[i - 1], ctrl[i]
            p3 = ctrl[i + 1] if i + 1 < len(ctrl) else p2
            c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
            c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
            self.cubic(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1], hint=hint)
        return self

    def mark_points(self, points, within=3.0):
        """Marks the route's first pass near each of `points` as a hint point."""
        for q in points:
            d = [math.hypot(x - q[0], y - q[1]) for x, y in self.pts]
            near = [i for i, v in enumerate(d) if v <= within]
            self.marks.append(near[0] if near else min(range(len(d)), key=d.__getitem__))
        return self

    def mark_fractions(self, fractions):
        """Marks the points at these fractions of the route's length as hint points."""
        total = self.length()
        acc, i, out = 0.0, 0, []
        for fr in sorted(fractions):
            goal = fr * total
            while i + 1 < len(self.pts):
                seg = math.hypot(self.pts[i + 1][0] - self.pts[i][0], self.pts[i + 1][1] - self.pts[i][1])
                if acc + seg >= goal:
                    break
                acc += seg
                i += 1
            out.append(i if i + 1 >= len(self.pts) or goal - acc < 2 else i + 1)
        self.marks.extend(out)
        return self

    def tangent(self, i):
        a = self.pts[max(0, i - 2)]
        b = self.pts[min(len(self.pts) - 1, i + 2)]
        return math.degrees(math.atan2(-(b[1] - a[1]), b[0] - a[0]))

    def timed(self, seconds, step=30):
        """(time, point, world angle of travel) every `step` pixels, at an even speed."""
        total = self.length()
        out, acc = [], 0.0
        last = -1e9
        for i, p in enumerate(self.pts):
            if i:
                acc += math.hypot(p[0] - self.pts[i - 1][0], p[1] - self.pts[i - 1][1])
            if acc - last >= step or i == len(self.pts) - 1:
                out.append((seconds * acc / total, p, self.tangent(i)))
                last = acc
        # Angles without jumps, so the piece turns the short way.
        for j in range(1, len(out)):
            t, p, a = out[j]
            prev = out[j - 1][2]
            while a - prev > 180:
                a -= 360
            while a - prev < -180:
                a += 360
            out[j] = (t, p, a)
        return out

    def hint_points(self):
        return [self.pts[i] for i in sorted(set(self.marks))]

    def length(self):
        return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(self.pts, self.pts[1:]))

    def resample(self, step):
        """Points every `step` pixels along the route, both ends included."""
        out = [self.pts[0]]
        carry = 0.0
        for a, b in zip(self.pts, self.pts[1:]):
            seg = math.hypot(b[0] - a[0], b[1] - a[1])
            pos = step - carry
            while pos <= seg:
                t = pos / seg
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                pos += step
            carry = seg - (pos - step)
        if math.hypot(out[-1][0] - self.pts[-1][0], out[-1][1] - self.pts[-1][1]) > 0.5:
            out.append(self.pts[-1])
        return out


def to_template(p):
    return (round((p[0] - SIZE / 2) / 100, 2), round((SIZE / 2 + PICTURE_Y * 100 - p[1]) / 100, 2))


def to_world(p):
    x, y = to_template(p)
    return (x, round(y + PARENT_Y, 4))


def along(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


# ---- level files -----------------------------------------------------------------------------

def ref(path_):
    return {"ref": path_}


def tp(px_, py_):
    """Picture pixel to template point."""
    return px_ / 100 - 4.5, 4 - py_ / 100


def world(x, y):
    """Template point to world point (the level parent's offset)."""
    return x, y + PARENT_Y


def obj(name, pos=None, comps=None, children=None, active=True, tag=None, layer=None, scale=None,
        rot=None):
    """A template object; `pos` is its local position."""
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


class Script:
    """Automation commands of a solution or a wrong attempt, pointer positions in world units."""

    def __init__(self, comment=""):
        self.lines = ["# " + c for c in comment.split("\n")] if comment else []

    def header(self, kind, name):
        """Starts a named section: kind "solution" (in a .solution) or "attempt" (in a .wrong)."""
        self.lines.append(f"## {kind} {name}")

    def down(self, p):
        self.lines.append(f"pointer down {p[0]:.2f} {p[1]:.2f} world")
        self.frames(1)

    def move(self, p):
        self.lines.append(f"pointer move {p[0]:.2f} {p[1]:.2f} world")

    def frames(self, n):
        self.lines.append(f"frames {n}")

    def up(self):
        self.lines.append("pointer up")
        self.frames(2)

    def glide(self, a, b, step=0.12):
        """One pointer move a frame from world point a to b, at most `step` apart."""
        n = max(1, int(math.ceil(math.dist(a, b) / step)))
        for i in range(1, n + 1):
            t = i / n
            self.move((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            self.frames(1)
        return b

    def text(self):
        return "\n".join(self.lines) + "\n"


def wall(name, size):
    return {"name": name, "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": list(size)}, {"type": "Wall"}]}


def sprite_object(name, sprite, active=True, position=(0, PICTURE_Y), order=None):
    comp = {"type": "SpriteRenderer", "sprite": sprite}
    if order is not None:
        comp["sortingOrder"] = order
    obj = {"name": name}
    if not active:
        obj["active"] = False
    obj["transform"] = {"position": [position[0], position[1]]}
    obj["components"] = [comp]
    return obj


def template(name, comment, quest, emoji, hints, icon, art_dir, anim=None):
    """A draw level's template: pictures, hint markers, the four walls, the success marker and,
    when `anim` is given, the animator that plays the win (see `win_animator`)."""
    manager = {
        "type": "LevelManager", "mode": "Draw", "typeEmoji": emoji, "textQuest": quest,
        "iconSuccess": ref("IconSuccess"), "posEmoji": None,
        "anim": ref("Anim") if anim else None,
        "first": ref("first"), "success": ref("Anim/success" if anim else "success"),
        "hint": ref("Hint"), "hintInstan": ref("HintInstan"),
        "listWall": [ref("Walls/WallLeft"), ref("Walls/WallRight"), ref("Walls/WallBottom"),
                     ref("Walls/WallTop")],
    }
    children = [sprite_object("first", f"{art_dir}/first.svg")]
    if anim:
        children.append(anim)
    else:
        children.append(sprite_object("success", f"{art_dir}/success.svg", active=False))
    children += [
        {"name": "Hint", "children": [
            {"name": f"P{i}", "transform": {"position": list(to_template(p))}}
            for i, p in enumerate(hints)]},
        {"name": "HintInstan"},
        {"name": "Walls", "children": [wall("WallLeft", (0.3, 40)), wall("WallRight", (0.3, 40)),
                                       wall("WallBottom", (40, 0.3)), wall("WallTop", (40, 0.3))]},
        {"name": "IconSuccess", "transform": {"position": list(icon)}},
    ]
    return {"_": comment, "name": name, "components": [manager], "children": children}


def win_animator(art_dir, mover_sprite, keys, length, order=5, spin=None, after=None):
    """An animator object for a level whose win moves a piece: at the win the unsolved stage is
    swapped for the solved picture, then `mover_sprite` travels along `keys` (time, picture
    point) over `length` seconds; `spin` gives (time, degrees) keys; `after` is a list of extra
    (path, property, keys) tracks of the same clip."""
    move_keys = [[round(t, 3), list(to_template(p))] for t, p in keys]
    tracks = [{"path": "mover", "property": "position", "keys": move_keys}]
    if spin:
        tracks.append({"path": "mover", "property": "rotation",
                       "keys": [[round(t, 3), round(a, 1)] for t, a in spin]})
    for p, prop, k in after or []:
        tracks.append({"path": p, "property": prop, "keys": k})
    start = list(to_template(keys[0][1]))
    return {
        "name": "Anim",
        "components": [{
            "type": "Animator", "defaultState": "Idle",
            "states": [
                {"name": "Idle", "loop": True, "clip": {"length": 1}},
                {"name": "Win", "clip": {"length": 0.1, "tracks": [
                    {"path": "stage", "property": "active", "keys": [[0, False]]},
                    {"path": "success", "property": "active", "keys": [[0, True]]},
                    {"path": "mover", "property": "active", "keys": [[0, True]]},
                    {"path": "mover", "property": "position", "keys": [[0, start]]}]}},
                {"name": "WinAnimation", "clip": {"length": length, "tracks": tracks}},
            ]}],
        "children": [
            sprite_object("stage", f"{art_dir}/first.svg"),
            sprite_object("success", f"{art_dir}/success.svg", active=False),
            {"name": "mover", "active": False, "transform": {"position": start},
             "components": [{"type": "SpriteRenderer", "sprite": mover_sprite, "sortingOrder": order}]},
        ]}


def solution_lines(title, route, step_px=5):
    """Automation commands that draw `route` in world units, one move a frame; the pen is held
    still a few frames at the end so the smoothed line catches up before the release."""
    hints = route.hint_points()
    pts = route.resample(step_px)
    out = [f"# {title}: the winning stroke through every hint point, as automation commands in",
           "# world units (the level parent sits at y = -0.3, so a template point (x, y) is at (x, y - 0.3)).",
           "# Points in the template: " + ", ".join(f"({x:g}, {y:g})" for x, y in map(to_template, hints))]
    wx, wy = to_world(pts[0])
    out += [f"pointer down {wx:.2f} {wy:.2f} world", "frames 1"]
    for p in pts[1:]:
        wx, wy = to_world(p)
        out += [f"pointer move {wx:.2f} {wy:.2f} world", "frames 1"]
    out += ["frames 4", "pointer up", "frames 2"]
    return out


def dump(obj):
    return json.dumps(obj, indent=2) + "\n"


# ---- the figure catalogue ---------------------------------------------------------------------

def figures():
    """Every figure drawn around (0, 0) that needs no argument, by name, in the kit's order."""
    import inspect
    out = []
    start = False
    for name, fn in list(globals().items()):
        if name == "Route":  # the figures section ends where the answer route begins
            break
        if name == "eyes":
            start = True
        if not start or not inspect.isfunction(fn):
            continue
        params = inspect.signature(fn).parameters.values()
        if all(p.default is not inspect.Parameter.empty for p in params):
            out.append((name, fn()))
    return out


def catalogue(columns=8, cell=220):
    """One SVG of every figure, each scaled into a cell under its name."""
    items = figures()
    rows = (len(items) + columns - 1) // columns
    out = [rect(0, 0, columns * cell, rows * cell, "#fff7e6", None)]
    for i, (name, figure) in enumerate(items):
        x, y = (i % columns) * cell + cell / 2, (i // columns) * cell + cell / 2 - 10
        out.append(g(figure, x, y, s=0.5))
        out.append(f'<text x="{f(x)}" y="{f(y + cell / 2 - 6)}" font-family="sans-serif" '
                   f'font-size="18" text-anchor="middle" fill="{INK}">{name}</text>')
    return svg_doc(columns * cell, rows * cell, out)


if __name__ == "__main__":
    import os
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                          "drawkit-figures.svg")
    with open(os.path.normpath(target), "w") as out:
        out.write(catalogue())
    print(f"wrote {os.path.normpath(target)}: {len(figures())} figures")
