#!/bin/sh
# What the headless game refuses, and that a refusal leaves nothing behind:
#  - a --script that names a folder, or is malformed, exits 2 before the game starts: the data
#    folder it names is never made;
#  - a screenshot into a folder that does not exist fails the script (exit 1) and makes no
#    folder.
# Usage: refusals.sh BINARY
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

mkdir "$tmp/a-folder"
"$bin" --headless --data-dir "$tmp/data1" --script "$tmp/a-folder" 2>"$tmp/err"
rc=$?
[ $rc -eq 2 ] || fail "a folder as --script exited $rc"
grep -q "is a folder" "$tmp/err" || fail "no message for a folder as --script: $(cat "$tmp/err")"
[ ! -e "$tmp/data1" ] || fail "a folder as --script still started the game: $(ls "$tmp/data1")"

printf 'frames 2\nfrobnicate\n' > "$tmp/bad.script"
"$bin" --headless --data-dir "$tmp/data2" --script "$tmp/bad.script" 2>"$tmp/err"
rc=$?
[ $rc -eq 2 ] || fail "a malformed script exited $rc"
grep -q "line 2" "$tmp/err" || fail "the message does not name the line: $(cat "$tmp/err")"
[ ! -e "$tmp/data2" ] || fail "a malformed script still started the game: $(ls "$tmp/data2")"

printf 'frames 2\nscreenshot %s/no-such-folder/shot.png\n' "$tmp" |
    "$bin" --headless --data-dir "$tmp/data3" --script - 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || fail "a screenshot into a missing folder exited $rc"
grep -q "does not exist" "$tmp/err" || fail "no message for the missing folder: $(cat "$tmp/err")"
[ ! -e "$tmp/no-such-folder" ] || fail "the screenshot made the missing folder"

printf 'frames 2\nscreenshot %s/shot.png\n' "$tmp" |
    "$bin" --headless --data-dir "$tmp/data4" --script - || fail "a plain screenshot failed"
[ -s "$tmp/shot.png" ] || fail "no screenshot written"
ls "$tmp" | grep -q tmp- && fail "a temporary file was left: $(ls "$tmp")"
echo "refusals: all as expected"
