#!/usr/bin/env bash
# The desktop build's figures beside the page's (docs/web.md): the game in a real window under
# Xvfb at a phone's device size for a few seconds, from a fresh data folder. Prints the time to
# the window's first frame and the frame work the window loop logs on closing.
#   scripts/web/desktop-figures.sh [BINARY] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
bin="${1:-build/release/pocket-riddles}"
[ -x "$bin" ] || bin=build/debug/pocket-riddles
seconds="${2:-12}"
data="$(mktemp -d)"
start=$(date +%s%N)
xvfb-run -a -s "-screen 0 1200x2600x24" "$bin" --size 1170x2532 --data-dir "$data" >/dev/null 2>&1 &
runner=$!
until grep -q "^window: 1170x2532" "$data/log.txt" 2>/dev/null; do sleep 0.01; done
first=$((($(date +%s%N) - start) / 1000000))
sleep "$seconds"
# The game itself, not xvfb-run: a window closed by the system ends the loop and logs.
game=$(pgrep -P "$runner" -f "$bin" || pgrep -f -- "--data-dir $data" | head -n1)
kill -TERM "$game"
wait "$runner" || true
echo "desktop ($bin): window up after ${first} ms; $(grep '^window: .* frames' "$data/log.txt")"
rm -rf "$data"
