"""Kit for the chapter levels of the erase, drag, search, X-ray and cut modes: flat SVG pieces
(outlines #2b2340, bright fills), the objects of a level template, and the recorded solution as
automation commands.

Coordinates. The 900 x 900 px picture sits at template (0, -0.5) and the level parent at world
y = -0.3, so picture pixel (px, py) is template point (px / 100 - 4.5, 4 - py / 100) and template
point (x, y) is world point (x, y - 0.3). Loose pieces are SVGs of their own drawn around their
centre, at 100 px per world unit.
"""
import json
import math
import os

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


def rect(cx, cy, w, h, fill, rx=0, stroke=INK, sw=7, extra=""):
    r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
    return (f'<rect x="{f(cx - w / 2)}" y="{f(cy - h / 2)}" width="{f(w)}" height="{f(h)}"{r} '
            f'{_a(fill, stroke, sw, extra)}/>')


def circle(cx, cy, r, fill, stroke=INK, sw=7, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {_a(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=7, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {_a(fill, stroke, sw, extra)}/>'


def path(d, fill="none", stroke=INK, sw=7, extra=""):
    return f'<path d="{d}" {_a(fill, stroke, sw, extra)}/>'


def poly(points, fill, stroke=INK, sw=7):
    return path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z", fill, stroke, sw)


def line(x1, y1, x2, y2, stroke=INK, sw=7):
    return path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", "none", stroke, sw)


def g(items, x=0, y=0, s=1, rot=0, sx=None):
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


def svg(w, h, items, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}' + "\n".join(items) + "\n</svg>\n")


def piece(w, h, items):
    """A w x h px SVG with `items` drawn around its centre."""
    if isinstance(items, str):
        items = [items]
    return svg(w, h, [g(items, w / 2, h / 2)])


def card(top, bottom, items, ground=None, ground_y=690):
    """The 900 x 900 level picture: a framed card with a gradient sky and an optional ground."""
    grad = (f'<linearGradient id="bg" gradientUnits="userSpaceOnUse" x1="0" y1="30" x2="0" y2="870">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    out = [rect(450, 450, 840, 840, "url(#bg)", 70, sw=8)]
    if ground:
        out.append(path(f"M34 {ground_y} Q450 {ground_y - 36} 866 {ground_y} L866 800 Q866 866 800 866 "
                        f"L100 866 Q34 866 34 800 Z", ground, sw=8))
    out.extend(items)
    out.append(rect(450, 450, 840, 840, "none", 70, sw=8))
    return svg(900, 900, out, grad)


def px(x, y):
    """Template point to picture pixel."""
    return (x + 4.5) * 100, (4 - y) * 100


def tp(px_, py_):
    """Picture pixel to template point."""
    return px_ / 100 - 4.5, 4 - py_ / 100


def star_pts(cx, cy, r, n=5, inner=0.45, rot=-90):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


# ---- template objects ----------------------------------------------------------------------

def ref(p):
    return {"ref": p}


def obj(name, pos=None, comps=None, children=None, active=True, tag=None, rot=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    tr = {}
    if pos is not None:
        tr["position"] = [round(pos[0], 3), round(pos[1], 3)]
    if rot:
        tr["rotation"] = rot
    if tr:
        o["transform"] = tr
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(p, order=0):
    return {"type": "SpriteRenderer", "sprite": p, "sortingOrder": order}


def world(x, y):
    return x, y + PARENT_Y


class Script:
    def __init__(self, comment):
        self.lines = ["# " + c for c in comment.split("\n")]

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


class Level:
    """One chapter level being built: its pictures, template objects and recorded solution."""

    def __init__(self, chapter, num, mode, quest, emoji, note):
        self.chapter, self.num, self.mode, self.quest, self.emoji = chapter, num, mode, quest, emoji
        self.slug = f"chapter{chapter}/level{num}"
        self.art, self.children, self.fields = {}, [], {}
        self.script = Script(f"{chapter} level {num} ({mode}): {note}\n"
                             "Automation commands in world units (the level parent sits at y = -0.3).")

    def pic(self, name, text):
        self.art[name] = text
        return f"art/levels/{self.slug}/{name}.svg"

    def pictures(self, first, success=None):
        self.first = obj("first", (0, PIC_Y), [sprite(self.pic("first", first))])
        self.children.append(self.first)
        self.fields["first"] = ref("first")
        if success:
            self.children.append(obj("success", (0, PIC_Y), [sprite(self.pic("success", success))], active=False))
            self.fields["success"] = ref("success")

    def template(self):
        lm = {"type": "LevelManager", "mode": self.mode, "typeEmoji": self.emoji, "textQuest": self.quest,
              "iconSuccess": ref("IconSuccess"), "posEmoji": None, "anim": None}
        lm.update(self.fields)
        return {"_": f"Chapter {self.chapter}, level {self.num} ({self.mode}): {self.quest}",
                "name": f"Level{self.num}", "components": [lm],
                "children": self.children + [obj("IconSuccess", (3.2, 2.9))]}

    def write(self, assets):
        art_dir = os.path.join(assets, "art", "levels", self.slug)
        os.makedirs(art_dir, exist_ok=True)
        for name, text in self.art.items():
            with open(os.path.join(art_dir, name + ".svg"), "w") as fh:
                fh.write(text)
        os.makedirs(os.path.join(assets, f"LevelsChapter{self.chapter}"), exist_ok=True)
        base = os.path.join(assets, f"LevelsChapter{self.chapter}", f"Level{self.num}")
        with open(base + ".json", "w") as fh:
            json.dump(self.template(), fh, indent=2)
            fh.write("\n")
        with open(base + ".solution", "w") as fh:
            fh.write(self.script.text())


# ---- the modes ------------------------------------------------------------------------------

def erase(L, first, success, sprites, strokes):
    """sprites: (name, art, w, h, (x, y), accept, ratio), erasable pieces over the unsolved picture.
    strokes: the names of the targets that the one recorded stroke rubs away, row by row."""
    L.pictures(first, success)
    by_name = {}
    for i, (name, art, w, h, pos, accept, ratio) in enumerate(sprites):
        by_name[name] = (w, h, pos)
        L.first.setdefault("children", []).append(obj(name, (pos[0], pos[1] - PIC_Y), [
            sprite(L.pic(name.lower(), piece(w, h, art)), 2 + i),
            {"type": "BoxCollider2D", "size": [w / 100, h / 100]},
            {"type": "ObjectEraser", "_isAccept": accept, "_ratio": ratio, "_transform": ref("first/" + name)}]))
    s, at = L.script, None
    for name in strokes:
        w, h, pos = by_name[name]
        cx, cy = world(*pos)
        hw, hh = w / 200 - 0.12, h / 200 - 0.12
        rows = max(2, int((2 * hh) / 0.25) + 1)
        for r in range(rows):
            y = cy + hh - r * (2 * hh) / (rows - 1)
            a, b = (cx - hw, y), (cx + hw, y)
            if r % 2:
                a, b = b, a
            if at is None:
                s.down(a)
                at = a
            at = s.glide(at, a, 0.2)
            at = s.glide(at, b, 0.2)
    s.frames(5)
    s.up()


def drag(L, first, success, item, pos, dest, via=(), move_out=False, away=None, order=4):
    """item: (art, w, h) at template `pos`; dest: the destination (or, with move_out, the spot
    it must leave). via: template points the recorded drag passes on its way."""
    L.pictures(first, success)
    art, w, h = item
    L.first.setdefault("children", []).append(obj("Item", (pos[0], pos[1] - PIC_Y), [
        sprite(L.pic("item", piece(w, h, art)), order), {"type": "ItemDrag", "smoothFollow": 0.25}]))
    L.children.append(obj("Target", dest))
    L.fields.update({"itemDrag": ref("first/Item"), "posSuccessDrag": ref("Target"), "hideItem": True,
                     "moveOut": move_out})
    s = L.script
    at = world(*pos)
    s.down(at)
    for p in list(via) + [away if move_out else dest]:
        at = s.glide(at, world(*p), 0.15)
    s.frames(25)
    s.up()


SLOTS = [(-3, 0), (-1, 0), (1, 0), (3, 0)]
LENS = (-1.5, 1.5)  # the lens centre from the finger: glass offset plus the lens in the glass


def glass_over(s, at, target, settle=16):
    """Slides the glass so its lens rests on the world point `target`."""
    finger = (target[0] - LENS[0], target[1] - LENS[1])
    at = s.glide(at, finger, 0.2)
    s.frames(settle)
    return at


GLASS_LENS_START = (2.6, -3.6)  # world point of a glass's lens when the level starts


def clear_of_glass(name, pos, radius):
    """An item the lens already touches when the level starts would be found without a move."""
    d = math.dist(world(*pos), GLASS_LENS_START)
    if d < 0.8 + radius + 0.25:
        raise SystemExit(f"{name} at {pos} lies under the glass's starting lens ({d:.2f} away)")


def search(L, first, items, removes=()):
    """items: (name, art, w, h, (x, y), radius), found with the magnifier one after another;
    removes: (name, art, w, h, (x, y), order), pieces taken away at the win."""
    L.pictures(first)
    for name, art, w, h, pos, radius in items:
        clear_of_glass(name, pos, radius)
        L.children.append(obj(name, pos, [sprite(L.pic(name.lower(), piece(w, h, art)), 3),
                                          {"type": "CircleCollider2D", "isTrigger": True, "radius": radius},
                                          {"type": "ItemSearch"}], tag="ObjectSearch"))
    for name, art, w, h, pos, order in removes:
        L.children.append(obj(name, pos, [sprite(L.pic(name.lower(), piece(w, h, art)), order)]))
    L.children.append(obj("Tray", (0, -6.0), [sprite(L.pic("tray", piece(860, 170, [
        rect(0, 0, 840, 150, "#fff3d6", 40), *[circle(x * 100, 0, 58, "#ffe2ad", sw=5) for x, _ in SLOTS]])), -1)]))
    L.children.append(obj("Slots", (0, -6.0), children=[obj(f"S{i}", p) for i, p in enumerate(SLOTS)]))
    L.fields.update({"listObjectItem": [ref(i[0]) for i in items],
                     "listObjectRemove": [ref(r[0]) for r in removes], "Destination": ref("Slots")})
    s = L.script
    at = world(3.2, -4.6)
    s.down(at)
    s.frames(2)
    for name, art, w, h, pos, radius in items:
        at = glass_over(s, at, world(*pos))
    s.frames(5)
    s.up()
    s.frames(90)


def xray(L, first, success, covers, item, decoys=(), path_=()):
    """covers: (name, art, w, h, (x, y)) that the X-ray glass sees through; item: (art, w, h,
    (x, y), radius), the hidden thing under one cover, drawn above the covers where the lens
    is; decoys: (name, art, w, h, (x, y)) that show through the glass but are not the answer.
    path_: template points the lens visits before the item."""
    L.pictures(first, success)
    art, w, h, pos, radius = item
    clear_of_glass("the hidden item", pos, radius)
    for i, (name, cart, cw, ch, cpos) in enumerate(covers):
        L.children.append(obj(name, cpos, [sprite(L.pic(name.lower(), piece(cw, ch, cart)), 4)]))
    for name, dart, dw, dh, dpos in decoys:
        L.children.append(obj(name, dpos, [sprite(L.pic(name.lower(), piece(dw, dh, dart)), 7),
                                           {"type": "XrayVisible", "sprite": ref(name)}]))
    L.children.append(obj("Hidden", pos, [sprite(L.pic("item", piece(w, h, art)), 7),
                                          {"type": "CircleCollider2D", "isTrigger": True, "radius": radius},
                                          {"type": "ItemSearch"}, {"type": "XrayVisible", "sprite": ref("Hidden")}],
                          tag="ObjectSearch"))
    # The glass glides so that its lens (0.4 left of and 0.4 above its centre) rests on the item.
    L.children.append(obj("GlassGoal", (pos[0] + 0.4, pos[1] - 0.4)))
    L.fields.update({"itemXray": ref("Hidden"), "listObjectRemove_Xray": [ref(c[0]) for c in covers],
                     "posSuccessXray": ref("GlassGoal")})
    s = L.script
    at = world(3.2, -4.6)
    s.down(at)
    s.frames(2)
    for p in path_:
        at = glass_over(s, at, world(*p), 6)
    glass_over(s, at, world(*pos), 20)
    s.up()


def cut(L, first, items, swipes, statics=(), win_y=-5.6, success=None):
    """items: (name, art, w, h, (x, y), rot) cuttable pictures, hanging still until cut;
    swipes: lists of template points, one held stroke each; statics: (name, (x, y), (w, h))
    solid boxes the pieces can land on."""
    L.pictures(first, success)
    kids = [obj(name, pos, [sprite(L.pic(name.lower(), piece(w, h, art)), 3)], tag="itemCut", rot=rot)
            for name, art, w, h, pos, rot in items]
    L.children.append(obj("Items", children=kids))
    for name, pos, size in statics:
        L.children.append(obj(name, pos, [{"type": "BoxCollider2D", "size": list(size)}]))
    L.children.append(obj("WinLine", (0, win_y)))
    L.children.append(obj("Blade", comps=[
        {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.12, "endWidth": 0.04,
         "startColor": "#ffffff", "endColor": "#6fd0ff", "sortingOrder": 30, "useWorldSpace": True},
        {"type": "CutSwipe", "trail": ref("Blade"), "minLength": 0.2}]))
    L.fields.update({"modeCut_posWin": ref("WinLine"), "modeCut_parentItems": ref("Items")})
    s = L.script
    for stroke in swipes:
        at = world(*stroke[0])
        s.down(at)
        for p in stroke[1:]:
            at = s.glide(at, world(*p), 0.25)
        s.frames(3)
        s.up()
        s.frames(20)
