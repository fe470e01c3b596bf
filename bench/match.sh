#!/usr/bin/env bash
# Longer matches of drask64 against Fairy-Max and Phalanx under xboard (headless, on an Xvfb
# display of its own), in one or more of xboard's time modes, and the score. Not part of the
# test command: at the default 20 games of 40 moves in 1 minute per opponent it takes one to
# two hours.
#
#   bench/match.sh [-m MODES] [-g GAMES] [-t MINUTES] [-s SECONDS] [-i BASE+INC] [-f MINUTES]
#                  [-o OPPONENTS] [-d DIR] [PROGRAM]
#
#   -m  time modes, comma-separated (default classical):
#         classical  40 moves in -t, no pondering
#         ponder     40 moves in -t, pondering on for both engines (drask64 gets "hard")
#         fixed      -s seconds a move (xboard's -searchTime), no pondering
#         increment  -i: BASE minutes (or minutes:seconds) and INC seconds a move, no pondering
#         fast       40 moves in -f, no pondering
#   -g  games per mode and opponent (default 20); the openings below are played in turn,
#       each with both colours
#   -t  time for 40 moves in classical and ponder: minutes, or minutes:seconds (default 1)
#   -s  seconds a move in fixed (default 1)
#   -i  clock of increment (default 0:20+1)
#   -f  time for 40 moves in fast (default 0:15)
#   -o  opponents, comma-separated: fairymax, phalanx (default both)
#   -d  directory for the PGN, xboard's debug log and output (default build/match); no blanks
#   PROGRAM defaults to build/linux64/drask64, built when missing
#
# Prints one line per game and a table with one row per mode and opponent: wins, draws,
# losses and score from drask64's side, the games it lost by a fault (time, illegal move,
# false claim) or that did not finish, and its think times per move from the debug log
# (median, longest, median over its moves 6-40 of each game), with the opponent's median.
# Exit status 0 when the matches ran to the end, 1 when one had to be stopped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
games=20
modes=classical
minutes=1
fixedSeconds=1
increment=0:20+1
fast=0:15
opponents=fairymax,phalanx
dir=$root/build/match
while getopts "m:g:t:s:i:f:o:d:" option; do
  case $option in
    m) modes=$OPTARG ;;
    g) games=$OPTARG ;;
    t) minutes=$OPTARG ;;
    s) fixedSeconds=$OPTARG ;;
    i) increment=$OPTARG ;;
    f) fast=$OPTARG ;;
    o) opponents=$OPTARG ;;
    d) dir=$OPTARG ;;
    *) sed -n '2,30p' "$0"; exit 2 ;;
  esac
done
case $fixedSeconds in ''|*[!0-9]*) echo "-s takes whole seconds" >&2; exit 2 ;; esac
case $increment in *+*) ;; *) echo "-i takes BASE+INC, e.g. 0:20+1" >&2; exit 2 ;; esac
IFS=, read -ra modeList <<<"$modes"
for mode in "${modeList[@]}"; do
  case $mode in classical|ponder|fixed|increment|fast) ;; *) echo "unknown mode $mode" >&2; exit 2 ;; esac
done
shift $((OPTIND - 1))
. "$root/bench/matchsupport.sh"
resolveProgram "${1:-}"
requireTools /usr/games/xboard Xvfb
prepareDir
writeOpenings
writeEngineWrapper
startXvfb

clockName() { case $1 in *:*) echo "$1" ;; *) echo "$1 min" ;; esac; }
header=$(printf '%-9s %-9s %5s %5s %5s %5s %6s %6s %6s %6s | %6s %6s %6s | %6s' mode opponent games won drawn \
  lost score faults unfin errors median max middle opp)
status=0
summary=$dir/summary.txt
: >"$summary"
IFS=, read -ra list <<<"$opponents"
for mode in "${modeList[@]}"; do
  # The clock of the mode, what it is called, and the longest a game of up to 150 moves a
  # side (four periods of 40 moves) may take, with a minute more.
  case $mode in
    classical | ponder)
      clock=(-tc "$minutes" -mps 40)
      label="40 moves in $(clockName "$minutes")"
      perGame=$((8 * $(seconds "$minutes") + 60)) ;;
    fast)
      clock=(-tc "$fast" -mps 40)
      label="40 moves in $(clockName "$fast")"
      perGame=$((8 * $(seconds "$fast") + 60)) ;;
    fixed)
      clock=(-searchTime "$((fixedSeconds / 60)):$(printf %02d $((fixedSeconds % 60)))")
      label="$fixedSeconds s a move"
      perGame=$((300 * fixedSeconds + 60)) ;;
    increment)
      base=${increment%+*} inc=${increment#*+}
      clock=(-tc "$base" -inc "$inc")
      label="$(clockName "$base") + $inc s a move"
      perGame=$((2 * $(seconds "$base") + 300 * inc + 60)) ;;
  esac
  if [ "$mode" = ponder ]; then clock+=(-ponder); label="$label, pondering"; else clock+=(-xponder); fi
  for opponent in "${list[@]}"; do
    opponentCommand "$opponent"
    name=$mode-$opponent
    pgn=$dir/$name.pgn
    log=$dir/$name.debug.log
    rm -f "$pgn" "$log" "$dir/engine.pids"
    bound=$((games * perGame))
    echo "=== $games games against $opponent, $mode: $label (bound ${bound}s) on $display"
    started=$SECONDS
    # xboard first reads the account's ~/.xboardrc: what changes play is given here, and
    # nothing is saved back. The clock options come last: -inc overrides -timeIncrement.
    DISPLAY=$display /usr/games/xboard \
      -fcp "$dir/drask64" -fd "$dir" -scp "$command" -sd "$dir" \
      -matchGames "$games" -matchPause 1000 -lgf "$dir/openings.pgn" -lgi -2 -rewindIndex "$openingCount" \
      -autoCallFlag true -testClaims true \
      -saveGameFile "$pgn" -debugMode true -nameOfDebugFile "$log" \
      -popupExitMessage false -popupMoveErrors false -soundProgram true -saveSettingsOnExit false \
      -timeIncrement -1 -firstNPS -1 -secondNPS -1 -firstTimeOdds 1 -secondTimeOdds 1 \
      -usePolyglotBook false -checkMates true -materialDraws true -trivialDraws false \
      -ruleMoves 51 -repeatsToDraw 6 -adjudicateLossThreshold 0 -adjudicateDrawMoves 0 "${computer[@]}" \
      "${clock[@]}" >"$dir/$name.xboard.log" 2>&1 </dev/null &
    xboard=$!
    watchMatch "$bound" "$started" "$log" '>first : quit\|>second: quit' "$summary" "$name" || status=1
    echo "    $((SECONDS - started))s; $(grep -o 'final score.*' "$dir/$name.xboard.log" || echo 'no final score')"
    errors=$(grep -cE '<first : (Error|Illegal move)' "$log" 2>/dev/null || true)
    if [ -f "$pgn" ]; then
      scoreGames "$pgn" "^drask64$" >"$dir/$name.score"
      grep -v '^row ' "$dir/$name.score"
      counts=$(sed -n 's/^row //p' "$dir/$name.score")
    else
      echo "    no games saved"
      counts=$(printf '%5d %5d %5d %5d %6.1f %6d %6d' 0 0 0 0 0 0 0)
    fi
    # Think times in ms: drask64's median, longest and median over its moves 6-40 of a game;
    # the opponent's median.
    read -r _ _ _ median _ longest _ _ _ middle <<<"$(python3 "$root/tests/gui/xboardlog.py" "$log" first 2>/dev/null || echo x)"
    read -r _ _ _ opp _ _ _ _ _ _ <<<"$(python3 "$root/tests/gui/xboardlog.py" "$log" second 2>/dev/null || echo x)"
    printf '%-9s %-9s %s %6d | %6s %6s %6s | %6s\n' "$mode" "$opponent" "$counts" "$errors" \
      "${median:--}" "${longest:--}" "${middle:--}" "${opp:--}" >>"$summary"
  done
done
echo
echo "drask64's results; faults: games lost on time, by an illegal move or a false claim;"
echo "unfin: games without a result; errors: lines from drask64 starting Error or Illegal move;"
echo "think time per move in ms from xboard's debug log: drask64's median, max, median over its"
echo "moves 6-40 of a game (middle), and the opponent's median (opp)"
echo "$header"
cat "$summary"
exit $status
