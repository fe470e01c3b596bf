#!/usr/bin/env bash
# A longer match of drask64 in UCI mode against Fairy-Max and Phalanx: xboard (headless, on an
# Xvfb display of its own) drives Debian's polyglot, the UCI client, which drives drask64.
# The same openings and clock as bench/match.sh, so that the UCI and the xboard results stand
# side by side. Not part of the test command: 20 games of 40 moves in 1 minute per opponent
# take one to two hours.
#
#   bench/uci_match.sh [-g GAMES] [-t MINUTES] [-i SECONDS] [-o OPPONENTS] [-d DIR] [PROGRAM]
#
#   -g  games per opponent (default 20); the openings are played in turn, each with both colours
#   -t  time for 40 moves: minutes, or minutes:seconds (default 1) ("go ... movestogo")
#   -i  an increment in whole seconds instead (polyglot drops fractions): -t is then the
#       whole game's time ("go ... winc binc")
#   -o  opponents, comma-separated: fairymax, phalanx (default both)
#   -d  directory for the PGN, the logs of xboard and polyglot (default build/uci-match); no blanks
#   PROGRAM defaults to build/linux64/drask64, built when missing
#
# Prints one line per game and a table per opponent: wins, draws, losses and score from
# drask64's side, the games it lost by a fault (time, illegal move, false claim), unfinished
# games, and the lines drask64 wrote that tell of a fault ("info string", "bestmove 0000").
# Exit status 0 when the matches ran to the end, 1 when one had to be stopped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
games=20
minutes=1
increment=
opponents=fairymax,phalanx
dir=$root/build/uci-match
while getopts "g:t:i:o:d:" option; do
  case $option in
    g) games=$OPTARG ;;
    t) minutes=$OPTARG ;;
    i) increment=$OPTARG ;;
    o) opponents=$OPTARG ;;
    d) dir=$OPTARG ;;
    *) sed -n '2,21p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
. "$root/bench/matchsupport.sh"
resolveProgram "${1:-}"
requireTools /usr/games/xboard /usr/games/polyglot Xvfb
prepareDir
writeOpenings
writeEngineWrapper
startXvfb

# The games, then the table of one opponent (OPPONENT).
score() {  # pgn opponent
  # Polyglot names the engine by its "id name".
  scoreGames "$1" "^Drask" | awk -v against="$2" '
    !/^row / { print; next }
    {
      printf "%-10s %5s %5s %5s %5s %6s %7s %10s\n", "opponent", "games", "won", "drawn", "lost", "score", "faults", "unfinished"
      printf "%-10s %5d %5d %5d %5d %6.1f %7d %10d\n", against, $2, $3, $4, $5, $6, $7, $8
    }'
}

if [ -n "$increment" ]; then
  clock=(-tc "$minutes" -inc "$increment")
  described="$minutes min + $increment s a move"
else
  clock=(-tc "$minutes" -mps 40)
  described="40 moves in $minutes min"
fi
status=0
summary=$dir/summary.txt
: >"$summary"
IFS=, read -ra list <<<"$opponents"
for opponent in "${list[@]}"; do
  opponentCommand "$opponent"
  pgn=$dir/$opponent.pgn
  log=$dir/$opponent.debug.log
  uciLog=$dir/$opponent.polyglot.log
  rm -f "$pgn" "$log" "$uciLog" "$dir/engine.pids"
  # At most three periods of the clock per game, and a minute more.
  bound=$((games * (6 * $(seconds "$minutes") + 60)))
  echo "=== $games games of drask64 (UCI, through polyglot) against $opponent at $described (bound ${bound}s) on $display"
  started=$SECONDS
  # HOME is the match directory: neither xboard nor polyglot reads or writes a user's settings.
  HOME=$dir DISPLAY=$display /usr/games/xboard \
    -fcp "/usr/games/polyglot -noini -ec $dir/drask64 -ed $dir -log true -lf $uciLog" -fd "$dir" \
    -scp "$command" -sd "$dir" \
    -matchGames "$games" -matchPause 1000 -lgf "$dir/openings.pgn" -lgi -2 -rewindIndex "$openingCount" \
    -xponder -autoCallFlag true -testClaims true \
    -saveGameFile "$pgn" -debugMode true -nameOfDebugFile "$log" \
    -popupExitMessage false -popupMoveErrors false -soundProgram true -saveSettingsOnExit false \
    -timeIncrement -1 -firstNPS -1 -secondNPS -1 -firstTimeOdds 1 -secondTimeOdds 1 \
    -usePolyglotBook false -checkMates true -materialDraws true -trivialDraws false \
    -ruleMoves 51 -repeatsToDraw 6 -adjudicateLossThreshold 0 -adjudicateDrawMoves 0 "${computer[@]}" \
    "${clock[@]}" \
    >"$dir/$opponent.xboard.log" 2>&1 </dev/null &
  xboard=$!
  watchMatch "$bound" "$started" "$uciLog" 'Adapter->Engine: quit' "$summary" "the match" || status=1
  echo "    $((SECONDS - started))s; $(grep -o 'final score.*' "$dir/$opponent.xboard.log" || echo 'no final score')"
  faults=$(grep -cE 'Engine->Adapter: (info string|bestmove 0000)' "$uciLog" || true)
  if [ -f "$pgn" ]; then score "$pgn" "$opponent" | tee -a "$summary"; else echo "no games saved" | tee -a "$summary"; fi
  echo "drask64 lines telling of a fault (info string, bestmove 0000): $faults" | tee -a "$summary"
done
echo
grep -E '^(opponent|fairymax|phalanx|drask64 lines|stopped)' "$summary"
exit $status
