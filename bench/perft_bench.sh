#!/usr/bin/env bash
# Perft benchmark: the standard test positions counted by drask64 and drask32 (the native
# Linux builds of this tree, made here under build/bench64 and build/bench32) and by
# Debian's Stockfish ("go perft N") in the same run, with the ratios of the times.
#
#   bench/perft_bench.sh [--quick] [--runs N] [--no-build]
#
#   --quick     one ply less everywhere (a run of seconds instead of a minute)
#   --runs N    best of N runs for every figure (default 2)
#   --no-build  use the programs already in build/bench64 and build/bench32
#
# Drask makes every move of the last ply and tests it for legality; Stockfish counts the
# legal moves of the last ply without making them. Stockfish prints no time for perft, so
# its count is timed from the command to the answer inside one running process.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

quick=0
runs=2
build=1
while [ $# -gt 0 ]; do
  case $1 in
    --quick) quick=1 ;;
    --runs) runs=$2; shift ;;
    --no-build) build=0 ;;
    *) echo "usage: $0 [--quick] [--runs N] [--no-build]" >&2; exit 2 ;;
  esac
  shift
done

stockfish=/usr/games/stockfish
[ -x "$stockfish" ] || { echo "no $stockfish (apt-get install stockfish)" >&2; exit 1; }

if [ $build -eq 1 ]; then
  cmake -S . -B build/bench64 -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDRASK_BENCH=ON >/dev/null
  cmake --build build/bench64 -j2 --target drask_perft_bench >/dev/null
  cmake -S . -B build/bench32 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/linux32.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DDRASK_BENCH=ON >/dev/null
  cmake --build build/bench32 -j2 --target drask_perft_bench >/dev/null
fi
drask64=build/bench64/bench/drask_perft_bench
drask32=build/bench32/bench/drask_perft_bench

# name|FEN|depth|published count at that depth|the count one ply less (for --quick)
positions=(
  "start|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1|6|119060324|4865609"
  "kiwipete|r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1|5|193690690|4085603"
  "rook endgame|8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1|7|178633661|11030083"
  "promotions|r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1|5|15833292|422333"
  "mirrored|r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1|5|15833292|422333"
  "talkchess|rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8|5|89941194|2103487"
  "middlegame|r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10|5|164075551|3894594"
)

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Stockfish's count and best time of "go perft depth" on the FEN, timed inside one running
# process: each run starts when the previous command's answer has arrived, so its start-up
# and network loading stay out of the figure.
stockfish_run() {
  local fen=$1 depth=$2 best= nodes= t0 t1 line
  coproc SF { "$stockfish" 2>/dev/null; }
  printf 'uci\nisready\n' >&"${SF[1]}"
  while read -r line <&"${SF[0]}"; do [ "$line" = readyok ] && break; done
  for _ in $(seq "$runs"); do
    printf 'position fen %s\n' "$fen" >&"${SF[1]}"
    t0=$(now_ms)
    printf 'go perft %s\n' "$depth" >&"${SF[1]}"
    while read -r line <&"${SF[0]}"; do
      case $line in "Nodes searched"*) nodes=${line##* }; break ;; esac
    done
    t1=$(now_ms)
    if [ -z "$best" ] || [ $((t1 - t0)) -lt "$best" ]; then best=$((t1 - t0)); fi
  done
  printf 'quit\n' >&"${SF[1]}"
  wait "$SF_PID" 2>/dev/null || true
  echo "$nodes $best"
}

# "nodes N ms T" from the drask bench program, best of the runs.
drask_run() { "$1" "$2" "$3" "$runs"; }

mnps() { awk -v n="$1" -v ms="$2" 'BEGIN { if (ms > 0) printf "%.1f", n / ms / 1000; else printf "-" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

printf '%-13s %5s %11s | %9s %6s | %9s %6s | %9s %6s | %6s %6s\n' \
  position depth nodes "drask64ms" Mnps "drask32ms" Mnps "sf ms" Mnps "64/sf" "32/sf"
printf '%s\n' "--------------------------------------------------------------------------------------------------------"
mismatches=0
for entry in "${positions[@]}"; do
  IFS='|' read -r name fen depth nodes fewer <<<"$entry"
  if [ $quick -eq 1 ]; then depth=$((depth - 1)); nodes=$fewer; fi
  read -r _ n64 _ ms64 <<<"$(drask_run "$drask64" "$fen" "$depth")"
  read -r _ n32 _ ms32 <<<"$(drask_run "$drask32" "$fen" "$depth")"
  read -r nsf mssf <<<"$(stockfish_run "$fen" "$depth")"
  for got in "$n64" "$n32" "$nsf"; do
    if [ "$got" != "$nodes" ]; then
      echo "count mismatch for $name depth $depth: $got, published $nodes" >&2
      mismatches=$((mismatches + 1))
    fi
  done
  printf '%-13s %5s %11s | %9s %6s | %9s %6s | %9s %6s | %6s %6s\n' "$name" "$depth" "$nodes" \
    "${ms64%.*}" "$(mnps "$nodes" "$ms64")" "${ms32%.*}" "$(mnps "$nodes" "$ms32")" \
    "$mssf" "$(mnps "$nodes" "$mssf")" "$(ratio "$ms64" "$mssf")" "$(ratio "$ms32" "$mssf")"
done
# Stockfish's start-up (engine and network loading), which the figures above leave out.
t0=$(now_ms)
printf 'position startpos\ngo perft 1\nquit\n' | "$stockfish" >/dev/null 2>&1
startup=$(($(now_ms) - t0))
echo
echo "best of $runs runs; milliseconds of the count alone, no start-up, for every program"
echo "(a Stockfish process takes another ${startup} ms to start and answer a one-ply perft)"
echo "Stockfish $("$stockfish" </dev/null 2>/dev/null | head -1 | awk '{print $2}'), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores"
[ $mismatches -eq 0 ] || { echo "$mismatches count(s) differ from the published figures" >&2; exit 1; }
