"""What the end-to-end script writers (tests/e2e/*/make_*.py) share: where the shipped assets
are, the recorded solutions, the start-up scene's game manager, and the lines they write."""
import json
import os
import re

E2E = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(E2E, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def first_solution(f):
    """The commands of a solution file's first solution: a file may hold several, each after a
    "## solution <name>" line."""
    out, headers = [], 0
    for line in f:
        if re.match(r"\s*##\s+solution\b", line):
            headers += 1
            if headers > 1:
                break
        elif line.strip() and not line.startswith("#"):
            out.append(line.rstrip("\n"))
    return out


def recorded(folder, n):
    """The first solution of assets/<folder>/Level<n>.solution."""
    with open(os.path.join(ASSETS, folder, f"Level{n}.solution")) as f:
        return first_solution(f)


def start_up_manager():
    """The GameManager component of the start-up scene (at any depth of its objects)."""
    with open(os.path.join(ASSETS, "scenes", "Splash.json")) as f:
        scene = json.load(f)

    def find(o):
        for c in o.get("components", []):
            if c.get("type") == "GameManager":
                return c
        for child in o.get("children", []):
            if (found := find(child)) is not None:
                return found
        return None

    for o in scene["objects"]:
        if (found := find(o)) is not None:
            return found
    raise SystemExit("no GameManager in the start-up scene")


def expect(obj):
    return "#expect " + json.dumps(obj)


def write_script(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
