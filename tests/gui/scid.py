#!/usr/bin/env python3
"""Has the engine analyse in Scid (Debian's scid) as a person does, headless: an Xvfb display
of its own, the analysis started with the analysis window's button and a move clicked on
Scid's board (xdotool), every line between Scid and the engine kept by the engine's wrapper.

    python3 tests/gui/scid.py PROGRAM [WORKDIR]

Scid takes its engines from its engines.dat: the test writes one with the engine, and turns
off the tip of the day. Scid opens the first engine's analysis window at its start. Two runs:
  xboard   Scid sees no "analyze" feature, so it has the engine think with "new", "force",
           "setboard", "white" or "black", "st 120000", "sd 50", "post" and "go", and sends
           a new position the same way ("new" ends the search);
  uci      "position startpos moves ..." and "go infinite"; "stop" before a new position.
After the analysis is started, and again after the person's e4 on the board, the engine must
think on for the position Scid sent: its thinking lines go on for 3 s with no move written
(in xboard a move would end the analysis). The engine may write no "Illegal move" line and
no "Error" line but those for Scid's words of other engines ("ponder off", "white",
"black"); the run fails too when Scid or the engine ends early, or the run outlives its
bound. WORKDIR (default: a new temporary directory) keeps per run what Scid sent the engine
(NAME/engine.in), the engine's output (NAME/engine.out), Scid's own output (NAME.log) and its
last screen (NAME.ppm). Exit status: 0 passed, 1 failed, 77 skipped (no scid, xdotool,
ImageMagick's import, dbus-run-session or Xvfb).
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xboardlog  # noqa: E402
from boardscreen import (DBUS_SESSION, IMPORT, XDOTOOL, clickAt, closeApp,  # noqa: E402
                         engineWroteFaults, findBoard, freshDirectory, readLines,
                         squareCentre, startApp, waitFor, windowTitles, writeTeeWrapper)
from guisupport import log, runEach, startDisplay  # noqa: E402

SCID = "/usr/games/scid"
RUNS = ["xboard", "uci"]
# Without a window manager Scid's main window stands at the screen's top left corner: its
# analysis window's tab and, on it, the button that starts and stops the analysis.
ANALYSIS_TAB = (500, 44)
START_BUTTON = (437, 282)
# The dark squares of Scid's default board, a wood texture: a range of colours.
DARK_SQUARE = ((172, 196), (138, 158), (100, 124))
# The words of other engines Scid sends an xboard engine, which it answers as unknown.
OTHER_WORDS = {"ponder", "white", "black"}
THINK = 3     # seconds the engine must think on after each start of the analysis
ANSWER = 20   # seconds for Scid to start the engine and send it a position
BOUND = 120   # wall-clock seconds a run may take
# The position after 1. e4, as Scid sends it.
AFTER_E4 = {"xboard": "setboard rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq",
            "uci": "position startpos moves e2e4"}


def isDarkSquare(red, green, blue):
    return all(low <= value <= high for value, (low, high) in zip((red, green, blue), DARK_SQUARE))


def isMove(text):
    return text.startswith("move ") or text.startswith("bestmove ")


def isThinking(protocol, text):
    """A line of the search's output ("info currmove" too: deep iterations write few
    others)."""
    return text.startswith("info ") if protocol == "uci" else xboardlog.isThinking(text)


def prepareHome(directory, protocol, program):
    """A home of its own for Scid, with the engine in its engines.dat (its command the
    wrapper that keeps the lines both ways). Returns the environment and the wrapper's two
    files."""
    home = os.path.join(directory, "home")
    config = os.path.join(home, ".scid4.7", "config")
    os.makedirs(config)
    wrapper, received, written = writeTeeWrapper(directory, program)
    with open(os.path.join(config, "engines.dat"), "w") as f:
        f.write("engine {\n  Name Drask\n  Cmd  %s\n  Args {}\n  Dir  %s\n  Elo  0\n  Time 0\n"
                "  URL  {}\n  UCI %d\n  UCIoptions {}\n}\n"
                % (wrapper, directory, 1 if protocol == "uci" else 0))
    with open(os.path.join(config, "options.dat"), "w") as f:
        f.write("set startup(tip) 0\n")
    return dict(os.environ, HOME=home), received, written


def counts(protocol, written):
    """The engine's moves and thinking lines so far."""
    lines = readLines(written)
    return (sum(1 for text in lines if isMove(text)),
            sum(1 for text in lines if isThinking(protocol, text)))


def thinksOn(protocol, written, alive, before, stopped):
    """Faults of the engine's thinking THINK seconds on from the analysis's start: a move
    written since the counts before, other than the move of a search Scid stopped (stopped:
    0 or 1), or no thinking line."""
    time.sleep(THINK)
    moves, thinking = counts(protocol, written)
    faults = []
    if moves > before[0] + stopped:
        faults.append("the engine moved instead of thinking on: %r"
                      % [text for text in readLines(written) if isMove(text)][-1])
    if thinking <= before[1]:
        faults.append("the engine wrote no thinking line")
    if not alive():
        faults.append("Scid ended")
    return faults


def analyse(protocol, program, workdir):
    directory = freshDirectory(workdir, protocol)
    env, received, written = prepareHome(directory, protocol, program)
    output = os.path.join(workdir, protocol + ".log")
    xvfb, display = startDisplay(directory)
    if xvfb is None:
        return ["run %s: Xvfb did not start (see %s/xvfb.log)" % (protocol, directory)]
    env["DISPLAY"] = display
    log("--- run %s: Scid analysing with the engine as its %s engine" % (protocol, protocol))
    faults = []
    started = time.time()
    scid = None
    go = "go infinite" if protocol == "uci" else "go"
    try:
        with open(output, "w") as out:
            scid = startApp(SCID, directory, env, out)
            alive = lambda: scid.poll() is None
            if not waitFor(lambda: readLines(written) and any(
                    title.startswith("Scid") for title in windowTitles(display)), ANSWER, alive):
                return ["run %s: Scid showed no window or started no engine (see %s)"
                        % (protocol, output)]
            time.sleep(2)
            board = findBoard(display, os.path.join(directory, "screen.ppm"), isDarkSquare)
            if board is None:
                return ["run %s: no board to be seen on the screen" % protocol]
            before = counts(protocol, written)
            clickAt(env, ANALYSIS_TAB)
            clickAt(env, START_BUTTON)
            if not waitFor(lambda: go in readLines(received), ANSWER, alive):
                return ["run %s: Scid started no analysis (no %r sent)" % (protocol, go)]
            faults += ["run %s, the start position: %s" % (protocol, fault)
                       for fault in thinksOn(protocol, written, alive, before, 0)]
            sent = len(readLines(received))
            before = counts(protocol, written)
            clickAt(env, squareCentre(board, "e2"))
            clickAt(env, squareCentre(board, "e4"))
            if not waitFor(lambda: any(text.startswith(AFTER_E4[protocol])
                                       for text in readLines(received)[sent:])
                           and go in readLines(received)[sent:], ANSWER, alive):
                faults.append("run %s: Scid sent the engine no position after e4 (see %s)"
                              % (protocol, received))
            else:
                faults += ["run %s, after e4: %s" % (protocol, fault)
                           for fault in thinksOn(protocol, written, alive, before, 1)]
    finally:
        closeApp(scid, display, os.path.join(workdir, protocol + ".ppm"), xvfb)
    if time.time() - started > BOUND:
        faults.append("run %s: took %.0f s, more than %d" % (protocol, time.time() - started, BOUND))
    faults += engineWroteFaults(readLines(written), "run " + protocol, OTHER_WORDS)
    thinking = [text for text in readLines(written) if isThinking(protocol, text)]
    log("    %s: %d thinking lines, the last %r" % (display, len(thinking),
                                                   thinking[-1] if thinking else None))
    return faults


if __name__ == "__main__":
    sys.exit(runEach(sys.argv, __doc__, (SCID, XDOTOOL, IMPORT, DBUS_SESSION), "drask-scid-",
                     RUNS, analyse, "the engine analysed every position"))
