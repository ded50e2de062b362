#!/usr/bin/env python3
"""Starts a new level: writes the files of a level that does not exist yet and never overwrites
one that does (it writes nothing when any of them is there). From then on the files are kept by
hand, as every level's are.

    python3 tools/levelgen/new_level.py Levels/Level85 --mode drag --art drag-soup-spoon

writes assets/Levels/Level85.json (a template of the mode with placeholder question, pictures
and objects), Level85.solution and Level85.wrong (headers to fill in) and the placeholder
pictures in assets/art/levels/drag-soup-spoon/. Modes: draw, erase, drag, search, xray, cut.
"""
import argparse
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawkit as k  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
MODES = {"draw": "Draw", "erase": "Delete", "drag": "Drag", "search": "Search", "xray": "Xray",
         "cut": "Cut"}
# Run by the re-run test: an existing level, which the tool must refuse (exit 1, nothing written).
RERUN_ARGS = ["Levels/Level1", "--mode", "draw", "--art", "level1"]
RERUN_EXIT = 1


def sprite(path, order=0):
    return {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}


def findable(name, art, pos, extra=()):
    o = k.obj(name, pos, [sprite(f"{art}/{name.lower()}.svg", 5),
                          {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "ItemSearch"},
                          *extra], tag="ObjectSearch")
    return o


def mode_parts(mode, art):
    """The mode's LevelManager fields, its objects and its loose pieces (picture name -> size)."""
    if mode == "draw":
        walls = [k.wall(n, (0.3, 40) if n in ("WallLeft", "WallRight") else (40, 0.3))
                 for n in ("WallLeft", "WallRight", "WallBottom", "WallTop")]
        fields = {"hint": k.ref("Hint"), "hintInstan": k.ref("HintInstan"),
                  "listWall": [k.ref("Walls/" + w["name"]) for w in walls]}
        return fields, [k.obj("Hint", children=[k.obj("P0", (-1, 0)), k.obj("P1", (1, 0))]),
                        k.obj("HintInstan"), k.obj("Walls", children=walls)], {}
    if mode == "erase":
        part = k.obj("Part", (0, 0.5), [sprite(f"{art}/part.svg", 1),
                                        {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": True},
                                        {"type": "ObjectEraser", "_isAccept": True, "_ratio": 0.5}])
        return {}, [], {"part": (200, 200), "_under_first": part}
    if mode == "drag":
        item = k.obj("Item", (-2, -1), [sprite(f"{art}/item.svg", 4), {"type": "ItemDrag"}])
        return ({"itemDrag": k.ref("Item"), "posSuccessDrag": k.ref("Goal"), "hideItem": True},
                [item, k.obj("Goal", (2, 1))], {"item": (120, 120)})
    if mode == "search":
        return ({"listObjectItem": [k.ref("Items/Item")], "listObjectRemove": [],
                 "Destination": k.ref("Destination")},
                [k.obj("Items", children=[findable("Item", art, (1, 1))]),
                 k.obj("Destination", (0, -4.6), children=[k.obj("Slot0", (0, 0))])],
                {"item": (100, 100)})
    if mode == "xray":
        return ({"listObjectRemove_Xray": [k.ref("Cover")], "posSuccessXray": k.ref("Rest"),
                 "findAtRelease": True},
                [k.obj("Cover", (0, 0), [sprite(f"{art}/cover.svg", 4)]),
                 findable("Item", art, (0, 0), [{"type": "XrayVisible"}]), k.obj("Rest", (0, 3))],
                {"cover": (200, 200), "item": (100, 100)})
    blade = {"name": "Blade", "components": [
        {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.12,
         "endWidth": 0.04, "startColor": "#ffffff", "endColor": "#6fd0ff", "sortingOrder": 30,
         "useWorldSpace": True},
        {"type": "CutSwipe", "trail": k.ref("Blade"), "minLength": 0.2}]}
    piece = k.obj("Piece", (0, 1.5), [sprite(f"{art}/piece.svg", 3)], tag="itemCut")
    return ({"modeCut_posWin": k.ref("WinLine"), "modeCut_parentItems": k.ref("Items")},
            [k.obj("Items", children=[piece]), k.obj("WinLine", (0, -5.8)), blade],
            {"piece": (240, 60)})


def files(path, mode, art_key):
    art = f"art/levels/{art_key}"
    fields, objects, pieces = mode_parts(mode, art)
    under_first = pieces.pop("_under_first", None)
    manager = {"type": "LevelManager", "mode": MODES[mode], "typeEmoji": "Like",
               "textQuest": "TODO: the question (what is wanted, never how).",
               "iconSuccess": k.ref("IconSuccess"), "posEmoji": None, "anim": None,
               "first": k.ref("first"), "success": k.ref("success"), **fields}
    first = k.obj("first", (0, k.PICTURE_Y), [sprite(f"{art}/first.svg")],
                  children=[under_first] if under_first else None)
    success = k.obj("success", (0, k.PICTURE_Y), [sprite(f"{art}/success.svg")], active=False)
    template = {"_": f"TODO: what the level is about ({mode}).", "name": path.split("/")[-1],
                "components": [manager],
                "children": [first, success, *objects, k.obj("IconSuccess", (3.2, 2.9))]}
    out = {f"{path}.json": k.dump(template),
           f"{path}.solution": "# TODO: the answer, automation commands in world units.\n"
                               "## solution the answer\n",
           f"{path}.wrong": "# TODO: the natural wrong answers and the decoys; each must not win.\n"
                            "## attempt the first idea\n",
           f"{art}/first.svg": k.svg("#bfe9ff", "#fff4d6", [k.ground()]),
           f"{art}/success.svg": k.svg("#bfe9ff", "#fff4d6", [k.ground(), k.star5(450, 300, 80)])}
    for name, (w, h) in pieces.items():
        out[f"{art}/{name}.svg"] = k.piece(w, h, [k.crect(0, 0, w - 12, h - 12, "#ffd23f", rx=12)])
    return out


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("level", help="Levels/LevelN or LevelsChapter<Name>/LevelN")
    p.add_argument("--mode", choices=sorted(MODES), required=True)
    p.add_argument("--art", required=True, help="the level's picture folder under art/levels/")
    a = p.parse_args(argv)
    if not re.fullmatch(r"(Levels|LevelsChapter(Circle|Human|Around|Cut))/Level[1-9][0-9]*", a.level):
        p.error(f"{a.level!r} is not a level path (Levels/Level85, LevelsChapterCut/Level13)")
    if not re.fullmatch(r"[a-z0-9][a-z0-9-]*", a.art):
        p.error(f"--art {a.art!r}: lower-case letters, digits and dashes")
    out = files(a.level, a.mode, a.art)
    there = [f for f in out if os.path.exists(os.path.join(ASSETS, f))]
    if there or os.path.isdir(os.path.join(ASSETS, "art", "levels", a.art)):
        for f in there or [f"art/levels/{a.art}/"]:
            print(f"new_level: assets/{f} exists: nothing written", file=sys.stderr)
        return 1
    for f, text in out.items():
        full = os.path.join(ASSETS, f)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "x") as fh:  # never replaces a file, even one made meanwhile
            fh.write(text)
        print(f"wrote assets/{f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
