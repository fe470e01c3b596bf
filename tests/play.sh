#!/usr/bin/env bash
# Builds the 64-bit Linux program when needed and starts it at the console in the current
# directory (where it looks for DRASKx.ini). Arguments go to the program, e.g. i=my.ini.
set -euo pipefail
here=$PWD
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tests/ensure_packages.sh" cmake g++ googletest libgtest-dev
dir=$root/build/linux64
log=$root/build/play-build.log
mkdir -p "$root/build"
{
  [ -f "$dir/CMakeCache.txt" ] || cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$dir" --target drask -j2
} >"$log" 2>&1 || { cat "$log"; echo "build failed (log: $log)" >&2; exit 1; }
cd "$here"
exec "$dir/drask64" "$@"
