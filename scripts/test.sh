#!/usr/bin/env bash
# Builds the game and runs every test: the debug build, then the sanitizer build, the fuzz
# targets, and the browser build in headless Chromium (scripts/test-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j "$jobs"
# The fuzz targets of every loader of outside data, a few seconds each (clang-14 + libFuzzer).
PR_FUZZ_JOBS="$jobs" bash fuzz/run-all.sh 6
# The browser build: the page played as a phone in headless Chromium.
PR_WEB_JOBS="$(( jobs < 6 ? jobs : 6 ))" bash scripts/test-web.sh
