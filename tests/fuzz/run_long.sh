#!/usr/bin/env bash
# A longer fuzz run: every target (or those named) for SECONDS each (default 600), keeping
# the inputs found in build/fuzz/long/<target> so that the next long run starts from them.
#   bash tests/fuzz/run_long.sh [SECONDS] [TARGET...]
# A new seed worth keeping (say, the input of a mended fault) goes into
# tests/fuzz/corpus/<target>/ by hand, or into tests/fuzz/make_seeds.py.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=600
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
DRASK_FUZZ_SECONDS=$seconds DRASK_FUZZ_CORPUS=$PWD/build/fuzz/long exec bash tests/fuzz/run.sh "$@"
