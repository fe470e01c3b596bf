#!/usr/bin/env python3
"""Plays the engine against Fairy-Max under the real xboard GUI, headless, each match on an
Xvfb display of its own, and fails on anything a user of the GUI would see go wrong.

    python3 tests/gui/xboard_match.py PROGRAM [WORKDIR]

One short game in each of xboard's time modes:
  classical  40 moves in 30 seconds (-tc -mps), adjudicated after move 45: past the 40th;
  fixed      1 second a move (-searchTime); besides the checks below, the engine's median
             think time over its moves 6 to 40 must be at least half a second, and no move
             may take longer than the second;
  increment  20 seconds and 1 second a move (-tc -inc), pondering on: the engine gets "hard"
             and must think on the opponent's time (thinking lines after its move);
  fast       40 moves in 15 seconds, adjudicated after move 50;
  unsupported  40 moves in 15 seconds, with xboard told to play Knightmate, a variant
             Fairy-Max plays and the engine does not, and to keep the engine's clock by its
             nodes at 300 000 a second (-firstNPS), which the engine does not do either: xboard
             must see both from the engine's features, play normal chess and keep the clock
             by the wall (it sends the engine no "variant" and no "nps");
  strong     40 moves in 15 seconds with the strong search ("SEARCH strong" in the ini file
             of the engine's directory, which the engine must report having read),
             pondering on, as in the increment match.
xboard calls the flag (-autoCallFlag). Games are adjudicated drawn after a number of moves
to keep the whole run to a few minutes. The matches run side by side, as many at a time as
DRASK_GUI_JOBS says (default: half the processors, at least one, so one at a time on two).

WORKDIR (default: a new temporary directory) keeps, per match, the PGN (NAME.pgn), xboard's
debug log with every line sent to and from both engines and xboard's time stamps
(NAME.debug.log) and xboard's own output (NAME.xboard.log). The test fails on an illegal
move or a false claim by either side, a time forfeit by the engine, an engine that dies or
leaves the match, an "Error" or "Illegal move" line from the engine, a game without a
result, a missing game, a debug log that stays silent for STALL seconds (nobody thinks or
moves), a think-time figure out of bounds, or a match that outlives its wall-clock bound.
At the end a table gives per match the result and the engine's think times (from the debug
log: from the last line xboard sent it to its move). Exit status: 0 passed, 1 failed, 77
skipped (no xboard, Fairy-Max or Xvfb on this machine).
"""

import os
import re
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xboardlog  # noqa: E402
from guisupport import (ENGINE_NAME, FAIRYMAX, GRACE, NEUTRAL, XBOARD, log, prepareEngine,
                        startRun, deadEngines, readGames, reportFaults, startDisplay, stop,
                        stopXboard)


# Openings as FEN records, one per line, as xboard's position files take them.
OPENINGS = [
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
    "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
    "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1",
]

# "engine": the side xboard starts the engine as (the first engine plays White in a game
# from a position with White to move); "opening": the line of OPENINGS; "bound": wall-clock
# seconds for the whole match; "fixedMs": the time per move a fixed-time match gives.
MATCHES = [
    {
        "name": "classical",
        "engine": "first",
        "opening": 1,
        "bound": 240,
        "options": ["-tc", "0:30", "-mps", "40", "-xponder", "-adjudicateDrawMoves", "45"],
    },
    {
        "name": "fixed",
        "engine": "second",  # Black, from a position with Black to move and an en-passant square
        "opening": 3,
        "bound": 240,
        "fixedMs": 1000,
        "options": ["-searchTime", "0:01", "-xponder", "-adjudicateDrawMoves", "30"],
    },
    {
        "name": "increment",
        "engine": "first",
        "opening": 2,
        "bound": 300,
        "ponder": True,
        "options": ["-tc", "0:20", "-inc", "1", "-ponder", "-adjudicateDrawMoves", "25"],
    },
    {
        "name": "fast",
        "engine": "second",
        "opening": 1,
        "bound": 180,
        "options": ["-tc", "0:15", "-mps", "40", "-xponder", "-adjudicateDrawMoves", "50"],
    },
    {
        "name": "unsupported",
        "engine": "first",
        "opening": 1,
        "bound": 150,
        "options": ["-tc", "0:15", "-mps", "40", "-xponder", "-adjudicateDrawMoves", "25",
                    "-variant", "knightmate", "-firstNPS", "300000"],
    },
    {
        "name": "strong",
        "engine": "first",
        "opening": 2,
        "bound": 180,
        "ponder": True,
        "ini": "SEARCH strong\n",
        "options": ["-tc", "0:15", "-mps", "40", "-ponder", "-adjudicateDrawMoves", "40"],
    },
]


# Set when this script is told to end (SIGTERM): every match then stops and cleans up.
STOPPING = threading.Event()
STALL = 30  # seconds without a line in the debug log: longer than any think in these matches
MIDDLEGAME = (6, 40)  # the engine's moves of a game whose think times the median is taken over


def sentQuit(debugLog, role):
    try:
        with open(debugLog, errors="replace") as f:
            marker = ">%s: quit" % role.ljust(6)
            return any(marker in line for line in f)
    except OSError:
        return False


def runMatch(match, program, workdir):
    """Plays one match on a display of its own. Returns (faults, report lines, figures)."""
    name = match["name"]
    role = match["engine"]
    report = []
    say = report.append
    enginedir, wrapper = prepareEngine(workdir, name, program, match.get("ini"))
    pgn = os.path.join(workdir, name + ".pgn")
    debugLog = os.path.join(workdir, name + ".debug.log")
    for path in (pgn, debugLog):
        if os.path.exists(path):
            os.remove(path)
    openings = os.path.join(workdir, "openings.fen")
    games = match.get("games", 1)

    engines = {"first": (wrapper, enginedir), "second": (FAIRYMAX, enginedir)}
    opponent = "second"
    if role == "second":
        engines = {"first": (FAIRYMAX, enginedir), "second": (wrapper, enginedir)}
        opponent = "first"
    command = [
        XBOARD,
        "-fcp", engines["first"][0], "-fd", engines["first"][1],
        "-scp", engines["second"][0], "-sd", engines["second"][1],
        "-matchGames", str(games), "-matchPause", "1000",
        "-lpf", openings, "-lpi", str(match["opening"]),
        "-autoCallFlag", "true", "-testClaims", "true",
        "-saveGameFile", pgn, "-debugMode", "true", "-nameOfDebugFile", debugLog,
        "-popupExitMessage", "false", "-popupMoveErrors", "false",
        "-soundProgram", "true", "-saveSettingsOnExit", "false",
        # Fairy-Max often crashes on "computer" right after "force" or "edit": it is not told.
        "-%sComputerString" % opponent, "",
    ] + NEUTRAL + match["options"]

    say("--- match %s: %d game(s), %s as %s engine" % (name, games, ENGINE_NAME, role))
    say("    " + " ".join(command))
    faults = []
    xvfb, display = startDisplay(enginedir)
    if xvfb is None:
        return (["match %s: Xvfb did not start (see %s/xvfb.log)" % (name, enginedir)], report,
                None)
    env = dict(os.environ, DISPLAY=display)
    started = time.time()
    try:
        with open(os.path.join(workdir, name + ".xboard.log"), "w") as out:
            xboard = subprocess.Popen(command, cwd=enginedir, env=env, stdin=subprocess.DEVNULL,
                                      stdout=out, stderr=subprocess.STDOUT)
            quitSeen = None
            lastSize, lastGrowth = -1, time.time()
            try:
                while xboard.poll() is None:
                    time.sleep(0.5)
                    now = time.time()
                    if STOPPING.is_set():
                        faults.append("match %s stopped from outside" % name)
                        break
                    if now - started > match["bound"]:
                        faults.append("match %s still running after %d s" % (name, match["bound"]))
                        break
                    size = os.path.getsize(debugLog) if os.path.exists(debugLog) else 0
                    if size != lastSize:
                        lastSize, lastGrowth = size, now
                    elif now - lastGrowth > STALL:
                        faults.append("match %s stalled: nothing sent or received for %d s "
                                      "(see the end of %s)" % (name, STALL, debugLog))
                        break
                    dead = deadEngines(enginedir)
                    if dead:
                        if not sentQuit(debugLog, role):
                            faults.append("match %s: the engine (process %s) ended before xboard "
                                          "sent it quit" % (name, ", ".join(map(str, dead))))
                            break
                        quitSeen = quitSeen or now
                        if now - quitSeen > GRACE:
                            faults.append("match %s: xboard did not finish after the engine quit"
                                          % name)
                            break
            finally:
                stopXboard(xboard, enginedir)
    finally:
        stop(xvfb)
    seconds = time.time() - started
    say("    %s: %.0f s, xboard exit status %s" % (display, seconds, xboard.returncode))
    if not faults and xboard.returncode != 0:
        faults.append("match %s: xboard exited with status %s" % (name, xboard.returncode))
    logFaults, endings = checkDebugLog(name, debugLog, role, say, match.get("ponder", False))
    faults += logFaults
    if "ini" in match:
        lines = xboardlog.readLines(debugLog) if os.path.exists(debugLog) else []
        if not any("Initialization file: DRASKx.ini" in line for line in lines):
            faults.append("match %s: the engine did not report reading its ini file" % name)
    gameFaults, results = checkGames(name, pgn, games, say)
    if not os.path.exists(pgn) and endings:
        # A game that ends before its first move is not saved: xboard's reason is in its log.
        gameFaults = ["match %s: no PGN was saved; xboard ended the game(s): %s"
                      % (name, "; ".join(endings))]
    faults += gameFaults
    figures = {"name": name, "seconds": seconds, "results": results}
    if os.path.exists(debugLog):
        lines = xboardlog.readLines(debugLog)
        figures["engine"] = xboardlog.summary(xboardlog.thinkTimes(lines, role), *MIDDLEGAME)
        figures["opponent"] = xboardlog.summary(xboardlog.thinkTimes(lines, opponent), *MIDDLEGAME)
        if "fixedMs" in match:
            faults += checkFixedTime(name, match["fixedMs"], figures["engine"])
        if match.get("ponder"):
            pondered = xboardlog.ponderLines(lines, role)
            say("    thinking lines on the opponent's time: %d" % pondered)
            if pondered == 0:
                faults.append("match %s: pondering was asked for, but the engine never thought "
                              "on the opponent's time" % name)
    return faults, report, figures


def checkFixedTime(name, fixedMs, engine):
    """Under a fixed time per move the engine is to use it, and never to go over it: xboard
    keeps no margin there and forfeits a move that comes a millisecond late."""
    count, _, longest, middleCount, middleMedian = engine
    if count == 0:
        return ["match %s: the engine made no move" % name]
    faults = []
    if middleCount == 0:
        faults.append("match %s: the game ended before the engine's move %d, no think time "
                      "in the middlegame to judge" % (name, MIDDLEGAME[0]))
    elif middleMedian * 2 < fixedMs:
        faults.append("match %s: the engine's median think time over its moves %d-%d is %d ms "
                      "(%d moves), under half the %d ms a move it was given: it does not use "
                      "the fixed time per move" % (name, MIDDLEGAME[0], MIDDLEGAME[1],
                                                   middleMedian, middleCount, fixedMs))
    if longest > fixedMs:
        faults.append("match %s: the engine's longest think time is %d ms, over the %d ms a move "
                      "it was given" % (name, longest, fixedMs))
    return faults


def checkDebugLog(name, path, role, say, ponder):
    """Lines from the engine that tell of a fault: a command it did not know, a move it
    refused. Every other line is its own business (thinking output, notices). Returns the
    faults and xboard's reasons for ending games, as its log has them."""
    faults = []
    endings = []
    received = "<%s: " % role.ljust(6)
    sent = ">%s: " % role.ljust(6)
    commands = set()
    lastPonder = None
    try:
        with open(path, errors="replace") as f:
            lines = f.readlines()
    except OSError:
        return ["match %s: no debug log %s" % (name, path)], endings
    for reason in xboardlog.gameEnds(path):
        if reason not in endings:
            endings.append(reason)
    for line in lines:
        if sent in line:
            words = line.split(sent, 1)[1].split()
            if words:
                commands.add(words[0])
                if words[0] in ("hard", "easy"):
                    lastPonder = words[0]
        if received not in line:
            continue
        text = line.split(received, 1)[1].rstrip("\n")
        if text.startswith("Error") or text.startswith("Illegal move"):
            faults.append("match %s: the engine wrote %r" % (name, text))
    say("    commands xboard sent to the engine: " + " ".join(sorted(commands)))
    if "variant" in commands:
        faults.append("match %s: xboard started a game of a variant with the engine, which plays "
                      "only normal chess" % name)
    if "nps" in commands:
        faults.append("match %s: xboard sent the engine a node rate to keep its clock by" % name)
    if ponder and lastPonder != "hard":
        faults.append("match %s: pondering was asked for, but the engine was last told %s"
                      % (name, lastPonder or "neither hard nor easy"))
    return faults, endings


def checkGames(name, path, expected, say):
    """The faults the PGN shows, and each game's result from the engine's side."""
    faults = []
    results = []
    if not os.path.exists(path):
        return ["match %s: no PGN was saved" % name], results
    games = readGames(path)
    if len(games) != expected:
        faults.append("match %s: %d game(s) saved, %d expected" % (name, len(games), expected))
    for number, game in enumerate(games, 1):
        tags = game["tags"]
        white, black, result = tags.get("White", "?"), tags.get("Black", "?"), tags.get("Result", "*")
        ours = "White" if white == ENGINE_NAME else "Black" if black == ENGINE_NAME else None
        # The last comment is xboard's reason for the result.
        comments = re.findall(r"\{([^{}]*)\}", game["moves"])
        reason = comments[-1].strip() if comments else ""
        numbers = re.findall(r"(\d+)\.", re.sub(r"\{[^{}]*\}", " ", game["moves"]))
        moves = max(map(int, numbers)) if numbers else 0
        say("    game %d: %s - %s  %s  {%s}  to move %d" % (number, white, black, result, reason, moves))
        where = "match %s game %d" % (name, number)
        if ours is None:
            faults.append("%s: %s plays neither side" % (where, ENGINE_NAME))
        if result not in ("1-0", "0-1", "1/2-1/2"):
            faults.append("%s: unfinished (result %s)" % (where, result))
        for comment in comments:
            text = comment.strip()
            if re.search(r"forfeit|illegal|false .*claim|disconnect|exit|crash|abort", text, re.I):
                faults.append("%s: %s" % (where, text))
        if ours and re.search(r"\b(White|Black) wins on time", reason):
            loser = "Black" if reason.startswith("White") else "White"
            if loser == ours:
                faults.append("%s: %s lost on time: %s" % (where, ENGINE_NAME, reason))
        if result == "1/2-1/2":
            results.append("draw")
        elif ours and result in ("1-0", "0-1"):
            results.append("win" if (result == "1-0") == (ours == "White") else "loss")
        else:
            results.append(result)
    return faults, results


def printTable(figures):
    """The matches' results and think times, in milliseconds per move."""
    def cell(value):
        return "-" if value is None else "%d" % value
    log("")
    log("%-10s %5s %-10s | %-27s | %-27s" % ("", "", "", ENGINE_NAME + " think ms",
                                               "Fairy-Max think ms"))
    log("%-10s %5s %-10s | %5s %6s %6s %7s | %5s %6s %6s %7s" % (
        "match", "s", "result", "moves", "median", "max", "middle", "moves", "median", "max",
        "middle"))
    for f in figures:
        if f is None:
            continue
        row = "%-10s %5.0f %-10s" % (f["name"], f["seconds"], ",".join(f["results"]) or "-")
        for side in ("engine", "opponent"):
            count, median, longest, _, middleMedian = f.get(side, (0, None, None, 0, None))
            row += " | %5d %6s %6s %7s" % (count, cell(median), cell(longest), cell(middleMedian))
        log(row)
    log("(think time: from the last line xboard sent to the engine to its move; middle: the "
        "median over the engine's moves %d-%d of a game)" % MIDDLEGAME)


def main():
    # The matches see STOPPING within half a second and their finally clauses run.
    run = startRun(sys.argv, __doc__, (XBOARD, FAIRYMAX), "drask-gui-", OPENINGS, onTerminate=STOPPING.set)
    if isinstance(run, int):
        return run
    program, workdir = run

    jobs = os.environ.get("DRASK_GUI_JOBS", "")
    jobs = int(jobs) if jobs.isdigit() and int(jobs) > 0 else max(1, (os.cpu_count() or 1) // 2)
    jobs = min(jobs, len(MATCHES))
    log("%d match(es) at a time" % jobs)
    printing = threading.Lock()

    def play(match):
        result = runMatch(match, program, workdir)
        with printing:
            for line in result[1]:
                log(line)
        return result

    faults = []
    figures = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for matchFaults, _, matchFigures in pool.map(play, MATCHES):
            faults += matchFaults
            figures.append(matchFigures)
    printTable(figures)
    return reportFaults(faults, workdir, "all games passed")


if __name__ == "__main__":
    sys.exit(main())
