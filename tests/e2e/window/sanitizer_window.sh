#!/bin/sh
# The sanitizer build in a window on a virtual X server, with the suppression file the README
# names: it starts, is closed (SIGTERM, which SDL turns into a quit), and exits 0 with no leak
# report.
# Usage: sanitizer_window.sh BINARY SUPPRESSIONS
set -u
bin=$1 supp=$2
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "skipped: Xvfb did not start"; exit 77; }
DISPLAY=:$(cat "$tmp/display") SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$supp" \
    "$bin" --data-dir "$tmp/data" 2>"$tmp/err" &
game=$!
sleep 8
kill -TERM $game
wait $game
rc=$?
if [ $rc -ne 0 ] || grep -q "LeakSanitizer\|ERROR: AddressSanitizer" "$tmp/err"; then
    echo "FAILED: exit $rc"
    tail -40 "$tmp/err"
    exit 1
fi
grep -q "window: .* frames" "$tmp/data/log.txt" || { echo "FAILED: the window never ran"; exit 1; }
echo "window under the sanitizers: no report"
