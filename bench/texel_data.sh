#!/bin/bash
# The Texel tuner's data, from Drask's own games only: the strong configuration against
# itself, against the classic one and against the installed peers, through the real xboard
# GUI (bench/strength.py), then the quiet positions of every game with its result.
#
#   bash bench/texel_data.sh [GAMES] [CLOCK] [JOBS]     (defaults 200, 4+0.05, 7)
#
# GAMES are played against itself, half as many against the classic configuration and a
# quarter against each peer; TEXEL_MATCHES="self" (any of self classic phalanx sjeng
# fairymax) plays only those. Writes TEXEL_DIR (default build/texel): per match its PGNs and
# logs, and positions.txt, the tuner's input:
#   build/linux64/bench/drask_texel_tune tune build/texel/positions.txt 2 \
#       build/texel/weights.txt eval/strongweights.cpp [ENTRIES]
set -eu
cd "$(dirname "$0")/.."
games=${1:-200}
clock=${2:-4+0.05}
jobs=${3:-7}
matches=${TEXEL_MATCHES:-self classic phalanx sjeng fairymax}
out=${TEXEL_DIR:-build/texel}
drask=build/linux64/drask64
tuner=build/linux64/bench/drask_texel_tune
[ -x "$drask" ] && [ -x "$tuner" ] || {
    echo "build first: cmake -S . -B build/linux64 -DDRASK_BENCH=ON && cmake --build build/linux64 -j4" >&2
    exit 2
}
mkdir -p "$out"
# Copies of the programs, so that a rebuild during the matches changes nothing.
cp "$drask" "$out/drask64"
cp "$tuner" "$out/drask_texel_tune"
for match in $matches; do
    case $match in
        self) b="$out/drask64 search=strong" count=$games ;;
        classic) b="$out/drask64 search=classic" count=$((games / 2)) ;;
        *) b=$match count=$((games / 4)) ;;   # a peer that is not installed is named by strength.py
    esac
    python3 bench/strength.py -a "$out/drask64 search=strong" -b "$b" -g "$count" -c "$clock" -j "$jobs" \
        -d "$out/$match" > "$out/$match.log" 2>&1 || echo "match $match: status $? (see $out/$match.log)" >&2
    tail -n 9 "$out/$match.log"
done
"$out/drask_texel_tune" extract "$out/positions.txt" "$out"/*/g*/games.pgn
