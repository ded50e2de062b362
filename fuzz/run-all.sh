#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for SECONDS each, one after the other, from its
# seed corpus in fuzz/corpus/<target>/. New inputs go to a scratch folder, never into the repo;
# a crash leaves its input in build/fuzz/artifacts/ and fails the run.
#   fuzz/run-all.sh [--no-build] [--bin-dir DIR] SECONDS [TARGET...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=1
bin=$root/build/fuzz/fuzz
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --no-build) build=0; shift ;;
    --bin-dir) bin=$2; shift 2 ;;
    *) echo "run-all.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
seconds=${1:?usage: run-all.sh [--no-build] [--bin-dir DIR] SECONDS [TARGET...]}
shift
if [[ $build == 1 ]]; then "$here/build.sh" || exit 2; fi
targets=("$@")
if [[ ${#targets[@]} == 0 ]]; then
  for f in "$here"/*_fuzz.cpp; do n=$(basename "$f" _fuzz.cpp); targets+=("$n"); done
fi
# Longest input of each target: enough for the inputs that once broke the game (children nested
# 8,000 deep is about 110 KB) and for the largest file of its kind the game reads; libFuzzer's
# own default follows the seeds (a few KB) and never gets there.
max_len() {
  case $1 in
    template|scene) echo 262144 ;;
    prefs|sim_config|services_config|script) echo 65536 ;;
    *) echo 4096 ;;
  esac
}
artifacts=$root/build/fuzz/artifacts
mkdir -p "$artifacts"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
for t in "${targets[@]}"; do
  scratch=$(mktemp -d)
  log=$scratch/log
  dict=()
  [[ -f $here/dict/$t.dict ]] && dict=(-dict="$here/dict/$t.dict")
  "$bin/fuzz_$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=20 \
    -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$t-" "${dict[@]}" "$scratch" "$here/corpus/$t" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -1)
  if [[ $rc == 0 ]]; then
    echo "fuzz $t: ${runs:-?} executions in ${seconds}s, no finding (${cov:-no coverage line})"
  else
    echo "fuzz $t: FAILED (exit $rc) after ${runs:-?} executions"
    grep -E "ERROR|SUMMARY|fuzz:|Test unit written|runtime error" "$log" | head -20
    failed=1
  fi
  rm -rf "$scratch"
done
exit $failed
