# What bench/match.sh and bench/uci_match.sh share: the program, the match directory, the
# openings, the engine wrapper, the Xvfb display, the watch on the engine's process, the
# opponents and the score of a PGN. Sourced, with root, dir and the program's path set.

# The program: the given path, or build/linux64/drask64, built when missing.
resolveProgram() {
  program=${1:-$root/build/linux64/drask64}
  if [ ! -x "$program" ] && [ "$program" = "$root/build/linux64/drask64" ]; then
    cmake -S "$root" -B "$root/build/linux64" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/build/linux64" --target drask -j2 >/dev/null
  fi
  [ -x "$program" ] || { echo "no program $program" >&2; exit 1; }
  program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
}

requireTools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "not installed: $tool" >&2; exit 1; }
  done
}

# The match directory, made and named by its full path.
prepareDir() {
  case $dir in *" "*) echo "xboard splits engine commands at blanks: choose a directory without" >&2; exit 2 ;; esac
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
}

# Openings as games: xboard plays the moves, then the engines go on from there. Each is
# played twice, once with each colour (-lgi -2), and the list starts again after the last.
openingCount=24
writeOpenings() {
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

[Event "Nimzo-Indian"]
1. d4 Nf6 2. c4 e6 3. Nc3 Bb4 4. e3 *

[Event "Slav"]
1. d4 d5 2. c4 c6 3. Nf3 Nf6 4. Nc3 dxc4 *

[Event "Grunfeld"]
1. d4 Nf6 2. c4 g6 3. Nc3 d5 4. cxd5 Nxd5 *

[Event "Dutch"]
1. d4 f5 2. g3 Nf6 3. Bg2 e6 4. Nf3 *

[Event "Petroff"]
1. e4 e5 2. Nf3 Nf6 3. Nxe5 d6 4. Nf3 Nxe4 *

[Event "Scotch"]
1. e4 e5 2. Nf3 Nc6 3. d4 exd4 4. Nxd4 Nf6 *

[Event "Pirc"]
1. e4 d6 2. d4 Nf6 3. Nc3 g6 4. f4 *

[Event "Alekhine"]
1. e4 Nf6 2. e5 Nd5 3. d4 d6 4. Nf3 *

[Event "Sicilian Dragon"]
1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 g6 *

[Event "Benoni"]
1. d4 Nf6 2. c4 c5 3. d5 e6 4. Nc3 exd5 5. cxd5 d6 *

[Event "Reti"]
1. Nf3 d5 2. g3 Nf6 3. Bg2 c6 4. O-O *

[Event "King's Gambit"]
1. e4 e5 2. f4 exf4 3. Nf3 g5 *

[Event "Queen's Gambit Accepted"]
1. d4 d5 2. c4 dxc4 3. Nf3 Nf6 4. e3 e6 *

[Event "London"]
1. d4 d5 2. Nf3 Nf6 3. Bf4 e6 4. e3 c5 *
PGN
}

# The engine command dir/drask64: records the process id, then becomes the program.
writeEngineWrapper() {
  cat >"$dir/drask64" <<WRAPPER
#!/bin/sh
echo \$\$ >> "$dir/engine.pids"
exec "$program"
WRAPPER
  chmod +x "$dir/drask64"
}

killEngines() {
  local pid
  if [ -f "$dir/engine.pids" ]; then
    while read -r pid; do kill -9 "$pid" 2>/dev/null || true; done <"$dir/engine.pids"
  fi
}

xvfb=
xboard=
cleanup() {
  [ -n "$xboard" ] && kill "$xboard" 2>/dev/null || true
  killEngines
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}

# Xvfb picks a free display itself and writes its number; display is set to it.
startXvfb() {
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
}

# An engine that ended before the LOG shows it was told to quit (QUIT, a grep pattern):
# xboard would wait for ever.
engineDied() {
  local log=$1 quit=$2 pid state
  [ -f "$dir/engine.pids" ] || return 1
  while read -r pid; do
    state=$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$pid/stat" 2>/dev/null || echo gone)
    if [ "$state" = Z ] || [ "$state" = gone ]; then
      grep -q "$quit" "$log" 2>/dev/null || return 0
    fi
  done <"$dir/engine.pids"
  return 1
}

# The opponent's command (command) and the xboard options it needs (computer).
opponentCommand() {
  case $1 in
    # Fairy-Max often crashes on "computer" right after "force" or "edit": it is not told.
    fairymax) command=/usr/games/fairymax computer=(-secondComputerString "") ;;
    phalanx) command="/usr/games/phalanx -b- -l-" computer=() ;;   # no book, no learning file
    *) echo "unknown opponent $1" >&2; exit 2 ;;
  esac
}

# Watches xboard (pid in xboard) until it ends, the match outlives BOUND seconds from
# STARTED, or the engine dies (engineDied LOG QUIT); then ends xboard and the engines.
# Returns 1 when the match had to be stopped, with the reason in SUMMARY.
watchMatch() {
  local bound=$1 started=$2 log=$3 quit=$4 summary=$5 name=$6 stopped=0
  while kill -0 "$xboard" 2>/dev/null; do
    sleep 2
    if [ $((SECONDS - started)) -gt "$bound" ]; then
      echo "stopped: $name still running after ${bound}s" | tee -a "$summary"; stopped=1; break
    fi
    if engineDied "$log" "$quit"; then
      echo "stopped: drask64 ended during $name" | tee -a "$summary"; stopped=1; break
    fi
  done
  kill "$xboard" 2>/dev/null || true
  wait "$xboard" 2>/dev/null || true
  xboard=
  killEngines
  return $stopped
}

# One line per game of the PGN, then "row" with games, won, drawn, lost, score, faults and
# unfinished games from the side of the player whose name matches ME (a regex).
scoreGames() {  # pgn me
  awk -v me="$2" '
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
      side = (white ~ me) ? "White" : (black ~ me) ? "Black" : "?"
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

# Minutes or minutes:seconds as seconds.
seconds() { awk -v t="$1" 'BEGIN { split(t, p, ":"); printf "%d", p[1] * 60 + p[2] }'; }
