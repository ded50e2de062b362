#!/usr/bin/env python3
"""Puts the main sequence's level templates in their playing order: assets/Levels/Level1 ... LevelN
(template and recorded solution), then sets the game manager's maxLevel in the start-up scene to N
and each chapter's maxLevel to the number of templates in its folder.

The level generators write their levels at their own numbers (the OLD column). A template is
recognised by the folder of its pictures (the KEY column), which never changes, so the script
can run again at any time: after a generator has rewritten some levels at their old numbers,
those fresh files replace the stale copies; on an arranged set it changes nothing.

    python3 tools/levelgen/arrange_main_sequence.py           arrange (git mv for tracked files)
    python3 tools/levelgen/arrange_main_sequence.py --dry-run print the moves only
"""
import argparse
import collections
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
LEVELS = os.path.join(ASSETS, "Levels")
SPLASH = os.path.join(ASSETS, "scenes", "Splash.json")
CHAPTERS = ["Circle", "Human", "Around", "Cut"]

# The playing order. Fixed by the screen's tutorials: 1 the rock-paper-scissors tutorial (its
# overlay points at scissors), 2 a draw level (its overlay waits for the free hint), 3 a first
# easy draw level, 4 the tap-sequence tutorial, 6 / 7 / 11 the first erase, drag and search
# levels (overlays cleared by the first touch; 6 and 11 get a free hint). After that the modes
# take turns with difficulty rising, a cut level about every nine, look-alikes kept apart.
# (old number, picture folder, new number)
TABLE = [
    (101, 'level101',               1),  # PullPin: She always plays paper. Pick his winning move!
    (  2, 'level2',                 2),  # Draw: No string, no flying. Help the kite!
    (  1, 'level1',                 3),  # Draw: Somebody broke the cup's handle. Draw a new one!
    (102, 'level102',               4),  # PullPin: Stack the rings on the pole, biggest first!
    (  3, 'level3',                 5),  # Draw: This table is one leg short. Fix it!
    (103, 'level103',               6),  # Delete: Someone is freezing under the snow. Dig them out!
    (105, 'level105',               7),  # Drag: The puppy is hungry!
    (  4, 'level4',                 8),  # Draw: Even the sun has bad days. Give it a smile!
    ( 42, 'erase-gift-wrap',        9),  # Delete: Grandma sent a present. Peek inside!
    (  6, 'level6',                10),  # Draw: 1% battery! Plug the phone in, quick!
    (108, 'level108',              11),  # Search: A ladybug is hiding in the garden. Find it!
    (107, 'level107',              12),  # Drag: One piece is missing. Finish the puzzle!
    (  7, 'level7',                13),  # Draw: The bridge is out! Draw a way across.
    ( 46, 'xray-gift-puppy',       14),  # Xray: Three boxes, one puppy. Which box is it?
    ( 44, 'cut-pinata',            15),  # Cut: The party can't start until the piñata opens. Help!
    (  5, 'level5',                16),  # Draw: Brrr! The snowman forgot his scarf.
    ( 43, 'search-one-sock',       17),  # Search: The washing machine ate a sock. Find it!
    (  8, 'level8',                18),  # Draw: Ice cream, no cone? Draw one before it drips!
    ( 45, 'drag-cloud-sun',        19),  # Drag: The flower is too sad to bloom. Cheer it up!
    ( 47, 'erase-pirate-map',      20),  # Delete: Oops, coffee on the treasure map! Where is the gold?
    (  9, 'level9',                21),  # Draw: The ukulele has four pegs but only three strings. Fix it!
    ( 54, 'xray-suitcase-banana',  22),  # Xray: Airport check! Which suitcase hides a banana?
    ( 49, 'key-doormat-key',       23),  # Drag: Locked out! Where would you hide a spare key?
    ( 10, 'level10',               24),  # Draw: This love letter can't be posted open. Seal it!
    ( 48, 'search-two-eggs',       25),  # Search: The bunny hid 2 eggs. Find them!
    ( 52, 'cut-ice-fish',          26),  # Cut: Brr! The fish is frozen in the sky. Send it home!
    ( 12, 'level12',               27),  # Draw: This cat looks unfinished. Give it a tail!
    ( 51, 'erase-mask-thief',      28),  # Delete: Someone stole the cookies. Unmask the thief!
    ( 11, 'level11',               29),  # Draw: Dinner time! But the fishing rod has no line.
    ( 41, 'drag-snowman-nose',     30),  # Drag: The snowman feels incomplete. Fix him!
    (109, 'level109',              31),  # Search: Laundry day! Find the two lost socks.
    ( 13, 'level13',               32),  # Draw: The wind is blowing, but the boat won't budge. Help it!
    (112, 'level112',              33),  # Xray: The kitten loves boxes. Which one is it hiding in?
    (104, 'level104',              34),  # Delete: He is growing his moustache for a contest. Shave off the rest!
    ( 14, 'level14',               35),  # Draw: Help the fish get back into the water!
    ( 59, 'cut-cheese-moon',       36),  # Cut: The mouse wants the moon for dinner. Bring it down!
    ( 50, 'drag-umbrella-cat',     37),  # Drag: This cat hates getting wet. Help it!
    ( 15, 'level15',               38),  # Draw: Knock knock! Somebody wants to come out.
    ( 53, 'search-three-stars',    39),  # Search: It's the middle of the day. Find 3 stars anyway!
    ( 16, 'level16',               40),  # Draw: It's too dark to read. Plug in the lamp!
    ( 61, 'xray-basket-snake',     41),  # Xray: The snake charmer lost his snake. Which basket?
    ( 56, 'erase-sad-clown',       42),  # Delete: The clown is sad. Make him smile, but keep his nose!
    ( 17, 'level17',               43),  # Draw: This storm cloud is all rumble and no flash. Help it out!
    ( 55, 'drag-cat-nest',         44),  # Drag: Mama bird can't get home. Why?
    (116, 'level116',              45),  # Cut: Get the ball down into the basket!
    ( 18, 'level18',               46),  # Draw: This bunny can't hear the carrots calling. Give it ears!
    ( 57, 'search-four-keys',      47),  # Search: The janitor lost 4 keys. Find them all!
    ( 62, 'erase-brick-wall',      48),  # Delete: The mouse smells cheese. Clear the way, but don't wake the cat!
    ( 19, 'level19',               49),  # Draw: Rain is on the way and this house has no roof!
    (106, 'level106',              50),  # Drag: Sunny all day, says the weather report. Where is the sun?
    ( 21, 'level21',               51),  # Draw: The train is late, and nobody built the tracks!
    (113, 'level113',              52),  # Xray: The dog buried its bone at the beach. Where?
    (110, 'level110',              53),  # Search: Three shooting stars are hiding among the stars. Catch them!
    ( 20, 'level20',               54),  # Draw: Get the mouse to the cheese without waking the cat!
    (115, 'level115',              55),  # Cut: The wolf wants to cross the bridge to the sheep. Stop it!
    ( 58, 'drag-battery-robot',    56),  # Drag: The robot won't wake up. Any idea why?
    ( 22, 'level22',               57),  # Draw: The bee wants to visit every flower in one trip!
    ( 65, 'erase-night-rooster',   58),  # Delete: The rooster overslept. Wake him up!
    ( 63, 'search-three-mice',     59),  # Search: The cat wants to play. Find 3 mice!
    ( 23, 'level23',               60),  # Draw: The astronaut is homesick. Fly around the Moon and back home!
    ( 60, 'key-rock-worm',         61),  # Drag: The chicks are hungry. Find them some lunch!
    ( 24, 'level24',               62),  # Draw: When pigs fly... Make it happen!
    ( 66, 'xray-cat-fish',         63),  # Xray: The fish is gone. The cat says it wasn't him. Check!
    (114, 'level114',              64),  # Cut: The mouse can't reach the cheese. Share it out!
    ( 25, 'level25',               65),  # Draw: The door is way up there. Build some stairs!
    (111, 'level111',              66),  # Search: The bunny hid four eggs. Find them all!
    ( 70, 'erase-ice-penguin',     67),  # Delete: The penguin is starving. Dig out dinner, but don't scratch the penguin!
    ( 26, 'level26',               68),  # Draw: X marks the spot. Follow the map to the treasure!
    ( 64, 'drag-box-cat',          69),  # Drag: Hide and seek! The cat is somewhere here.
    ( 27, 'level27',               70),  # Draw: Make a wish! Draw the star without lifting your finger.
    ( 67, 'search-two-glasses',    71),  # Search: Grandpa lost his glasses again. Find both pairs!
    ( 68, 'cut-coconuts',          72),  # Cut: The monkey is hungry. Drop both coconuts in one swipe!
    ( 28, 'level28',               73),  # Draw: The puppy smells its bone. Lead it through the hedge maze!
    ( 69, 'drag-moon-wolf',        74),  # Drag: The wolf wants to howl, but something is missing.
]

# Chapter unlock levels in the main sequence, in the order of CHAPTERS.
UNLOCK = {"Circle": 10, "Human": 22, "Around": 36, "Cut": 50}

NEW_BY_OLD = {old: new for old, _, new in TABLE}


def new_number(old):
    """The playing position of the template a generator writes as Level<old>."""
    return NEW_BY_OLD[old]


def picture_key(path):
    with open(path) as f:
        keys = collections.Counter(re.findall(r'"art/levels/([^/"]+)/', f.read()))
    return keys.most_common(1)[0][0] if keys else None


def numbered(folder, ext):
    return sorted(int(m.group(1)) for name in os.listdir(folder)
                  if (m := re.fullmatch(r"Level(\d+)\." + ext, name)))


def tracked(path):
    return subprocess.run(["git", "ls-files", "--error-unmatch", path], cwd=ROOT,
                          capture_output=True).returncode == 0


def move(src, dst, dry):
    if dry:
        return
    if tracked(src):
        subprocess.run(["git", "mv", "-f", src, dst], cwd=ROOT, check=True)
    else:
        os.replace(src, dst)


def remove(path, dry):
    if dry:
        return
    if tracked(path):
        subprocess.run(["git", "rm", "-q", "-f", path], cwd=ROOT, check=True)
    else:
        os.remove(path)


def plan():
    """Current number of each key's template; None and a message when the set does not match."""
    by_key = collections.defaultdict(list)
    for n in numbered(LEVELS, "json"):
        by_key[picture_key(os.path.join(LEVELS, f"Level{n}.json"))].append(n)
    rows = {key: (old, new) for old, key, new in TABLE}
    unknown = sorted(set(by_key) - set(rows), key=str)
    missing = sorted(set(rows) - set(by_key))
    if unknown or missing:
        return None, (f"templates not in the table: {unknown}; " if unknown else "") + \
            (f"table rows without a template: {missing}" if missing else "")
    current, stale = {}, []
    for key, numbers in by_key.items():
        old, new = rows[key]
        # A generator's fresh output sits at the old number; other copies are stale.
        keep = old if (len(numbers) > 1 and old in numbers) else numbers[0]
        if len(numbers) > 1 and old not in numbers:
            return None, f"template {key} appears as {numbers}"
        current[key] = keep
        stale += [n for n in numbers if n != keep]
    return (current, stale), None


def retitle(n, dry):
    """The template's object name and the solution's header carry the level's number."""
    if dry:
        return
    for path, pattern, repl in ((f"Level{n}.json", r'"name": "Level\d+"', f'"name": "Level{n}"'),
                                (f"Level{n}.solution", r"^# Level \d+", f"# Level {n}")):
        full = os.path.join(LEVELS, path)
        with open(full) as f:
            text = f.read()
        new = re.sub(pattern, repl, text, count=1, flags=re.M)
        if new != text:
            with open(full, "w") as f:
                f.write(new)


def arrange(dry):
    result, err = plan()
    if err:
        sys.exit(f"arrange_main_sequence: {err}")
    current, stale = result
    for n in stale:
        for ext in ("json", "solution"):
            path = os.path.join(LEVELS, f"Level{n}.{ext}")
            if os.path.exists(path):
                print(f"remove stale Level{n}.{ext}")
                remove(path, dry)
    moves = [(current[key], new) for _, key, new in TABLE if current[key] != new]
    for src, _ in moves:  # through temporary names, so no move overwrites a waiting template
        for ext in ("json", "solution"):
            move(os.path.join(LEVELS, f"Level{src}.{ext}"),
                 os.path.join(LEVELS, f"Level{src}.arranging.{ext}"), dry)
    for src, dst in moves:
        print(f"Level{src} -> Level{dst}")
        for ext in ("json", "solution"):
            move(os.path.join(LEVELS, f"Level{src}.arranging.{ext}"),
                 os.path.join(LEVELS, f"Level{dst}.{ext}"), dry)
    for _, _, new in TABLE:
        retitle(new, dry)
    return len(TABLE)


def set_counts(count, dry):
    """maxLevel of the game manager and the chapter rows of the start-up scene, edited in place."""
    with open(SPLASH) as f:
        text = f.read()
    scene = json.loads(text)
    manager = next(c for o in scene["objects"] for c in o.get("components", [])
                   if c.get("type") == "GameManager")
    text = text.replace(f'"maxLevel": {manager["maxLevel"]},', f'"maxLevel": {count},', 1)
    for name in CHAPTERS:
        levels = len(numbered(os.path.join(ASSETS, f"LevelsChapter{name}"), "json"))
        text, n = re.subn(r'(\{ *"chapter_Name": "%s", *"level_Unlock": )\d+(, *"maxLevel": )\d+' % name,
                          lambda m: f"{m.group(1)}{UNLOCK[name]}{m.group(2)}{levels}", text)
        if n != 1:
            sys.exit(f"arrange_main_sequence: no single {name} row in {SPLASH}")
        print(f"chapter {name}: unlock at {UNLOCK[name]}, {levels} levels")
    check = json.loads(text)  # still valid JSON
    assert next(c for o in check["objects"] for c in o.get("components", [])
                if c.get("type") == "GameManager")["maxLevel"] == count
    if not dry:
        with open(SPLASH, "w") as f:
            f.write(text)
    print(f"main sequence: {count} levels")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dry-run", action="store_true")
    args = parser.parse_args()
    set_counts(arrange(args.dry_run), args.dry_run)
