"""Drawing kit for the draw levels: SVG pieces in the game's flat style, the answer route of a
level (the stroke a player draws) and the files written from it.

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


def star5(cx, cy, r, fill="#ffd84a", sw=5, inner=0.45, rot=-90):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill, INK, sw)


def drawn(points, color, width=30, outline=10):
    """The answer as the player's stroke would leave it: an inked tube of the level's colour."""
    d = poly_d(points)
    return (path(d, "none", INK, width + outline) + "\n" + path(d, "none", color, width))


def svg(top, bottom, items, extra_defs=""):
    body = "\n".join(i for i in items if i)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n' + frame_defs(top, bottom, extra_defs) + "\n" +
            backdrop() + "\n" + body + "\n</svg>\n")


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


class Level:
    """A draw level before it has a number: its question, win emoji, answer route and art."""

    def __init__(self, quest, emoji, about, route, first, success, icon=None, animate=None,
                 extra_art=None, min_gap=0.9):
        self.quest, self.emoji, self.about, self.route = quest, emoji, about, route
        self.first, self.success, self.icon = first, success, icon
        self.animate, self.extra_art, self.min_gap = animate, extra_art or {}, min_gap


def dump(obj):
    return json.dumps(obj, indent=2) + "\n"
