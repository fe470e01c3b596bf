#!/usr/bin/env python3
"""Plays against the engine in KDE's Knights (Debian's knights) as a person does, headless:
an Xvfb display of its own, the person's moves clicked on the board (xdotool), every line
between Knights and the engine kept by the engine's wrapper.

    python3 tests/gui/knights.py PROGRAM [WORKDIR]

Knights takes its engines from its settings (name, command, protocol); the test writes them,
with the person playing White against the engine, and starts the game with New Game and its
dialog's OK. Two games:
  xboard   no clock. Knights sends "xboard" and then, with no "new" and no "go", the
           person's first move as a line of its own: the engine must take it and answer
           for Black. Undo sends "remove";
  uci      a clock, for which Knights sends "go wtime 0 btime 0 movestogo N" after each
           "position startpos moves ..." (it keeps no clock for the engine: the engine
           moves at once). No Undo: Knights then sends the next position with the plies
           taken back still in it, whatever the engine.
In xboard the person plays e4 and d4, takes the last two plies back (Undo), then plays Nf3
and Nc3; in UCI e4, Nf3 and Nc3 (each legal whatever Black plays). After each of the
person's moves Knights must send it (in UCI: the position with every move played so far,
the engine's among them, so that Knights took them), the engine must answer with a move for
Black, and it may write no "Error" or "Illegal move" line; the run fails too when Knights
or the engine ends early, or the run outlives its bound.
WORKDIR (default: a new temporary directory) keeps per game what Knights sent the engine
(NAME/engine.in), the engine's output (NAME/engine.out), Knights's own output (NAME.log)
and its last screen (NAME.ppm). Exit status: 0 passed, 1 failed, 77 skipped (no
knights, xdotool, ImageMagick's import, dbus-run-session or Xvfb).
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boardscreen import (DBUS_SESSION, IMPORT, XDOTOOL, clickAt, closeApp,  # noqa: E402
                         engineWroteFaults, findBoard, freshDirectory, readLines,
                         squareCentre, startApp, waitFor, windowTitles, writeTeeWrapper)
from guisupport import log, runEach, startDisplay  # noqa: E402

KNIGHTS = "/usr/games/knights"
GAMES = ["xboard", "uci"]
# The person's steps: a move (its two squares clicked), which the engine must answer, or
# "undo" (the toolbar's Undo), which takes back the person's last move and the answer.
STEPS = {"xboard": ["e2e4", "d2d4", "undo", "g1f3", "b1c3"], "uci": ["e2e4", "g1f3", "b1c3"]}
# The dark squares' colour in Knights's default theme.
DARK_SQUARE = (187, 187, 187)


def isDarkSquare(red, green, blue):
    return (red, green, blue) == DARK_SQUARE
# Knights's windows for xdotool's search: the main one, the only one of its class on the
# screen where no dialog is open (a search by its name does not find it), and New Game's
# dialog.
MAIN_WINDOW = ["--class", "knights"]
NEW_GAME_DIALOG = ["--name", "^New Game"]
# The toolbar's Undo in a game: without a window manager the window stands at the screen's
# top left corner (Ctrl+Z, its shortcut, does nothing there).
UNDO_BUTTON = (179, 38)
# Each game's clock. Without one Knights sends a UCI engine a bare "go", which engines take
# for a search until "stop" (Stockfish as well); the person's xboard game in which Knights
# sends the first move at once has none.
CLOCKS = {"xboard": "timeEnabled=false\n",
          "uci": "timeEnabled=true\ntimeLimit=5\nnumberOfMoves=40\n"}
ANSWER = 20   # seconds for a step's answer (the engine thinks up to a few seconds a move)
BOUND = 120   # wall-clock seconds a game may take


def engineMoves(lines):
    """The moves the engine made: "move X" in xboard, "bestmove X ..." in UCI."""
    return [line.split()[1] for line in lines
            if len(line.split()) >= 2 and line.split()[0] in ("move", "bestmove")]


def prepareHome(directory, protocol, program):
    """A home of its own for Knights, whose settings name the engine (its command the
    wrapper that keeps the lines both ways) and the game: the person White.
    Returns the environment and the wrapper's two files."""
    home = os.path.join(directory, "home")
    config = os.path.join(home, ".config")
    os.makedirs(config)
    wrapper, received, written = writeTeeWrapper(directory, program)
    with open(os.path.join(config, "knightsrc"), "w") as f:
        f.write("[Protocols]\nengineConfigurations=Drask:%s:%s\nprograms=Drask\n"
                "player1Protocol=Local\nplayer2Protocol=XBoard\nplayer1Program=Drask\n"
                "player2Program=Drask\ncolor=White\n\n[Time Control]\n%s"
                % (wrapper, protocol, CLOCKS[protocol]))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config,
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    return env, received, written


def key(env, window, keys):
    """Keys to the window xdotool's search finds with the words of window: without a window
    manager a window has the keyboard only when given it."""
    subprocess.run([XDOTOOL, "search", "--onlyvisible"] + window + ["windowfocus", "--sync",
                                                                   "key", keys],
                   env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=20)
    time.sleep(0.5)


def positionSent(received, moves):
    """Whether Knights sent the UCI engine the position with exactly these moves."""
    expected = "position startpos moves " + " ".join(moves)
    return any(line.strip() == expected for line in readLines(received))


def playGame(protocol, program, workdir):
    directory = freshDirectory(workdir, protocol)
    env, received, written = prepareHome(directory, protocol, program)
    output = os.path.join(workdir, protocol + ".log")
    xvfb, display = startDisplay(directory)
    if xvfb is None:
        return ["game %s: Xvfb did not start (see %s/xvfb.log)" % (protocol, directory)]
    env["DISPLAY"] = display
    log("--- game %s: Knights with the engine as its %s engine" % (protocol, protocol))
    faults = []
    started = time.time()
    knights = None
    try:
        with open(output, "w") as out:
            knights = startApp(KNIGHTS, directory, env, out)
            alive = lambda: knights.poll() is None
            if not waitFor(lambda: any(title.endswith("Knights") for title in windowTitles(display)),
                           30, alive):
                return ["game %s: no Knights window (its windows: %s)"
                        % (protocol, ", ".join(windowTitles(display)))]
            time.sleep(1)
            key(env, MAIN_WINDOW, "ctrl+n")   # New Game: its dialog shows the settings above
            if not waitFor(lambda: any(title.startswith("New Game") for title in windowTitles(display)),
                           10, alive):
                return ["game %s: New Game showed no dialog" % protocol]
            key(env, NEW_GAME_DIALOG, "Return")
            if not waitFor(lambda: readLines(received), ANSWER, alive):
                return ["game %s: Knights started no engine (see %s)" % (protocol, output)]
            time.sleep(1)
            # Found once, before any move: the squares of the last move are drawn in other
            # colours, and the board stays where it is once the game has begun.
            board = findBoard(display, os.path.join(directory, "screen.ppm"), isDarkSquare)
            if board is None:
                return ["game %s: no board to be seen on the screen" % protocol]
            line = []   # the game's moves as the engine must have them
            for number, step in enumerate(STEPS[protocol], 1):
                before = len(readLines(received))
                moves = len(engineMoves(readLines(written)))
                if step == "undo":
                    clickAt(env, UNDO_BUTTON)
                    if protocol == "xboard":
                        taken = waitFor(lambda: "remove" in readLines(received)[before:], ANSWER,
                                        alive)
                    else:
                        # Nothing goes to a UCI engine before the next move's position.
                        time.sleep(1.5)
                        taken = alive()
                    if not taken:
                        faults.append("game %s: step %d (undo): Knights sent the engine no "
                                      "remove" % (protocol, number))
                        break
                    del line[-2:]
                    continue
                clickAt(env, squareCentre(board, step[:2]))
                clickAt(env, squareCentre(board, step[2:]))
                line.append(step)
                if protocol == "xboard":
                    sent = lambda: step in readLines(received)[before:]
                else:
                    sent = lambda: positionSent(received, line)
                if not waitFor(sent, ANSWER, alive):
                    faults.append("game %s: step %d (%s): Knights did not send the engine %s"
                                  % (protocol, number, step,
                                     "the move" if protocol == "xboard"
                                     else "the position after " + " ".join(line)))
                    break
                if not waitFor(lambda: len(engineMoves(readLines(written))) > moves, ANSWER, alive):
                    faults.append("game %s: step %d (%s): no answer from the engine within %d s"
                                  % (protocol, number, step, ANSWER))
                    break
                line.append(engineMoves(readLines(written))[-1])
                time.sleep(0.5)
            if knights.poll() is not None:
                faults.append("game %s: Knights ended early (status %s)" % (protocol, knights.returncode))
    finally:
        closeApp(knights, display, os.path.join(workdir, protocol + ".ppm"), xvfb)
    if time.time() - started > BOUND:
        faults.append("game %s: took %.0f s, more than %d" % (protocol, time.time() - started, BOUND))
    faults += engineWroteFaults(readLines(written), "game " + protocol)
    log("    %s: engine moves %s" % (display, " ".join(engineMoves(readLines(written)))))
    return faults


if __name__ == "__main__":
    sys.exit(runEach(sys.argv, __doc__, (KNIGHTS, XDOTOOL, IMPORT, DBUS_SESSION), "drask-knights-",
                     GAMES, playGame, "every move answered"))
