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

score() {  # pgn: one line per game, then "row" and the counts
  awk -v me=drask64 '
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
      printf "row %5d %5d %5d %5d %6.1f %6d %6d\n", n, w, d, l, w + d / 2, f, u
    }' "$1"
}

seconds() { awk -v t="$1" 'BEGIN { split(t, p, ":"); printf "%d", p[1] * 60 + p[2] }'; }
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
    case $opponent in
      # Fairy-Max often crashes on "computer" right after "force" or "edit": it is not told.
      fairymax) command=/usr/games/fairymax computer=(-secondComputerString "") ;;
      phalanx) command="/usr/games/phalanx -b- -l-" computer=() ;;   # no book, no learning file
      *) echo "unknown opponent $opponent" >&2; exit 2 ;;
    esac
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
      -matchGames "$games" -matchPause 1000 -lgf "$dir/openings.pgn" -lgi -2 -rewindIndex 10 \
      -autoCallFlag true -testClaims true \
      -saveGameFile "$pgn" -debugMode true -nameOfDebugFile "$log" \
      -popupExitMessage false -popupMoveErrors false -soundProgram true -saveSettingsOnExit false \
      -timeIncrement -1 -firstNPS -1 -secondNPS -1 -firstTimeOdds 1 -secondTimeOdds 1 \
      -usePolyglotBook false -checkMates true -materialDraws true -trivialDraws false \
      -ruleMoves 51 -repeatsToDraw 6 -adjudicateLossThreshold 0 -adjudicateDrawMoves 0 "${computer[@]}" \
      "${clock[@]}" >"$dir/$name.xboard.log" 2>&1 </dev/null &
    xboard=$!
    while kill -0 "$xboard" 2>/dev/null; do
      sleep 2
      if [ $((SECONDS - started)) -gt "$bound" ]; then
        echo "stopped: $name still running after ${bound}s" | tee -a "$summary"; status=1; break
      fi
      if engineDied "$log"; then
        echo "stopped: drask64 ended during $name" | tee -a "$summary"; status=1; break
      fi
    done
    kill "$xboard" 2>/dev/null || true
    wait "$xboard" 2>/dev/null || true
    xboard=
    if [ -f "$dir/engine.pids" ]; then
      while read -r pid; do kill -9 "$pid" 2>/dev/null || true; done <"$dir/engine.pids"
    fi
    echo "    $((SECONDS - started))s; $(grep -o 'final score.*' "$dir/$name.xboard.log" || echo 'no final score')"
    errors=$(grep -cE '<first : (Error|Illegal move)' "$log" 2>/dev/null || true)
    if [ -f "$pgn" ]; then
      score "$pgn" >"$dir/$name.score"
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
