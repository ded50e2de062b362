#!/usr/bin/env bash
# Builds the browser page, serves it on 127.0.0.1 and plays it in Debian's headless Chromium
# as a phone through puppeteer-core (installed from npm into build/web-test; it downloads no
# browser). Screenshots and figures land in build/web-test/out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
dir=build/web-test
mkdir -p "$dir"
if ! cmp -s scripts/web/test/package-lock.json "$dir/package-lock.json" || [ ! -d "$dir/node_modules/puppeteer-core" ]; then
    cp scripts/web/test/package.json scripts/web/test/package-lock.json "$dir/"
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
cp scripts/web/test/*.mjs "$dir/"

# The first visit's transfer: every file the page fetches, compressed as a server sends it.
sizes="{"
total=0
for f in index.html pocket-riddles.js pocket-riddles.wasm pocket-riddles.data manifest.webmanifest sw.js \
         icons/icon-192.png icons/icon-512.png; do
    n=$(gzip -9c "build/web/$f" | wc -c)
    total=$((total + n))
    sizes+="\"$f\": $n, "
done
sizes+="\"total\": $total}"
mkdir -p "$dir/out"
echo "$sizes" >"$dir/out/transfer.json"
echo "test-web: first visit transfers $((total / 1024)) KiB compressed"
node "$dir/web-test.mjs" . "$dir/out"
