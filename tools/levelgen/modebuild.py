"""Builders of the mode levels: a level's pictures, template objects and recorded solution for
each play mode (see modekit.py for the coordinates)."""
import json
import math
import os

from modekit import *  # noqa: F401,F403


class Level:
    """One level being built: its pictures, objects and solution."""

    def __init__(self, num, slug, mode, quest, emoji):
        self.num, self.slug, self.mode, self.quest, self.emoji = num, slug, mode, quest, emoji
        self.art = {}
        self.children = []
        self.fields = {}
        self.script = Script(f"Level {num} ({slug}, {mode}): the recorded solution, automation commands in\n"
                             "world units (the level parent sits at y = -0.3).")

    def pic(self, name, text):
        self.art[name] = text
        return f"art/levels/{self.slug}/{name}.svg"

    def pictures(self, first, success=None):
        """The unsolved and solved 900 x 900 pictures at (0, -0.5)."""
        self.first = obj("first", (0, PIC_Y), [sprite(self.pic("first", first))])
        self.children.append(self.first)
        self.fields["first"] = ref("first")
        if success:
            self.children.append(obj("success", (0, PIC_Y), [sprite(self.pic("success", success))], active=False))
            self.fields["success"] = ref("success")

    def template(self, icon=(3.2, 2.9)):
        lm = {"type": "LevelManager", "mode": self.mode, "typeEmoji": self.emoji, "textQuest": self.quest,
              "iconSuccess": ref("IconSuccess"), "posEmoji": None, "anim": None}
        lm.update(self.fields)
        kids = self.children + [obj("IconSuccess", icon)]
        return {"_": f"{self.mode} level '{self.slug}': {self.quest}", "name": f"Level{self.num}",
                "components": [lm], "children": kids}

    def write(self, assets):
        art_dir = os.path.join(assets, "art", "levels", self.slug)
        os.makedirs(art_dir, exist_ok=True)
        for name, text in self.art.items():
            with open(os.path.join(art_dir, name + ".svg"), "w") as fh:
                fh.write(text)
        base = os.path.join(assets, "Levels", f"Level{self.num}")
        with open(base + ".json", "w") as fh:
            json.dump(self.template(), fh, indent=2)
            fh.write("\n")
        with open(base + ".solution", "w") as fh:
            fh.write(self.script.text())


# ---- modes ----------------------------------------------------------------------------------

def erase(L, first, success, covers):
    """covers: (name, art, w, h, (x, y), accept, ratio); erasable sprites on the unsolved picture.
    The solution rubs every target in one stroke, row by row, and leaves the protected ones."""
    L.pictures(first, success)
    for name, art, w, h, pos, accept, ratio in covers:
        local = (pos[0], pos[1] - PIC_Y)
        L.first.setdefault("children", []).append(obj(name, local, [
            sprite(L.pic(name.lower(), piece(w, h, [art])), 2),
            {"type": "BoxCollider2D", "size": [w / 100, h / 100]},
            {"type": "ObjectEraser", "_isAccept": accept, "_ratio": ratio, "_transform": ref("first/" + name)}]))
    s = L.script
    started = False
    for name, art, w, h, pos, accept, ratio in covers:
        if not accept:
            continue
        cx, cy = world(*pos)
        hw, hh = w / 200 - 0.15, h / 200 - 0.15
        rows = max(2, int((2 * hh) / 0.22) + 1)
        at = None
        for r in range(rows):
            y = cy + hh - r * (2 * hh) / (rows - 1)
            a, b = (cx - hw, y), (cx + hw, y)
            if r % 2:
                a, b = b, a
            if not started:
                s.down(*a)
                started, at = True, a
            at = s.glide(at or a, a, 0.2)
            at = s.glide(at, b, 0.2)
    s.frames(5)
    s.up()


def drag(L, first, success, item, pos, dest, move_out=False, away=(0, 0), hide=True, keys=()):
    """item: (art, w, h). dest: where it goes (or, with move_out, where it stands). keys: key pieces
    (name, art, w, h, pos, typeKey) that slide away when touched."""
    L.pictures(first, success)
    art, w, h = item
    L.first.setdefault("children", []).append(
        obj("Item", (pos[0], pos[1] - PIC_Y), [sprite(L.pic("item", piece(w, h, [art])), 3),
                                                {"type": "ItemDrag", "smoothFollow": 0.25}]))
    L.children.append(obj("Target", dest))
    L.fields.update({"itemDrag": ref("first/Item"), "posSuccessDrag": ref("Target"), "hideItem": hide,
                     "moveOut": move_out})
    add_keys(L, keys)
    s = L.script
    start = world(*pos)
    end = world(*(away if move_out else dest))
    s.down(*start)
    s.glide(start, end, 0.15)
    s.frames(20)
    s.up()


def add_keys(L, keys):
    s = L.script
    for name, art, w, h, kpos, kind in keys:
        L.children.append(obj(name, kpos, [sprite(L.pic(name.lower(), piece(w, h, [art])), 6),
                                           {"type": "BoxCollider2D", "size": [w / 100, h / 100]},
                                           {"type": "KeyControl", "typeKey": kind}]))
        s.move(*world(*kpos))
        s.frames(110)  # the key slides away in 2 s


SLOTS = [(-3, 0), (-1, 0), (1, 0), (3, 0)]
TRAY_Y = -4.2


def search(L, first, items, removes=(), keys=()):
    """items: (name, art, w, h, (x, y), radius). The lens (up and left of the finger) is taken over
    every item in turn; a short sweep covers a lens at the glass centre too."""
    L.pictures(first)
    for name, art, w, h, pos, radius in items:
        L.children.append(obj(name, pos, [sprite(L.pic(name.lower(), piece(w, h, [art])), 3),
                                           {"type": "CircleCollider2D", "isTrigger": True, "radius": radius},
                                           {"type": "ItemSearch"}], tag="ObjectSearch"))
    for name, art, w, h, pos in removes:
        L.children.append(obj(name, pos, [sprite(L.pic(name.lower(), piece(w, h, [art])), 5)]))
    # The found items land in a tray over the floor of the picture, in the rules' row layout.
    slots = {1: [0], 2: [-1, 1], 3: [-2, 0, 2]}.get(len(items), [x for x, _ in SLOTS])
    L.children.append(obj("Tray", (0, TRAY_Y), [sprite(L.pic("tray", piece(860, 170, [
        crect(0, 0, 840, 150, "#fff3d6", 40, sw=7), *[circle(x * 100, 0, 58, "#ffe2ad", sw=5) for x in slots]])), 1)]))
    L.children.append(obj("Slots", (0, TRAY_Y), children=[obj(f"S{i}", p) for i, p in enumerate(SLOTS)]))
    L.fields.update({"listObjectItem": [ref(i[0]) for i in items], "listObjectRemove": [ref(r[0]) for r in removes],
                     "Destination": ref("Slots")})
    add_keys(L, keys)
    s = L.script
    at = world(3.5, -4.2)
    s.down(*at)
    for name, art, w, h, pos, radius in items:
        x, y = world(*pos)
        at = s.glide(at, (x + 1.7, y - 1.7), 0.2)
        s.frames(14)
        at = s.glide(at, (x + 1.0, y - 1.0), 0.04)
        s.frames(6)
    s.frames(5)
    s.up()
    s.frames(60)


def xray(L, first, success, covers, item, reveal=True):
    """covers: (name, art, w, h, (x, y)); item: (art, w, h, (x, y), radius), under one cover. The glass
    glides to the item at the win."""
    L.pictures(first, success)
    art, w, h, pos, radius = item
    comps = [sprite(L.pic("item", piece(w, h, [art])), 7 if reveal else 2),
             {"type": "CircleCollider2D", "isTrigger": True, "radius": radius}, {"type": "ItemSearch"}]
    if reveal:
        comps.append({"type": "XrayVisible", "sprite": ref("Hidden")})
    L.children.append(obj("Hidden", pos, comps, tag="ObjectSearch"))
    for name, cart, cw, ch, cpos in covers:
        L.children.append(obj(name, cpos, [sprite(L.pic(name.lower(), piece(cw, ch, [cart])), 4)]))
    L.children.append(obj("GlassGoal", (pos[0] + 0.4, pos[1] - 0.4)))
    L.fields.update({"itemXray": ref("Hidden"), "listObjectRemove_Xray": [ref(c[0]) for c in covers],
                     "posSuccessXray": ref("GlassGoal")})
    s = L.script
    at = world(3.5, -4.2)
    s.down(*at)
    x, y = world(*pos)
    at = s.glide(at, (x + 1.7, y - 1.7), 0.2)
    s.frames(14)
    s.glide(at, (x + 1.0, y - 1.0), 0.04)
    s.frames(10)
    s.up()


def cut(L, first, items, swipe, win_y=-5.8):
    """items: (name, art, w, h, (x, y)) hanging in the air; one swipe from swipe[0] to swipe[1]
    (template points) crosses them all, and the pieces fall below the win line."""
    L.pictures(first)
    kids = [obj(name, pos, [sprite(L.pic(name.lower(), piece(w, h, [art])), 3)], tag="itemCut")
            for name, art, w, h, pos in items]
    L.children.append(obj("Items", children=kids))
    L.children.append(obj("WinLine", (0, win_y)))
    L.children.append(obj("Blade", comps=[
        {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.12, "endWidth": 0.04,
         "startColor": "#ffffff", "endColor": "#6fd0ff", "sortingOrder": 30, "useWorldSpace": True},
        {"type": "CutSwipe", "trail": ref("Blade"), "minLength": 0.2}]))
    L.fields.update({"modeCut_posWin": ref("WinLine"), "modeCut_parentItems": ref("Items")})
    s = L.script
    a, b = world(*swipe[0]), world(*swipe[1])
    s.down(*a)
    s.glide(a, b, 0.15)
    s.frames(3)
    s.up()


