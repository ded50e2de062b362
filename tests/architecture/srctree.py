"""What the architecture checks share: the walk over a source tree, a copy of it to plant
violations in, and the command line (a tree to check, or --selftest)."""
import contextlib
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def sources(root, ext=(".h", ".cpp")):
    """(path below root with "/" separators, full path) of every file ending in ext, in order."""
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(ext):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, root).replace(os.sep, "/"), path


@contextlib.contextmanager
def copy_of(root):
    """A scratch copy of the tree, removed afterwards."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "src")
        shutil.copytree(root, copy)
        yield copy


def main(argv, violations, selftest):
    """Checks the tree named on the command line (default: the repository's src/): prints each
    violation and returns 1 when there is any; with --selftest returns what selftest says."""
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.join(HERE, "..", "..", "src")
    if "--selftest" in argv:
        return selftest(root)
    found = violations(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit("srctree.py is a module of layers.py and mode_homes.py")
