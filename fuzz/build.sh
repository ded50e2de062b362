#!/usr/bin/env bash
# Configures and builds the fuzz targets in build/fuzz: clang-14, libFuzzer, address and
# undefined-behaviour sanitizers over the whole engine and game.
#   fuzz/build.sh            (PR_FUZZ_JOBS=N to change the parallel jobs, default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
if [[ ! -f $build/CMakeCache.txt ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPR_FUZZ=ON -DPR_BUILD_TESTS=OFF -DPR_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target fuzz_targets -j "${PR_FUZZ_JOBS:-6}"
