"""Shared parts of the reliability drivers: where the game's files are, the recorded level
solutions, reading the stored preferences as the game would, and spotting sanitizer reports."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

# What a sanitizer, the C++ runtime or the kernel prints when the process went wrong.
FAULT = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
                   r"terminate called|Segmentation fault|AddressSanitizer:DEADLYSIGNAL|"
                   r"SUMMARY: UndefinedBehaviorSanitizer")


def solution(path):
    """The automation lines of a recorded solution (comments and blank lines dropped)."""
    with open(path) as f:
        return [ln.strip() for ln in f if ln.strip() and not ln.lstrip().startswith("#")]


def solutions():
    """{(chapter, level): lines}: chapter "Max" for the main sequence, else the chapter name."""
    out = {}
    for folder in sorted(os.listdir(ASSETS)):
        m = re.fullmatch(r"Levels(?:Chapter(\w+))?", folder)
        if not m or not os.path.isdir(os.path.join(ASSETS, folder)):
            continue
        chapter = m.group(1) or "Max"
        for name in os.listdir(os.path.join(ASSETS, folder)):
            n = re.fullmatch(r"Level(\d+)\.solution", name)
            if n:
                out[(chapter, int(n.group(1)))] = solution(os.path.join(ASSETS, folder, name))
    return out


def main_levels():
    """Numbers of the shipped main-sequence templates that have a recorded solution, in order."""
    return sorted(level for (chapter, level) in solutions() if chapter == "Max")


class PrefsError(Exception):
    pass


def read_prefs(data_dir):
    """The stored preferences as a dict, {} when there is no file yet. Raises PrefsError when
    the file is not what the store writes: one flat JSON object of integers and texts."""
    path = os.path.join(data_dir, "prefs.json")
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        raw = f.read()
    try:
        doc = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        raise PrefsError(f"prefs.json does not parse ({e}): {raw[:200]!r}")
    if not isinstance(doc, dict):
        raise PrefsError(f"prefs.json is not an object: {raw[:200]!r}")
    for key, value in doc.items():
        if isinstance(value, bool) or not isinstance(value, (int, str)):
            raise PrefsError(f"prefs.json: {key} holds {value!r}")
    return doc


def faults(text):
    """The first lines of a sanitizer or runtime report in text, or ''."""
    m = FAULT.search(text)
    if not m:
        return ""
    start = text.rfind("\n", 0, m.start()) + 1
    return text[start:start + 3000]
