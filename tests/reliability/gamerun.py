"""Shared parts of the reliability drivers: where the game's files are, the recorded level
solutions, reading the stored preferences as the game would, spotting sanitizer reports, and a
copy of the game started on a script and killed at a chosen moment."""
import json
import os
import re
import signal
import subprocess
import threading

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


def add_round_arguments(ap):
    """The command line of the drivers that play rounds of the main levels."""
    ap.add_argument("--game", required=True, help="the pocket-riddles binary")
    ap.add_argument("--rounds", type=int, default=30)
    ap.add_argument("--levels", type=int, default=8, help="play the first N main levels")
    ap.add_argument("--seed", type=int, default=1)


class Started:
    """One headless copy of the game playing the script at `script_path` on `data_dir`, its
    standard output and error in files beside the script. It is killed with SIGKILL after
    `kill_after` seconds unless it has ended by then; `finish` waits for it and reads both."""

    def __init__(self, game, data_dir, script_path, kill_after):
        self.out_path, self.err_path = script_path + ".out", script_path + ".err"
        with open(self.out_path, "w") as out, open(self.err_path, "w") as err:
            self.proc = subprocess.Popen([game, "--headless", "--data-dir", data_dir,
                                          "--script", script_path], stdout=out, stderr=err,
                                         env=ENV)
        self.killed = False
        self.timer = threading.Timer(kill_after, self.kill)
        self.timer.start()

    def kill(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.killed = True

    def finish(self):
        self.proc.wait()
        self.timer.cancel()
        with open(self.out_path, errors="replace") as f:
            self.stdout = f.read()
        with open(self.err_path, errors="replace") as f:
            self.stderr = f.read()
        return self
