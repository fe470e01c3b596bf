#!/bin/bash
# The Texel tuner's data, from Drask's own games only: the strong configuration against
# itself, against the classic one and against the installed peers, through the real xboard
# GUI (bench/strength.py), then the quiet positions of every game with its result.
#
#   bash bench/texel_data.sh [GAMES_PER_MATCH] [CLOCK] [JOBS]     (defaults 200, 4+0.05, 7)
#
# Writes build/texel/<match>/ (PGNs, logs) and build/texel/positions.txt, the tuner's input:
#   build/linux64/bench/drask_texel_tune tune build/texel/positions.txt 3 \
#       build/texel/weights.txt eval/strongweights.cpp
set -eu
cd "$(dirname "$0")/.."
games=${1:-200}
clock=${2:-4+0.05}
jobs=${3:-7}
drask=build/linux64/drask64
tuner=build/linux64/bench/drask_texel_tune
[ -x "$drask" ] && [ -x "$tuner" ] || {
    echo "build first: cmake -S . -B build/linux64 -DDRASK_BENCH=ON && cmake --build build/linux64 -j4" >&2
    exit 2
}
out=build/texel
mkdir -p "$out"
# A copy of the program, so that a rebuild during the matches changes nothing.
cp "$drask" "$out/drask64"
play() {
    local name=$1 b=$2 count=$3
    python3 bench/strength.py -a "$out/drask64 search=strong" -b "$b" -g "$count" -c "$clock" -j "$jobs" \
        -d "$out/$name" > "$out/$name.log" 2>&1 || echo "match $name: status $? (see $out/$name.log)" >&2
    tail -n 4 "$out/$name.log"
}
play self "$out/drask64 search=strong" "$games"
play classic "$out/drask64 search=classic" "$((games / 2))"
# A peer that is not installed is named by strength.py and skipped.
for peer in phalanx sjeng fairymax; do play "$peer" "$peer" "$((games / 4))"; done
"$tuner" extract "$out/positions.txt" "$out"/*/g*/games.pgn
