#!/bin/bash
# The Texel tuner's data from self-play at a fixed node count: one drask_texel_selfplay
# process a core, each on its own range of games of one seeded series, the positions
# concatenated in game order (so the same arguments give the same file, byte for byte).
#
#   bash bench/texel_selfplay.sh GAMES [NODES] [CPUS] [SEED]   (defaults 10000, 10,11,12,13,14, 1)
#
# Writes TEXEL_DIR (default build/texel)/selfplay.txt, the tuner's input:
#   build/linux64/bench/drask_texel_tune fit build/texel/selfplay.txt ...
set -eu
cd "$(dirname "$0")/.."
games=${1:?usage: bash bench/texel_selfplay.sh GAMES [NODES] [CPUS] [SEED]}
nodes=${2:-10000}
cpus=${3:-10,11,12,13,14}
seed=${4:-1}
out=${TEXEL_DIR:-build/texel}
player=build/linux64/bench/drask_texel_selfplay
[ -x "$player" ] || {
    echo "build first: cmake -S . -B build/linux64 -DDRASK_BENCH=ON && cmake --build build/linux64 -j4" >&2
    exit 2
}
mkdir -p "$out"
IFS=, read -r -a cores <<< "$cpus"
jobs=${#cores[@]}
per=$(( (games + jobs - 1) / jobs ))
pids=()
for i in "${!cores[@]}"; do
    first=$(( i * per ))
    count=$(( games - first < per ? games - first : per ))
    [ "$count" -gt 0 ] || break
    taskset -c "${cores[$i]}" "$player" --seed "$seed" --first "$first" --games "$count" --nodes "$nodes" \
        > "$out/selfplay.$i.txt" 2> "$out/selfplay.$i.log" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat "$out"/selfplay.*.log
[ "$status" -eq 0 ] || { echo "a generator failed" >&2; exit 1; }
for i in $(seq 0 $(( ${#pids[@]} - 1 ))); do cat "$out/selfplay.$i.txt"; done > "$out/selfplay.txt"
rm -f "$out"/selfplay.[0-9]*.txt
wc -l < "$out/selfplay.txt" | sed 's/$/ positions/'
