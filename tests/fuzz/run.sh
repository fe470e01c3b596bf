#!/usr/bin/env bash
# Builds the fuzz targets (clang + libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# in build/fuzz) and runs each for a bounded time from its seed corpus in
# tests/fuzz/corpus/<target>. Exits non-zero when a target reports a fault (a sanitizer
# report, a broken invariant, a hang over 10 s or a crash); the input that caused it is
# kept as build/fuzz/run/<target>-crash-... and the end of the log is shown.
#
#   bash tests/fuzz/run.sh                 every target for DRASK_FUZZ_SECONDS (default 20)
#   bash tests/fuzz/run.sh console ini     only these
#
# The seeds are copied first, so a run never changes the committed corpus; with
# DRASK_FUZZ_CORPUS=DIR the inputs found are kept in DIR/<target> instead and reused by
# the next run (tests/fuzz/run_long.sh does that). To replay one input:
#   build/fuzz/fuzz_console FILE   (DRASK_FUZZ_VERBOSE=1 keeps the program's output)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${DRASK_FUZZ_SECONDS:-20}
jobs=${DRASK_JOBS:-2}
targets=("$@")
[ ${#targets[@]} -ne 0 ] || targets=(console fen posfile setup ini xboard uci)

mkdir -p build
cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >build/fuzz.configure.log 2>&1 ||
  { cat build/fuzz.configure.log; exit 1; }
cmake --build build/fuzz -j"$jobs"

# Absolute paths: the targets work in a directory of their own.
run=$root/build/fuzz/run
rm -rf "$run"
mkdir -p "$run"
failed=()
for target in "${targets[@]}"; do
  seeds=$root/tests/fuzz/corpus/$target
  [ -d "$seeds" ] || { echo "no seed corpus for $target" >&2; exit 1; }
  if [ -n "${DRASK_FUZZ_CORPUS:-}" ]; then
    mkdir -p "$DRASK_FUZZ_CORPUS/$target"
    corpus=$(cd "$DRASK_FUZZ_CORPUS/$target" && pwd)
    dirs=("$corpus" "$seeds")
  else
    corpus=$run/corpus-$target
    cp -r "$seeds" "$corpus"
    dirs=("$corpus")
  fi
  log=$run/$target.log
  echo "fuzz $target for ${seconds}s"
  if build/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -dict="$root/tests/fuzz/dict/$target.dict" -artifact_prefix="$run/$target-" -print_final_stats=1 \
      "${dirs[@]}" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done' "$log" | tr '\n' ' '
    echo
  else
    echo "FAULT in fuzz target $target:"
    tail -n 60 "$log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets with faults: ${failed[*]} (inputs in $run)"
  exit 1
fi
