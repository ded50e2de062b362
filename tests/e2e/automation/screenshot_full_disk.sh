#!/bin/sh
# A screenshot onto a full disk fails the script (exit 1) and leaves no cut-off file: the
# screenshot goes to a 4 KiB memory file system, mounted in a private mount namespace.
# Usage: screenshot_full_disk.sh BINARY
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! unshare -rm true 2>/dev/null; then
    echo "skipped: no private mount namespace here (unshare -rm)"
    exit 77
fi
mkdir "$tmp/full"
unshare -rm sh -c '
    mount -t tmpfs -o size=4k none "$1/full" || exit 3
    printf "frames 2\nscreenshot %s/full/shot.png\n" "$1" |
        "$2" --headless --data-dir "$1/data" --script - 2>"$1/err"
    echo $? > "$1/rc"
    ls -A "$1/full" > "$1/left"' sh "$tmp" "$bin"
rc=$(cat "$tmp/rc" 2>/dev/null || echo none)
[ "$rc" = 1 ] || { echo "FAILED: a screenshot onto a full disk exited $rc"; cat "$tmp/err"; exit 1; }
[ ! -s "$tmp/left" ] || { echo "FAILED: files left on the full disk: $(cat "$tmp/left")"; exit 1; }
grep -q "No space left" "$tmp/err" || { echo "FAILED: message: $(cat "$tmp/err")"; exit 1; }
echo "full disk: refused, nothing left"
