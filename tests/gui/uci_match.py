#!/usr/bin/env python3
"""Plays the engine in UCI mode against Fairy-Max under the real xboard GUI, with one of
Debian's two UCI adapters for xboard (polyglot, uci2wb) as the UCI client between them,
headless on an Xvfb display of its own, and fails on anything a user of the GUI would see
go wrong.

    python3 tests/gui/uci_match.py PROGRAM [WORKDIR]

Polyglot starts the program, sends "uci" first and reads it up to "uciok" (the start-up
lines before it included), then drives each game with "position startpos moves ..." and
"go" on the clock. uci2wb sends "uci" first as well, then "position fen ... moves ..."
and "go", with "movetime" beside the clock times at a fixed time a move. Four short matches
run one after the other:
  increment  two games at 5 seconds plus 1 second a move (polyglot passes on whole
             seconds of increment only), one opening with both colours, the engine's flag
             called by xboard (-autoCallFlag): "go wtime btime winc binc";
  fixed      one game at 1 second a move (-searchTime), pondering on, the engine playing
             Black: "go movetime", "go ponder", "ponderhit" and "stop";
  strong     one game at 5 seconds plus 1 second a move with the strong search ("SEARCH
             strong" in the ini file of the engine's directory: its Search option then
             shows strong), pondering on: "go ponder" on the clock;
  uci2wb     one game at 10 seconds plus 1 second a move through uci2wb instead of
             polyglot, the engine playing Black, pondering on: "go btime wtime binc winc",
             "go ponder", "ponderhit" and "stop".
Games are adjudicated drawn after a number of moves to keep the run to a few minutes.

WORKDIR (default: a new temporary directory) keeps, per match, the PGN (NAME.pgn), xboard's
debug log (NAME.debug.log), polyglot's log with every UCI line to and from the engine
(NAME.polyglot.log; uci2wb, started with "debug", writes those lines to xboard, so they are
in the debug log) and xboard's own output (NAME.xboard.log). The test fails on an illegal
move or a false claim by either side, a time forfeit by the engine, an engine that dies or
leaves the match, an "info string" from the engine (it writes one only for input it
refuses), a "bestmove 0000" or a "bestmove" the adapter does not take, a game without a
result, a missing game, or a match that outlives its wall-clock bound.
Exit status: 0 passed, 1 failed, 77 skipped (no xboard, polyglot, uci2wb, Fairy-Max or
Xvfb).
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
UCI2WB = "/usr/games/uci2wb"

# uci2wb's own answer to a command it has no UCI for: xboard's "white", "black" and
# "cores", which it sends every engine, and now and then an empty command of uci2wb's own
# reading. Never the engine's output, which uci2wb turns into moves and thinking lines
# (the engine's own lines are checked among the UCI lines).
UCI2WB_REFUSAL = re.compile(r"Error \(unknown command\): ")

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
    {
        "name": "uci2wb",
        "adapter": "uci2wb",
        "engine": "second",
        "games": 1,
        "bound": 240,
        "go": ["wtime", "winc", "ponder", "ponderhit"],
        "options": ["-tc", "0:10", "-inc", "1", "-lpi", "1", "-ponder",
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
    adapter = match.get("adapter", "polyglot")
    if adapter == "uci2wb":
        client = "%s debug %s" % (UCI2WB, wrapper)
    else:
        client = "%s -noini -ec %s -ed %s -log true -lf %s" % (POLYGLOT, wrapper, enginedir,
                                                              polyglotLog)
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

    log("--- match %s: %d game(s), %s in UCI mode through %s as %s engine"
        % (name, match["games"], ENGINE_NAME, adapter, role))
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
                    uci = uciLines(adapter, role, polyglotLog, debugLog)
                    if ("sent", "quit") not in uci:
                        faults.append("match %s: the engine (process %s) ended before %s "
                                      "sent it quit" % (name, ", ".join(map(str, dead)), adapter))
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
    uci = uciLines(adapter, role, polyglotLog, debugLog)
    if uci is None:
        faults.append("match %s: no log of the UCI lines" % name)
    else:
        faults += checkUciLines(name, adapter, uci, match["go"])
        if "ini" in match and not any(
                direction == "said" and text.startswith("option name Search type combo "
                                                        "default strong")
                for direction, text in uci):
            faults.append("match %s: the engine's Search option does not show strong" % name)
    if adapter == "polyglot":
        faults += checkPolyglotLog(name, polyglotLog)
    faults += checkDebugLog(name, debugLog, role, adapter)
    faults += checkGames(name, pgn, match["games"])
    return faults


def uciLines(adapter, role, polyglotLog, debugLog):
    """The UCI lines between the adapter and the engine, in order, each ("sent", text) or
    ("said", text); None without the log that holds them. The quit the adapter passes on
    counts as sent: uci2wb does not report it, so xboard's quit to uci2wb stands for it."""
    if adapter == "polyglot":
        lines = readLines(polyglotLog)
        patterns = [("sent", re.compile(r"Adapter->Engine: (.*)$")),
                    ("said", re.compile(r"Engine->Adapter: (.*)$"))]
    else:
        lines = readLines(debugLog)
        prefix = re.escape(role.ljust(6))
        patterns = [("said", re.compile(r"<%s: # engine said: (.*)$" % prefix)),
                    ("sent", re.compile(r"<%s: # ((?:position|go|ponderhit|stop|setoption|"
                                        r"ucinewgame|isready|uci)\b.*)$" % prefix)),
                    ("sent", re.compile(r">%s: (quit)$" % prefix))]
    if lines is None:
        return None
    found = []
    for line in lines:
        for direction, pattern in patterns:
            m = pattern.search(line.rstrip("\n"))
            if m:
                found.append((direction, m.group(1).rstrip()))
                break
    return found


def checkUciLines(name, adapter, uci, expectedGo):
    """The UCI side: what the adapter sent, and any answer of the engine that tells of a
    fault."""
    faults = []
    sent = set(text.split()[0] for direction, text in uci if direction == "sent" and text)
    bestmoves = 0
    for direction, text in uci:
        if direction != "said":
            continue
        if text.startswith("info string"):
            faults.append("match %s: the engine wrote %r" % (name, text))
        if text.startswith("bestmove"):
            bestmoves += 1
            if text.split()[1:2] == ["0000"]:
                faults.append("match %s: the engine wrote %r" % (name, text))
    if ("said", "uciok") not in uci:
        faults.append("match %s: %s never saw uciok" % (name, adapter))
    for word in expectedGo:
        pattern = re.compile(r"\b%s\b" % word)
        if not any(direction == "sent" and (text.startswith("go ") and pattern.search(text)
                                             or text == word)
                   for direction, text in uci):
            faults.append("match %s: %s never sent %s" % (name, adapter, word))
    log("    UCI commands %s sent: %s; %d best moves"
        % (adapter, " ".join(sorted(sent)), bestmoves))
    return faults


def checkPolyglotLog(name, path):
    """What polyglot itself logs of a fault: a move it did not take, a line it did not know."""
    faults = []
    for line in readLines(path) or []:
        if re.search(r"illegal|unknown|error", line, re.I) and "Engine->Adapter: info" not in line:
            faults.append("match %s: polyglot logged %r" % (name, line.strip()))
    return faults


def checkDebugLog(name, path, role, adapter):
    """The xboard side of the adapter: a command it refused, a move it did not take."""
    lines = readLines(path)
    if lines is None:
        return ["match %s: no debug log %s" % (name, path)]
    faults = []
    received = "<%s: " % role.ljust(6)
    for line in lines:
        if received not in line:
            continue
        text = line.split(received, 1)[1].rstrip("\n")
        if adapter == "uci2wb" and UCI2WB_REFUSAL.match(text):
            continue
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
        # The adapters name the engine by its "id name".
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
    run = startRun(sys.argv, __doc__, (XBOARD, POLYGLOT, UCI2WB, FAIRYMAX), "drask-uci-",
                   OPENINGS)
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
