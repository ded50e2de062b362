#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, pocket-riddles.js/.wasm/.data
# (the assets and fonts, preloaded), the web app manifest with its icons and a service worker
# that keeps the whole build for offline play. Installs emscripten when it is missing; the
# libraries are built once from Debian's sources into a cache outside the clone
# (scripts/web/build-libs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
bash scripts/web/install-deps.sh
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${PR_WEB_JOBS:-6}"

prefix="$(PR_WEB_JOBS="$jobs" bash scripts/web/build-libs.sh | tail -n1)"
mkdir -p "$root/build"
cmake_dir="$root/build/web-cmake"
out="$root/build/web"
emcmake cmake -S . -B "$cmake_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPR_WEB_PREFIX="$prefix" >"$root/build/web-cmake.log" 2>&1 ||
    { tail -n 30 "$root/build/web-cmake.log" >&2; exit 1; }
cmake --build "$cmake_dir" -j "$jobs" --target pocket-riddles

rm -rf "$out"
mkdir -p "$out/icons"
page="$root/src/platform/web/page"
cp "$cmake_dir"/pocket-riddles.{js,wasm,data} "$out/"
cp "$page/index.html" "$page/manifest.webmanifest" "$out/"
cp "$page"/icons/*.png "$out/icons/"

# The service worker names every file of this build and a version taken from their contents.
files=(./ index.html pocket-riddles.js pocket-riddles.wasm pocket-riddles.data
       manifest.webmanifest icons/icon-192.png icons/icon-512.png)
version="$(cd "$out" && cat "${files[@]:1}" | sha256sum | cut -c1-16)"
list="$(printf '"%s",' "${files[@]}")"
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[${list%,}]|" "$page/sw.js" >"$out/sw.js"

total=0
for f in pocket-riddles.js pocket-riddles.wasm pocket-riddles.data index.html; do
    total=$((total + $(gzip -9c "$out/$f" | wc -c)))
done
echo "build-web: $out (version $version, $((total / 1024)) KiB gzip for a first visit)"
