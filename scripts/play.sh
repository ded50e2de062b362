#!/usr/bin/env bash
# Builds the game and starts it: in a window where a display exists, otherwise it says so
# and shows how to run it headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target pocket-riddles
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found, so no window can open. The game runs headless like this:"
  echo "  build/release/pocket-riddles --headless --data-dir /tmp/pr-data --frames 500"
  echo "or under a virtual display: xvfb-run -s '-screen 0 1280x1024x24' build/release/pocket-riddles"
  exit 0
fi
exec build/release/pocket-riddles "$@"
