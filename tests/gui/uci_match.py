#!/usr/bin/env python3
"""Plays the engine in UCI mode against Fairy-Max under the real xboard GUI, with Debian's
polyglot as the UCI client between them, headless on an Xvfb display of its own, and fails
on anything a user of the GUI would see go wrong.

    python3 tests/gui/uci_match.py PROGRAM [WORKDIR]

Polyglot starts the program, sends "uci" first and reads it up to "uciok" (the start-up
lines before it included), then drives each game with "position startpos moves ..." and
"go" on the clock. Three short matches run one after the other:
  increment  two games at 5 seconds plus 1 second a move (polyglot passes on whole
             seconds of increment only), one opening with both colours, the engine's flag
             called by xboard (-autoCallFlag): "go wtime btime winc binc";
  fixed      one game at 1 second a move (-searchTime), pondering on, the engine playing
             Black: "go movetime", "go ponder", "ponderhit" and "stop";
  strong     one game at 5 seconds plus 1 second a move with the strong search ("SEARCH
             strong" in the ini file of the engine's directory: its Search option then
             shows strong), pondering on: "go ponder" on the clock.
Games are adjudicated drawn after a number of moves to keep the run to a few minutes.

WORKDIR (default: a new temporary directory) keeps, per match, the PGN (NAME.pgn), xboard's
debug log (NAME.debug.log), polyglot's log with every UCI line to and from the engine
(NAME.polyglot.log) and xboard's own output (NAME.xboard.log). The test fails on an illegal
move or a false claim by either side, a time forfeit by the engine, an engine that dies or
leaves the match, an "info string" from the engine (it writes one only for input it
refuses), a "bestmove 0000" or a "bestmove" polyglot does not take, a game without a
result, a missing game, or a match that outlives its wall-clock bound.
Exit status: 0 passed, 1 failed, 77 skipped (no xboard, polyglot, Fairy-Max or Xvfb).
"""

import os
import re
import subprocess
import sys
import time
from guisupport import (ENGINE_NAME, FAIRYMAX, GRACE, NEUTRAL, XBOARD, log, prepareEngine,
                        startRun, deadEngines, readGames, reportFaults, startDisplay, stop,
                        stopXboard)

POLYGLOT = "/usr/games/polyglot"

OPENINGS = [
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
    "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1",
]

MATCHES = [
    {
        "name": "increment",
        "engine": "first",  # White in the first game, then colours alternate
        "games": 2,
        "bound": 300,
        "go": ["wtime", "winc"],
        "options": ["-tc", "0:05", "-inc", "1", "-lpi", "-1", "-xponder",
                    "-adjudicateDrawMoves", "25"],
    },
    {
        "name": "fixed",
        "engine": "second",
        "games": 1,
        "bound": 240,
        "go": ["movetime", "ponder"],
        "options": ["-searchTime", "0:01", "-lpi", "2", "-ponder",
                    "-adjudicateDrawMoves", "30"],
    },
    {
        "name": "strong",
        "engine": "first",
        "games": 1,
        "bound": 240,
        "go": ["wtime", "winc", "ponder"],
        "ini": "SEARCH strong\n",
        "options": ["-tc", "0:05", "-inc", "1", "-lpi", "1", "-ponder",
                    "-adjudicateDrawMoves", "25"],
    },
]


def readLines(path):
    try:
        with open(path, errors="replace") as f:
            return f.readlines()
    except OSError:
        return None


def runMatch(match, program, workdir, display):
    name = match["name"]
    role = match["engine"]
    enginedir, wrapper = prepareEngine(workdir, name, program, match.get("ini"))
    pgn = os.path.join(workdir, name + ".pgn")
    debugLog = os.path.join(workdir, name + ".debug.log")
    polyglotLog = os.path.join(workdir, name + ".polyglot.log")
    for path in (pgn, debugLog, polyglotLog):
        if os.path.exists(path):
            os.remove(path)
    client = "%s -noini -ec %s -ed %s -log true -lf %s" % (POLYGLOT, wrapper, enginedir, polyglotLog)
    engines = {"first": client, "second": FAIRYMAX}
    opponent = "second"
    if role == "second":
        engines = {"first": FAIRYMAX, "second": client}
        opponent = "first"
    command = [
        XBOARD,
        "-fcp", engines["first"], "-fd", enginedir,
        "-scp", engines["second"], "-sd", enginedir,
        "-matchGames", str(match["games"]), "-matchPause", "1000",
        "-lpf", os.path.join(workdir, "openings.fen"),
        "-autoCallFlag", "true", "-testClaims", "true",
        "-saveGameFile", pgn, "-debugMode", "true", "-nameOfDebugFile", debugLog,
        "-popupExitMessage", "false", "-popupMoveErrors", "false",
        "-soundProgram", "true", "-saveSettingsOnExit", "false",
        "-%sComputerString" % opponent, "",
    ] + NEUTRAL + match["options"]
    env = dict(os.environ, DISPLAY=display, HOME=workdir)

    log("--- match %s: %d game(s), %s in UCI mode through polyglot as %s engine"
        % (name, match["games"], ENGINE_NAME, role))
    log("    " + " ".join(command))
    faults = []
    started = time.time()
    with open(os.path.join(workdir, name + ".xboard.log"), "w") as out:
        xboard = subprocess.Popen(command, cwd=enginedir, env=env, stdin=subprocess.DEVNULL,
                                  stdout=out, stderr=subprocess.STDOUT)
        quitSeen = None
        try:
            while xboard.poll() is None:
                time.sleep(0.5)
                if time.time() - started > match["bound"]:
                    faults.append("match %s still running after %d s" % (name, match["bound"]))
                    break
                dead = deadEngines(enginedir)
                if dead:
                    if not sentQuit(polyglotLog):
                        faults.append("match %s: the engine (process %s) ended before polyglot "
                                      "sent it quit" % (name, ", ".join(map(str, dead))))
                        break
                    quitSeen = quitSeen or time.time()
                    if time.time() - quitSeen > GRACE:
                        faults.append("match %s: xboard did not finish after the engine quit" % name)
                        break
        finally:
            stopXboard(xboard, enginedir)
    log("    %.0f s, xboard exit status %s" % (time.time() - started, xboard.returncode))
    if not faults and xboard.returncode != 0:
        faults.append("match %s: xboard exited with status %s" % (name, xboard.returncode))
    faults += checkPolyglotLog(name, polyglotLog, match["go"])
    if "ini" in match and not any("option name Search type combo default strong" in line
                                  for line in readLines(polyglotLog) or []):
        faults.append("match %s: the engine's Search option does not show strong" % name)
    faults += checkDebugLog(name, debugLog, role)
    faults += checkGames(name, pgn, match["games"])
    return faults


def sentQuit(polyglotLog):
    lines = readLines(polyglotLog) or []
    return any("Adapter->Engine: quit" in line for line in lines)


def checkPolyglotLog(name, path, expectedGo):
    """The UCI side: what polyglot sent, and any answer of the engine that tells of a fault."""
    lines = readLines(path)
    if lines is None:
        return ["match %s: no polyglot log %s" % (name, path)]
    faults = []
    sent = set()
    bestmoves = 0
    uciok = False
    for line in lines:
        m = re.search(r"Adapter->Engine: (\S+)", line)
        if m:
            sent.add(m.group(1))
        m = re.search(r"Engine->Adapter: (.*)$", line)
        if not m:
            continue
        text = m.group(1).rstrip()
        uciok = uciok or text == "uciok"
        if text.startswith("info string"):
            faults.append("match %s: the engine wrote %r" % (name, text))
        if text.startswith("bestmove"):
            bestmoves += 1
            if text.split()[1:2] == ["0000"]:
                faults.append("match %s: the engine wrote %r" % (name, text))
    for line in lines:
        if re.search(r"illegal|unknown|error", line, re.I) and "Engine->Adapter: info" not in line:
            faults.append("match %s: polyglot logged %r" % (name, line.strip()))
    if not uciok:
        faults.append("match %s: polyglot never saw uciok" % name)
    for word in expectedGo:
        if not any(re.search(r"Adapter->Engine: go .*\b%s\b" % word, line) for line in lines):
            faults.append("match %s: polyglot never sent go with %s" % (name, word))
    log("    UCI commands polyglot sent: %s; %d best moves" % (" ".join(sorted(sent)), bestmoves))
    return faults


def checkDebugLog(name, path, role):
    """The xboard side of polyglot: a command it refused, a move it did not take."""
    lines = readLines(path)
    if lines is None:
        return ["match %s: no debug log %s" % (name, path)]
    faults = []
    received = "<%s: " % role.ljust(6)
    for line in lines:
        if received not in line:
            continue
        text = line.split(received, 1)[1].rstrip("\n")
        if text.startswith("Error") or text.startswith("Illegal move"):
            faults.append("match %s: the engine side wrote %r" % (name, text))
    return faults


def checkGames(name, path, expected):
    if not os.path.exists(path):
        return ["match %s: no PGN was saved" % name]
    faults = []
    games = readGames(path)
    if len(games) != expected:
        faults.append("match %s: %d game(s) saved, %d expected" % (name, len(games), expected))
    for number, game in enumerate(games, 1):
        tags = game["tags"]
        white, black, result = tags.get("White", "?"), tags.get("Black", "?"), tags.get("Result", "*")
        # Polyglot names the engine by its "id name".
        ours = "White" if white.startswith("Drask") else "Black" if black.startswith("Drask") else None
        comments = re.findall(r"\{([^{}]*)\}", game["moves"])
        reason = comments[-1].strip() if comments else ""
        numbers = re.findall(r"(\d+)\.", re.sub(r"\{[^{}]*\}", " ", game["moves"]))
        moves = max(map(int, numbers)) if numbers else 0
        log("    game %d: %s - %s  %s  {%s}  to move %d" % (number, white, black, result, reason, moves))
        where = "match %s game %d" % (name, number)
        if ours is None:
            faults.append("%s: Drask plays neither side" % where)
        if result not in ("1-0", "0-1", "1/2-1/2"):
            faults.append("%s: unfinished (result %s)" % (where, result))
        for comment in comments:
            text = comment.strip()
            if re.search(r"forfeit|illegal|false .*claim|disconnect|exit|crash|abort", text, re.I):
                faults.append("%s: %s" % (where, text))
        if ours and re.search(r"\b(White|Black) wins on time", reason):
            loser = "Black" if reason.startswith("White") else "White"
            if loser == ours:
                faults.append("%s: Drask lost on time: %s" % (where, reason))
    return faults


def main():
    run = startRun(sys.argv, __doc__, (XBOARD, POLYGLOT, FAIRYMAX), "drask-uci-", OPENINGS)
    if isinstance(run, int):
        return run
    program, workdir = run

    xvfb, display = startDisplay(workdir)
    if xvfb is None:
        log("FAIL: Xvfb did not start (see %s/xvfb.log)" % workdir)
        return 1
    faults = []
    try:
        log("display " + display)
        for match in MATCHES:
            faults += runMatch(match, program, workdir, display)
    finally:
        stop(xvfb)
    return reportFaults(faults, workdir, "all games passed")


if __name__ == "__main__":
    sys.exit(main())
