#!/usr/bin/env bash
# Serves build/web (scripts/build-web.sh) on 127.0.0.1 and prints the address to open.
# PORT=0 picks a free port. Stop it with Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/web/index.html ]; then
    echo "serve-web: build/web is empty: run scripts/build-web.sh first" >&2
    exit 1
fi
exec python3 scripts/web/serve.py build/web --port "${PORT:-8321}"
