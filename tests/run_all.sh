#!/usr/bin/env bash
# The test command. Installs what is missing (as root, with apt), builds the four programs
# (build/linux64/drask64, build/linux32/drask32, build/win64/drask64.exe, build/win32/drask32.exe)
# and runs every test through CTest: the unit tests of the two Linux builds, and the transcript
# cases against all four programs, the Windows ones under wine. A fifth build, build/asan, has
# drask64 and the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer (no recovery:
# any report ends the program and fails its test) and runs the unit tests and every transcript
# case; then each fuzz target of tests/fuzz runs for DRASK_FUZZ_SECONDS (default 20). After the
# tests of the two Linux builds, tests/package/check_packages.sh builds the Debian packages and
# the Windows zip and checks them unpacked. Exits non-zero when a build or any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${DRASK_JOBS:-2}
started=$SECONDS
step() { printf '\n=== %s (%ds)\n' "$*" $((SECONDS - started)); }

step "packages"
bash tests/ensure_packages.sh cmake g++ g++-multilib mingw-w64 wine wine64 wine32:i386 \
  googletest libgtest-dev python3 xvfb xdotool imagemagick dbus-daemon xboard polyglot uci2wb \
  pychess gnome-chess knights scid fairymax phalanx stockfish clang libclang-rt-14-dev llvm

# The UCI client test's Node packages (node-uci, chess.js), at the versions of its lock file.
command -v node >/dev/null && command -v npm >/dev/null || bash tests/ensure_packages.sh nodejs npm
mkdir -p build/uciclient
cp tests/uciclient/package.json tests/uciclient/package-lock.json build/uciclient/
npm ci --prefix build/uciclient --no-audit --no-fund --ignore-scripts --loglevel=error

build() {
  local dir=$1
  shift
  step "build $dir"
  cmake -S . -B "build/$dir" -DCMAKE_BUILD_TYPE=Release "$@" >"build/$dir.configure.log" 2>&1 ||
    { cat "build/$dir.configure.log"; return 1; }
  cmake --build "build/$dir" -j"$jobs"
}
mkdir -p build
build win64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64.cmake"
build win32 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32.cmake"
build linux32 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/linux32.cmake" -DBUILD_TESTING=ON
build linux64 -DBUILD_TESTING=ON \
  "-DDRASK_TRANSCRIPT_PROGRAMS=$root/build/win64/drask64.exe;$root/build/win32/drask32.exe" \
  "-DDRASK_WINEPREFIX=$root/build/wineprefix"
# The GUI match plays on the wall clock, which a sanitized program (several times slower,
# and checking its clock only every POLL_INTERVAL nodes) could lose on time; linux64 plays it.
build asan -DBUILD_TESTING=ON -DDRASK_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRASK_GUI_TEST=OFF
for program in build/linux64/drask64 build/linux32/drask32 build/win64/drask64.exe build/win32/drask32.exe; do
  [ -f "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

step "wine prefix"
export WINEPREFIX=$root/build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  timeout 600 wine wineboot --init </dev/null >/dev/null 2>&1 || true
  timeout 120 wineserver -w || true
fi
# One server for the whole run: wine's services then start once, not once per test.
wineserver -p </dev/null >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null || true' EXIT

failed=()
for dir in linux64 linux32; do
  step "tests in build/$dir"
  ctest --test-dir "build/$dir" --output-on-failure --no-tests=error -j"$jobs" || failed+=("$dir")
done

# The Debian packages and the Windows zip, built from the builds above and checked unpacked.
step "Debian packages and Windows zip"
DRASK_JOBS=$jobs bash tests/package/check_packages.sh || failed+=(packages)

# Every report is fatal; a leak at exit fails the program too.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1
step "tests in build/asan (sanitizers)"
DRASK_TIMEOUT_SCALE=3 ctest --test-dir build/asan --output-on-failure --no-tests=error -j"$jobs" || failed+=(asan)
step "fuzz targets"
bash tests/fuzz/run.sh || failed+=(fuzz)

# CTest names a build's failed tests only at the end of its own run, far up the log: they are
# named again here, each with the first lines of its output that tell a failure, so that the
# log's last lines say what failed.
failedTests() {
  local dir=build/$1
  [ -f "$dir/Testing/Temporary/LastTestsFailed.log" ] || return 0
  awk -F: 'NR == FNR { failed[$2] = 1; next }
    / Test: / { name = $NF; sub(/^ +/, "", name); shown = 0; inside = 0 }
    /^Output:$/ { inside = 1; next }
    /^<end of output>$/ { if (inside && name in failed && !shown) print "    " name; inside = 0 }
    inside && name in failed && shown < 4 && /FAIL|[Ff]ailure|[Ee]rror|expected|[Tt]imeout|^  at / {
      if (!shown) print "    " name ":"
      print "      " substr($0, 1, 200); shown++ }' \
    "$dir/Testing/Temporary/LastTestsFailed.log" "$dir/Testing/Temporary/LastTest.log"
}

step "done"
if [ ${#failed[@]} -ne 0 ]; then
  for dir in "${failed[@]}"; do failedTests "$dir"; done
  echo "FAILED: tests in ${failed[*]}"
  exit 1
fi
echo "all tests passed"
