"""Figures for the chapter levels, drawn around (0, 0) in the flat style of chapterkit."""
from chapterkit import *  # noqa: F401,F403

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
    return "".join([ellipse(0, 30, w / 2, 18, fill), rect(0, -10, w * 0.6, 80, fill, 12),
                    rect(0, 16, w * 0.6, 18, band, 0)])


def bench():
    return "".join([rect(0, 0, 420, 30, "#c47a45", 8), rect(0, -60, 420, 26, "#c47a45", 8),
                    rect(-170, 60, 24, 90, "#8b5a2b", 4), rect(170, 60, 24, 90, "#8b5a2b", 4)])


def tree(s=1, fill="#4cc45a"):
    return g([rect(0, 120, 60, 220, "#8b5a2b", 10), circle(-70, -20, 90, "#3fae4a"), circle(70, -20, 90, "#3fae4a"),
              circle(0, -90, 100, fill)], s=s)


def flower(fill="#ff5d8f", s=1):
    petals = "".join(circle(math.cos(a) * 22, math.sin(a) * 22, 16, fill, sw=5) for a in [i * math.pi / 2.5 for i in range(5)])
    return g([line(0, 20, 0, 90, "#3fae4a", 8), petals, circle(0, 0, 13, "#ffd23f", sw=5)], s=s)


def bush(w=220, fill="#3fae4a"):
    return "".join([circle(-w * 0.28, 10, w * 0.26, fill), circle(w * 0.28, 10, w * 0.26, fill),
                    circle(0, -16, w * 0.32, "#4cc45a"), ellipse(0, 30, w * 0.5, w * 0.14, fill, None)])


def key(fill="#ffcf33", s=1):
    return g([circle(-45, 0, 28, fill), circle(-45, 0, 10, "#fff7e6"), rect(25, 0, 100, 18, fill, 6),
              rect(55, 18, 14, 22, fill, 3), rect(30, 18, 14, 16, fill, 3)], s=s)


def egg(fill="#8fd3ff", band="#ff7aa0", s=1):
    return g([ellipse(0, 0, 38, 50, fill), path("M-36 -5 Q-18 -18 0 -5 Q18 8 36 -5", "none", band, 8),
              circle(-12, 20, 6, band, None), circle(14, 22, 6, band, None)], s=s)


def acorn(s=1):
    return g([ellipse(0, 12, 30, 36, "#c98a4b"), path("M-36 -6 Q0 -40 36 -6 Q0 6 -36 -6 Z", "#8b5a2b"),
              line(0, -28, 4, -44, sw=6)], s=s)


def suitcase(fill="#4d96ff", w=240, h=170):
    return "".join([rect(0, -h / 2 - 16, 80, 40, "none", 14, sw=12), rect(0, 0, w, h, fill, 18),
                    line(-w / 4, -h / 2 + 6, -w / 4, h / 2 - 6, sw=6), line(w / 4, -h / 2 + 6, w / 4, h / 2 - 6, sw=6),
                    circle(-w / 2 + 30, h / 2 + 8, 12, INK, None), circle(w / 2 - 30, h / 2 + 8, 12, INK, None)])


def bone(s=1, fill="#fff7e6"):
    return g([circle(-45, -12, 16, fill), circle(-45, 12, 16, fill), circle(45, -12, 16, fill), circle(45, 12, 16, fill),
              rect(0, 0, 90, 22, fill, 6, stroke=None), line(-40, -11, 40, -11, sw=6), line(-40, 11, 40, 11, sw=6)], s=s)


def sock(fill="#ff6b6b", s=1):
    return g([path("M-25 -60 L25 -60 L25 25 Q25 55 -5 55 L-45 55 Q-65 55 -65 35 Q-65 20 -45 15 L-25 10 Z", fill),
              rect(0, -50, 50, 16, "#ffffff", 3)], s=s)


def shoe(fill="#ff8a1f", s=1):
    return g([path("M-60 20 L-60 -20 Q-30 -30 -10 -10 Q30 0 60 10 L60 25 Z", fill), line(-60, 25, 60, 25, sw=9)], s=s)


def gift(w=200, h=170, fill="#ff5d8f", ribbon="#ffd23f"):
    return "".join([rect(0, 10, w, h, fill, 12), rect(0, -h / 2, w + 20, 40, fill, 10),
                    rect(0, 10, 30, h, ribbon, 0), rect(0, -h / 2, 30, 40, ribbon, 0),
                    ellipse(-28, -h / 2 - 28, 30, 18, ribbon), ellipse(28, -h / 2 - 28, 30, 18, ribbon)])


def kitten(fill="#ffb347", s=1, kind="smile"):
    return g([ellipse(0, 50, 70, 50, fill), poly([(-55, -50), (-45, -105), (-15, -68)], fill),
              poly([(55, -50), (45, -105), (15, -68)], fill), circle(0, -35, 56, fill), eyes(20, -42, 7),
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
    out = [rect(0, 20, 180, 100, "#a86b35", 10), rect(0, 20, 30, 100, "#ffd23f", 0, sw=5),
           path("M-90 -30 Q-90 -80 0 -80 Q90 -80 90 -30 Z", "#c47a45"), circle(0, 10, 12, "#ffd23f", sw=5)]
    if open_:
        out.append("".join(circle(x, -40, 16, "#ffd23f", sw=5) for x in (-40, 0, 40)))
    return g(out, s=s)


def candy(s=1):
    return g([poly([(-60, 0), (-95, -28), (-95, 28)], "#ff5d8f"), poly([(60, 0), (95, -28), (95, 28)], "#ff5d8f"),
              circle(0, 0, 55, "#ff5d8f"), path("M-40 -30 Q0 0 -30 40 M0 -55 Q30 0 10 55", "none", "#ffffff", 10)], s=s)


def apple(fill="#ff3b5c", s=1):
    return g([circle(-18, 8, 40, fill), circle(18, 8, 40, fill), ellipse(0, 10, 40, 36, fill, None),
              line(0, -26, 4, -48, "#8b5a2b", 8), ellipse(20, -42, 16, 8, "#3fae4a", sw=4)], s=s)


def basket(fill="#d9984a", w=200):
    k = w / 200
    return g([path("M-100 -30 L100 -30 L78 70 L-78 70 Z", fill), line(-90, 5, 90, 5, sw=5), line(-84, 38, 84, 38, sw=5),
              rect(0, -36, 220, 22, "#b87430", 10)], s=k)


def box(w=220, h=150, fill="#e0a458"):
    return "".join([path(f"M{-w / 2} {-h / 2} L{w / 2} {-h / 2} L{w / 2} {h / 2} L{-w / 2} {h / 2} Z", fill),
                    poly([(-w / 2, -h / 2), (-w / 2 - 30, -h / 2 - 40), (-w / 4, -h / 2)], "#c98a4b", sw=5),
                    poly([(w / 2, -h / 2), (w / 2 + 30, -h / 2 - 40), (w / 4, -h / 2)], "#c98a4b", sw=5),
                    line(-w / 2 + 20, 0, w / 2 - 20, 0, "#c98a4b", 6)])


def cloud(w=240, fill="#ffffff"):
    return g([ellipse(0, 20, 120, 45, fill), circle(-55, 0, 50, fill), circle(15, -25, 62, fill),
              circle(70, 5, 45, fill), ellipse(0, 28, 112, 34, fill, None)], s=w / 240)


def star(r=40, fill="#ffd23f"):
    return poly(star_pts(0, 0, r), fill)


def moon(r=60):
    return path(f"M0 {-r} A{r} {r} 0 1 0 {r} {r * 0.3} A{r * 0.8} {r * 0.8} 0 1 1 0 {-r} Z", "#fff3b0")


def owl(fill="#a0683a", s=1):
    return g([ellipse(0, 10, 50, 62, fill), poly([(-40, -40), (-30, -70), (-14, -48)], fill),
              poly([(40, -40), (30, -70), (14, -48)], fill), circle(-18, -18, 17, "#ffffff", sw=5),
              circle(18, -18, 17, "#ffffff", sw=5), circle(-18, -18, 7, INK, None), circle(18, -18, 7, INK, None),
              poly([(-7, 0), (7, 0), (0, 12)], "#ffb020", sw=4), path("M-25 35 Q0 50 25 35", sw=5)], s=s)


def house(w=200, h=170, wall="#ffcf9e", roof="#ff6b6b", lit=True):
    win = "#ffe14d" if lit else "#6e6880"
    return "".join([rect(0, 20, w, h, wall, 8), poly([(-w / 2 - 20, -h / 2 + 24), (0, -h / 2 - 70), (w / 2 + 20, -h / 2 + 24)], roof),
                    rect(-w / 4, 0, 50, 50, win, 4, sw=5), rect(w / 4, 0, 50, 50, win, 4, sw=5),
                    rect(0, h / 2 - 30, 44, 90, "#8b5a2b", 6)])
