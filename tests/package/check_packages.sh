#!/usr/bin/env bash
# Builds the Debian packages (amd64 from build/linux64, i386 from build/linux32) and the
# Windows zip (build/win64, with build/win32's program), and checks them as their users get
# them: lintian without an error on each package; each unpacked with dpkg-deb -x (nothing is
# installed on this machine) and its files, modes and metadata checked (check_contents.py);
# the unpacked programs through transcript cases (--version, --help, the bench total, an
# xboard "protover 2" game opening); one game under xboard against Fairy-Max, the engine
# started from the unpacked plugin file (plugin_game.py); the zip unpacked, its files
# checked, and both .exe run under wine (--version, the bench total).
#
#   bash tests/package/check_packages.sh [WORKDIR]     (default build/package-check)
#
# The four builds must be configured (tests/run_all.sh does it); the Windows programs run
# with WINEPREFIX (default build/wineprefix). Exit status 0 when every check passed.
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
work=$(realpath -m "${1:-build/package-check}")
jobs=${DRASK_JOBS:-2}
export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix} WINEDEBUG=-all

bash tests/ensure_packages.sh lintian dpkg-dev file unzip man-db groff-base libc6:i386 libgcc-s1:i386 || exit 1

passed=0
failed=0
failures=()
check() {
  local name=$1
  shift
  echo "--- $name"
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failures+=("$name")
  fi
}

pack() {
  local dir=$1 generator=$2
  shift 2
  [ -f "build/$dir/CMakeCache.txt" ] || { echo "build/$dir is not configured" >&2; return 1; }
  cmake "build/$dir" "$@" >"build/$dir.package.log" 2>&1 &&
    cmake --build "build/$dir" -j"$jobs" >>"build/$dir.package.log" 2>&1 &&
    rm -rf "build/$dir/packages" &&
    (cd "build/$dir" && cpack -G "$generator") >>"build/$dir.package.log" 2>&1 ||
    { cat "build/$dir.package.log"; return 1; }
  ls "build/$dir"/packages/*.* | tee -a "build/$dir.package.log"
}

# A GUI game that cannot run here (no xboard, Fairy-Max or Xvfb) is skipped, as the GUI tests are.
plugin_game() {
  python3 tests/package/plugin_game.py "$@"
  local status=$?
  [ $status -eq 77 ] && echo "skipped (status 77)" && return 0
  return $status
}

rm -rf "$work"
mkdir -p "$work"
version=$(sed -n 's/.*PROGRAM_VERSION = "\([^"]*\)".*/\1/p' frontend/version.h)

check "package build/linux64 (amd64)" pack linux64 DEB
check "package build/linux32 (i386)" pack linux32 DEB
check "zip build/win64 with build/win32's program" pack win64 ZIP "-DDRASK_ZIP_PROGRAMS=$root/build/win32/drask32.exe"

transcripts=tests/transcripts/cases
for arch in amd64 i386; do
  case $arch in amd64) dir=linux64 bits=64 ;; i386) dir=linux32 bits=32 ;; esac
  deb=build/$dir/packages/drask_${version}_$arch.deb
  [ -f "$deb" ] || continue
  check "lintian $deb" lintian --fail-on error --show-overrides "$deb"
  check "unpack $deb" dpkg-deb -x "$deb" "$work/$arch"
  check "contents of $deb" python3 tests/package/check_contents.py deb "$deb" "$work/$arch" "$arch"
  check "unpacked drask$bits ($arch)" python3 tests/transcripts/run.py -p "$work/$arch/usr/games/drask$bits" \
    "$transcripts/console_args_version.t" "$transcripts/console_args_help.t" \
    "$transcripts/bench.t" "$transcripts/xboard_typical.t"
  check "xboard game from the plugin file of $deb" plugin_game "$work/$arch" "$work/$arch-xboard"
done

zip=build/win64/packages/drask-$version-windows.zip
if [ -f "$zip" ]; then
  check "unzip $zip" unzip -q "$zip" -d "$work/windows"
  check "contents of $zip" python3 tests/package/check_contents.py zip "$work/windows"
  for program in drask64.exe drask32.exe; do
    check "unzipped $program under wine" python3 tests/transcripts/run.py --wine-prefix "$WINEPREFIX" \
      -p "$work/windows/drask-$version-windows/$program" \
      "$transcripts/console_args_version.t" "$transcripts/bench.t"
  done
fi

echo
for name in "${failures[@]}"; do echo "FAILED: $name"; done
echo "packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
