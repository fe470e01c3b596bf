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
program=${1:-$root/build/linux64/drask64}
if [ ! -x "$program" ] && [ "$program" = "$root/build/linux64/drask64" ]; then
  cmake -S "$root" -B "$root/build/linux64" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build/linux64" --target drask -j2 >/dev/null
fi
[ -x "$program" ] || { echo "no program $program" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
for tool in /usr/games/xboard /usr/games/polyglot Xvfb; do
  command -v "$tool" >/dev/null || { echo "not installed: $tool" >&2; exit 1; }
done
case $dir in *" "*) echo "xboard splits engine commands at blanks: choose a directory without" >&2; exit 2 ;; esac
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

cat >"$dir/openings.pgn" <<'PGN'
[Event "Ruy Lopez"]
1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *

[Event "Sicilian"]
1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 *

[Event "Queen's Gambit Declined"]
1. d4 d5 2. c4 e6 3. Nc3 Nf6 *

[Event "King's Indian"]
1. d4 Nf6 2. c4 g6 3. Nc3 Bg7 4. e4 d6 *

[Event "French"]
1. e4 e6 2. d4 d5 3. Nc3 Bb4 *

[Event "Caro-Kann"]
1. e4 c6 2. d4 d5 3. e5 Bf5 *

[Event "English"]
1. c4 e5 2. Nc3 Nf6 3. g3 *

[Event "Italian"]
1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 *

[Event "Queen's Indian"]
1. d4 Nf6 2. c4 e6 3. Nf3 b6 *

[Event "Scandinavian"]
1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5 *
PGN

# The engine command polyglot runs: records the process id, then becomes the program.
cat >"$dir/drask64" <<WRAPPER
#!/bin/sh
echo \$\$ >> "$dir/engine.pids"
exec "$program"
WRAPPER
chmod +x "$dir/drask64"

xvfb=
xboard=
cleanup() {
  [ -n "$xboard" ] && kill "$xboard" 2>/dev/null || true
  if [ -f "$dir/engine.pids" ]; then
    while read -r pid; do kill -9 "$pid" 2>/dev/null || true; done <"$dir/engine.pids"
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

rm -f "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  grep -q '^[0-9]' "$dir/display" 2>/dev/null && break
  sleep 0.2
done
grep -q '^[0-9]' "$dir/display" || { echo "Xvfb did not start (see $dir/xvfb.log)" >&2; exit 1; }
display=:$(head -n1 "$dir/display")

# The engine ended before polyglot told it to quit: xboard would wait for ever.
engineDied() {
  local log=$1 pid state
  [ -f "$dir/engine.pids" ] || return 1
  while read -r pid; do
    state=$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$pid/stat" 2>/dev/null || echo gone)
    if [ "$state" = Z ] || [ "$state" = gone ]; then
      grep -q 'Adapter->Engine: quit' "$log" 2>/dev/null || return 0
    fi
  done <"$dir/engine.pids"
  return 1
}

score() {  # pgn opponent
  awk -v against="$2" '
    function finish() {
      if (white == "" && text == "") return
      n++
      reason = ""
      rest = text
      while (match(rest, /\{[^{}]*\}/)) { reason = substr(rest, RSTART + 1, RLENGTH - 2); rest = substr(rest, RSTART + RLENGTH) }
      gsub(/\{[^{}]*\}/, " ", text)
      moves = 0
      while (match(text, /[0-9]+\./)) { number = substr(text, RSTART, RLENGTH - 1) + 0; if (number > moves) moves = number; text = substr(text, RSTART + RLENGTH) }
      # Polyglot names the engine by its "id name".
      side = (white ~ /^Drask/) ? "White" : (black ~ /^Drask/) ? "Black" : "?"
      won = (result == "1-0" && side == "White") || (result == "0-1" && side == "Black")
      lost = (result == "1-0" && side == "Black") || (result == "0-1" && side == "White")
      if (result == "1/2-1/2") d++; else if (won) w++; else if (lost) l++; else u++
      fault = ""
      if (lost && reason ~ /wins on time/) fault = "time"
      if (lost && reason ~ /[Ff]orfeit|[Ii]llegal/) fault = "illegal move"
      if (lost && reason ~ /[Ff]alse/) fault = "false claim"
      if (fault != "") f++
      printf "  %2d  %-5s %-7s %3d moves  {%s}%s\n", n, side, result, moves, reason, fault == "" ? "" : "  <- " fault
      white = black = result = text = ""
    }
    function tag(line) { sub(/^\[[A-Za-z]+ "/, "", line); sub(/"\][ \r]*$/, "", line); return line }
    /^\[/ && text ~ /[^ ]/ { finish() }
    /^\[White "/ { white = tag($0) }
    /^\[Black "/ { black = tag($0) }
    /^\[Result "/ { result = tag($0) }
    !/^\[/ { text = text " " $0 }
    END {
      finish()
      printf "%-10s %5s %5s %5s %5s %6s %7s %10s\n", "opponent", "games", "won", "drawn", "lost", "score", "faults", "unfinished"
      printf "%-10s %5d %5d %5d %5d %6.1f %7d %10d\n", against, n, w, d, l, w + d / 2, f, u
    }' "$1"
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
  case $opponent in
    # Fairy-Max often crashes on "computer" right after "force" or "edit": it is not told.
    fairymax) command=/usr/games/fairymax computer=(-secondComputerString "") ;;
    phalanx) command="/usr/games/phalanx -b- -l-" computer=() ;;   # no book, no learning file
    *) echo "unknown opponent $opponent" >&2; exit 2 ;;
  esac
  pgn=$dir/$opponent.pgn
  log=$dir/$opponent.debug.log
  uciLog=$dir/$opponent.polyglot.log
  rm -f "$pgn" "$log" "$uciLog" "$dir/engine.pids"
  # At most three periods of the clock per game, and a minute more.
  seconds=$(awk -v t="$minutes" 'BEGIN { split(t, p, ":"); printf "%d", p[1] * 60 + p[2] }')
  bound=$((games * (6 * seconds + 60)))
  echo "=== $games games of drask64 (UCI, through polyglot) against $opponent at $described (bound ${bound}s) on $display"
  started=$SECONDS
  # HOME is the match directory: neither xboard nor polyglot reads or writes a user's settings.
  HOME=$dir DISPLAY=$display /usr/games/xboard \
    -fcp "/usr/games/polyglot -noini -ec $dir/drask64 -ed $dir -log true -lf $uciLog" -fd "$dir" \
    -scp "$command" -sd "$dir" \
    -matchGames "$games" -matchPause 1000 -lgf "$dir/openings.pgn" -lgi -2 -rewindIndex 10 \
    -xponder -autoCallFlag true -testClaims true \
    -saveGameFile "$pgn" -debugMode true -nameOfDebugFile "$log" \
    -popupExitMessage false -popupMoveErrors false -soundProgram true -saveSettingsOnExit false \
    -timeIncrement -1 -firstNPS -1 -secondNPS -1 -firstTimeOdds 1 -secondTimeOdds 1 \
    -usePolyglotBook false -checkMates true -materialDraws true -trivialDraws false \
    -ruleMoves 51 -repeatsToDraw 6 -adjudicateLossThreshold 0 -adjudicateDrawMoves 0 "${computer[@]}" \
    "${clock[@]}" \
    >"$dir/$opponent.xboard.log" 2>&1 </dev/null &
  xboard=$!
  while kill -0 "$xboard" 2>/dev/null; do
    sleep 2
    if [ $((SECONDS - started)) -gt "$bound" ]; then
      echo "stopped: still running after ${bound}s" | tee -a "$summary"; status=1; break
    fi
    if engineDied "$uciLog"; then
      echo "stopped: drask64 ended during the match" | tee -a "$summary"; status=1; break
    fi
  done
  kill "$xboard" 2>/dev/null || true
  wait "$xboard" 2>/dev/null || true
  xboard=
  if [ -f "$dir/engine.pids" ]; then
    while read -r pid; do kill -9 "$pid" 2>/dev/null || true; done <"$dir/engine.pids"
  fi
  echo "    $((SECONDS - started))s; $(grep -o 'final score.*' "$dir/$opponent.xboard.log" || echo 'no final score')"
  faults=$(grep -cE 'Engine->Adapter: (info string|bestmove 0000)' "$uciLog" || true)
  if [ -f "$pgn" ]; then score "$pgn" "$opponent" | tee -a "$summary"; else echo "no games saved" | tee -a "$summary"; fi
  echo "drask64 lines telling of a fault (info string, bestmove 0000): $faults" | tee -a "$summary"
done
echo
grep -E '^(opponent|fairymax|phalanx|drask64 lines|stopped)' "$summary"
exit $status
