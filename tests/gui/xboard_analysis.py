#!/usr/bin/env python3
"""Runs the engine in the real xboard GUI's analysis of a game file (Mode > Analyze File),
headless, and fails on anything a user watching the analysis would see go wrong.

    python3 tests/gui/xboard_analysis.py PROGRAM [WORKDIR]

xboard loads a game, sends "analyze" and then steps through the game's moves, one every
-timeDelay seconds, each as a usermove while the engine analyses. Two runs:
  classic  a game from the initial position: queenside castling, captures, checks, a mate;
  strong   the strong search ("SEARCH strong" in the ini file of the engine's directory,
           which the engine must report having read) on a game from a set-up position
           (xboard sends it with setboard): kingside castling, a promotion, a mate.
A run fails when the engine writes an "Error" or "Illegal move" line, when a position of the
game (but the last, the mate) gets no thinking line before xboard moves on, when xboard does
not send every move of the game or does not end it as mate, when the engine dies before
xboard tells it to quit or outlives that by more than a few seconds, or when the run
outlives its wall-clock bound. WORKDIR (default: a new temporary directory) keeps per run
xboard's debug log (NAME.debug.log) and xboard's output (NAME.xboard.log). Exit status: 0
passed, 1 failed, 77 skipped (no xboard or Xvfb on this machine).
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xboardlog  # noqa: E402
from guisupport import (NEUTRAL, XBOARD, finishXboard, log, prepareEngine, deadEngines,  # noqa: E402
                        runEach, startDisplay, stop, stopXboard)

RUNS = [
    {
        "name": "classic",
        "plies": 33,
        "pgn": '[Event "analysis"]\n[White "Morphy"]\n[Black "Allies"]\n[Result "1-0"]\n\n'
               "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 "
               "8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 "
               "14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0\n",
    },
    {
        "name": "strong",
        "plies": 19,
        "ini": "SEARCH strong\n",
        "pgn": '[Event "analysis"]\n[White "White"]\n[Black "Black"]\n[Result "1-0"]\n'
               '[SetUp "1"]\n[FEN "4k3/P7/8/8/8/8/8/4K2R w K - 0 1"]\n\n'
               "1. O-O Kd7 2. a8=Q Ke7 3. Qb7+ Ke6 4. Re1+ Kf5 5. Qf3+ Kg5 6. Re5+ Kg6 "
               "7. Qf5+ Kg7 8. Re7+ Kg8 9. Qf7+ Kh8 10. Re8# 1-0\n",
    },
]

DELAY = 0.4   # seconds xboard analyses each position before the next move
BOUND = 90    # wall-clock seconds a run may take, from xboard's start to the engine's end
ROLE = "first"


def gameEnded(debugLog):
    """xboard's reason for ending the game, once its log has one."""
    return next((reason for reason in xboardlog.gameEnds(debugLog) if reason), None)


def checkLog(run, debugLog):
    """The faults the protocol lines show: engine errors, positions left unanalysed, moves
    not sent."""
    name = run["name"]
    faults = []
    lines = [line for line in xboardlog.readLines(debugLog) if line[2] == ROLE]
    sent = [text for _, direction, _, text in lines if direction == ">"]
    if "analyze" not in sent:
        faults.append("run %s: xboard never sent analyze" % name)
    if "ini" in run and not any("Initialization file: DRASKx.ini" in text for _, _, _, text in lines):
        faults.append("run %s: the engine did not report reading its ini file" % name)
    moves = 0
    previous = None   # the last move sent
    thought = False   # a thinking line since the last move sent
    for _, direction, _, text in lines:
        if direction == "<":
            if text.startswith("Error") or text.startswith("Illegal move"):
                faults.append("run %s: the engine wrote %r" % (name, text))
            thought = thought or xboardlog.isThinking(text)
        elif text.startswith("usermove "):
            if moves > 0 and not thought:
                faults.append("run %s: no thinking line after move %d (%s)" % (name, moves, previous))
            moves += 1
            previous = text.split()[1]
            thought = False
    if moves != run["plies"]:
        faults.append("run %s: xboard sent %d moves of the game's %d" % (name, moves, run["plies"]))
    return faults


def analyse(run, program, workdir):
    name = run["name"]
    enginedir, wrapper = prepareEngine(workdir, name, program, run.get("ini"))
    game = os.path.join(enginedir, "game.pgn")
    with open(game, "w") as f:
        f.write(run["pgn"])
    debugLog = os.path.join(workdir, name + ".debug.log")
    if os.path.exists(debugLog):
        os.remove(debugLog)
    command = [
        XBOARD, "-fcp", wrapper, "-fd", enginedir,
        "-initialMode", "AnalyzeFile", "-loadGameFile", game, "-timeDelay", str(DELAY),
        "-testClaims", "true", "-debugMode", "true", "-nameOfDebugFile", debugLog,
        "-popupExitMessage", "false", "-popupMoveErrors", "false",
        "-soundProgram", "true", "-saveSettingsOnExit", "false",
    ] + NEUTRAL
    log("--- run %s: %d plies, %.1f s a position" % (name, run["plies"], DELAY))
    log("    " + " ".join(command))
    faults = []
    xvfb, display = startDisplay(enginedir)
    if xvfb is None:
        return ["run %s: Xvfb did not start (see %s/xvfb.log)" % (name, enginedir)]
    started = time.time()
    ending = None
    try:
        with open(os.path.join(workdir, name + ".xboard.log"), "w") as out:
            xboard = subprocess.Popen(command, cwd=enginedir, env=dict(os.environ, DISPLAY=display),
                                      stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
            try:
                # The analysis has no end of its own: once xboard has ended the game, it is
                # told to finish (SIGTERM, on which it sends the engine quit).
                while xboard.poll() is None and time.time() - started < BOUND:
                    time.sleep(0.5)
                    if deadEngines(enginedir):
                        faults.append("run %s: the engine ended while xboard was analysing" % name)
                        break
                    ending = gameEnded(debugLog)
                    if ending:
                        break
                if xboard.poll() is not None:
                    faults.append("run %s: xboard exited on its own (status %s)" % (name, xboard.returncode))
                elif not ending and not faults:
                    faults.append("run %s: xboard had not ended the game after %d s" % (name, BOUND))
                faults += finishXboard(xboard, enginedir, "run " + name)
            finally:
                stopXboard(xboard, enginedir)
    finally:
        stop(xvfb)
    log("    %s: %.0f s, xboard ended the game: %s" % (display, time.time() - started, ending))
    if ending is not None and ending != "White mates":
        faults.append("run %s: xboard ended the game with %r, not as White's mate" % (name, ending))
    if os.path.exists(debugLog):
        faults += checkLog(run, debugLog)
    else:
        faults.append("run %s: no debug log %s" % (name, debugLog))
    return faults


if __name__ == "__main__":
    sys.exit(runEach(sys.argv, __doc__, (XBOARD,), "drask-analysis-", RUNS, analyse,
                     "every position analysed"))
