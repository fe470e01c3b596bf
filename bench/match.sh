#!/usr/bin/env bash
# A longer match of drask64 against Fairy-Max and Phalanx under xboard (headless, on an Xvfb
# display of its own), and the score. Not part of the test command: at the default 20 games
# of 40 moves in 1 minute per opponent it takes one to two hours.
#
#   bench/match.sh [-g GAMES] [-t MINUTES] [-o OPPONENTS] [-d DIR] [PROGRAM]
#
#   -g  games per opponent (default 20); the openings below are played in turn, each with
#       both colours
#   -t  time for 40 moves: minutes, or minutes:seconds (default 1)
#   -o  opponents, comma-separated: fairymax, phalanx (default both)
#   -d  directory for the PGN, xboard's debug log and output (default build/match); no blanks
#   PROGRAM defaults to build/linux64/drask64, built when missing
#
# Prints one line per game and a table: wins, draws, losses and score from drask64's side,
# and the games it lost by a fault (time, illegal move, false claim) or that did not finish.
# Exit status 0 when the matches ran to the end, 1 when one had to be stopped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
games=20
minutes=1
opponents=fairymax,phalanx
dir=$root/build/match
while getopts "g:t:o:d:" option; do
  case $option in
    g) games=$OPTARG ;;
    t) minutes=$OPTARG ;;
    o) opponents=$OPTARG ;;
    d) dir=$OPTARG ;;
    *) sed -n '2,17p' "$0"; exit 2 ;;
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
for tool in /usr/games/xboard Xvfb; do
  command -v "$tool" >/dev/null || { echo "not installed: $tool" >&2; exit 1; }
done
case $dir in *" "*) echo "xboard splits engine commands at blanks: choose a directory without" >&2; exit 2 ;; esac
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

# Openings as games: xboard plays the moves, then the engines go on from there.
cat >"$dir/openings.pgn" <<'EOF'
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
EOF

# The engine command: records the process id, then becomes the program.
cat >"$dir/drask64" <<EOF
#!/bin/sh
echo \$\$ >> "$dir/engine.pids"
exec "$program"
EOF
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

# Xvfb picks a free display itself and writes its number.
rm -f "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  grep -q '^[0-9]' "$dir/display" 2>/dev/null && break
  sleep 0.2
done
grep -q '^[0-9]' "$dir/display" || { echo "Xvfb did not start (see $dir/xvfb.log)" >&2; exit 1; }
display=:$(head -n1 "$dir/display")

# An engine that ended while xboard still waits on it: xboard would wait for ever.
engineDied() {
  local log=$1 pid state
  [ -f "$dir/engine.pids" ] || return 1
  while read -r pid; do
    state=$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$pid/stat" 2>/dev/null || echo gone)
    if [ "$state" = Z ] || [ "$state" = gone ]; then
      grep -q '>first : quit\|>second: quit' "$log" 2>/dev/null || return 0
    fi
  done <"$dir/engine.pids"
  return 1
}

score() {  # pgn opponent
  awk -v me=drask64 -v against="$2" '
    # The moves of a game are gathered first: comments span lines.
    function finish() {
      if (white == "" && text == "") return
      n++
      reason = ""
      rest = text
      while (match(rest, /\{[^{}]*\}/)) { reason = substr(rest, RSTART + 1, RLENGTH - 2); rest = substr(rest, RSTART + RLENGTH) }
      gsub(/\{[^{}]*\}/, " ", text)
      moves = 0
      while (match(text, /[0-9]+\./)) { number = substr(text, RSTART, RLENGTH - 1) + 0; if (number > moves) moves = number; text = substr(text, RSTART + RLENGTH) }
      side = (white == me) ? "White" : (black == me) ? "Black" : "?"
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
  rm -f "$pgn" "$log" "$dir/engine.pids"
  # At most three periods of 40 moves a side per game, and a minute more.
  seconds=$(awk -v t="$minutes" 'BEGIN { split(t, p, ":"); printf "%d", p[1] * 60 + p[2] }')
  bound=$((games * (6 * seconds + 60)))
  echo "=== $games games against $opponent at 40 moves in $minutes min (bound ${bound}s) on $display"
  started=$SECONDS
  # xboard first reads the account's ~/.xboardrc: what changes play is given here, and
  # nothing is saved back.
  DISPLAY=$display /usr/games/xboard \
    -fcp "$dir/drask64" -fd "$dir" -scp "$command" -sd "$dir" \
    -matchGames "$games" -matchPause 1000 -lgf "$dir/openings.pgn" -lgi -2 -rewindIndex 10 \
    -tc "$minutes" -mps 40 -xponder -autoCallFlag true -testClaims true \
    -saveGameFile "$pgn" -debugMode true -nameOfDebugFile "$log" \
    -popupExitMessage false -popupMoveErrors false -soundProgram true -saveSettingsOnExit false \
    -timeIncrement -1 -firstNPS -1 -secondNPS -1 -firstTimeOdds 1 -secondTimeOdds 1 \
    -usePolyglotBook false -checkMates true -materialDraws true -trivialDraws false \
    -ruleMoves 51 -repeatsToDraw 6 -adjudicateLossThreshold 0 -adjudicateDrawMoves 0 "${computer[@]}" \
    >"$dir/$opponent.xboard.log" 2>&1 </dev/null &
  xboard=$!
  while kill -0 "$xboard" 2>/dev/null; do
    sleep 2
    if [ $((SECONDS - started)) -gt "$bound" ]; then
      echo "stopped: still running after ${bound}s" | tee -a "$summary"; status=1; break
    fi
    if engineDied "$log"; then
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
  errors=$(grep -cE '<first : (Error|Illegal move)' "$log" || true)
  if [ -f "$pgn" ]; then score "$pgn" "$opponent" | tee -a "$summary"; else echo "no games saved" | tee -a "$summary"; fi
  echo "drask64 lines starting Error or Illegal move: $errors" | tee -a "$summary"
done
echo
grep -E '^(opponent|fairymax|phalanx|drask64 lines|stopped)' "$summary"
exit $status
