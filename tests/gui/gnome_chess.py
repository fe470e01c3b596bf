#!/usr/bin/env python3
"""Plays against the engine in GNOME Chess (Debian's gnome-chess) as a person does, headless:
an Xvfb display of its own, the person's moves clicked on the board (xdotool), GNOME Chess's
own debug output read for every line it writes to and reads from the engine.

    python3 tests/gui/gnome_chess.py PROGRAM [WORKDIR]

GNOME Chess plays only the engines its /etc/gnome-chess/engines.conf lists, each found by its
program's name on the PATH: the test puts the engine there under the name of a listed one,
fairymax for an xboard engine and toga2 for a UCI one, and chooses that profile. Two games,
the engine White, the person Black at "hard":
  xboard   GNOME Chess speaks the protocol's first version: "xboard", "random", "hard", then
           "force", each move as a line of its own, and "go";
  uci      "position startpos moves ...", "go wtime 30000 btime 30000".
The person plays Nf6 and Nc6 (legal whatever White plays), takes both plies back (Undo),
and plays Nc6 again. After each of the person's moves the engine must answer with a move
for White, GNOME Chess must take it (its window's title is "Black to Move" again, not
"Oops!"), and the engine may write no "Error" or "Illegal move" line; the run fails too when GNOME Chess or the engine ends early, or the run outlives its
bound. WORKDIR (default: a new temporary directory) keeps GNOME Chess's output per game
(NAME.log) and its last screen (NAME.ppm). Exit status: 0 passed, 1 failed, 77 skipped (no
gnome-chess, xdotool, ImageMagick's import, dbus-run-session or Xvfb).
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boardscreen import (DBUS_SESSION, IMPORT, XDOTOOL, clickAt, closeApp,  # noqa: E402
                         engineWroteFaults, freshDirectory, screen, squareCentre,
                         startApp, waitFor, windowTitles)
from guisupport import log, runEach, startDisplay  # noqa: E402

GNOME_CHESS = "/usr/games/gnome-chess"
GAMES = [
    {"name": "xboard", "profile": "Fairy-Max", "binary": "fairymax"},
    {"name": "uci", "profile": "Toga II", "binary": "toga2"},
]
# The person's steps: a move (its two squares clicked), which the engine must answer with a
# move GNOME Chess takes, or "undo" (the header bar's button), for which the xboard engine
# must get two "undo" lines.
STEPS = ["g8f6", "b8c6", "undo", "b8c6"]
# The title GNOME Chess gives its window when it has taken the engine's move and waits for
# the person's ("Oops!" where it could not take it).
WAITING = "Black to Move"
# The header bar's first button, Undo: without a window manager the window stands at the
# screen's top left corner.
UNDO_BUTTON = (28, 28)
ANSWER = 20   # seconds for a step's answer (the engine thinks up to a few seconds a move)
BOUND = 150   # wall-clock seconds a game may take
# The board's colours in GNOME Chess's default theme: light and dark squares.
SQUARE_COLOURS = ((0xee, 0xee, 0xec), (0xba, 0xbd, 0xb6))
ENGINE_LINE = re.compile(r"Read from engine: '(.*)'$")
SENT_LINE = re.compile(r"Writing line to engine: '(.*)'$")


def readOutput(path):
    """GNOME Chess's lines to and from the engine, in order: ("<", text) read, (">", text)
    written."""
    lines = []
    try:
        with open(path, errors="replace") as f:
            for raw in f:
                raw = raw.rstrip("\n")
                read = ENGINE_LINE.search(raw)
                if read:
                    lines.append(("<", read.group(1)))
                    continue
                sent = SENT_LINE.search(raw)
                if sent:
                    lines.append((">", sent.group(1)))
    except OSError:
        pass
    return lines


def engineMoves(lines):
    """The moves the engine made: "move X" in xboard, "bestmove X ..." in UCI."""
    moves = []
    for direction, text in lines:
        words = text.split()
        if direction == "<" and len(words) >= 2 and words[0] in ("move", "bestmove"):
            moves.append(words[1])
    return moves


def findBoard(display, workdir):
    """The board's squares on the screen as (left, top, size of a square), from the pixels
    of the squares' two colours; None where no board is to be seen."""
    width, height, pixels = screen(display, os.path.join(workdir, "screen.ppm"))
    left, top, right, bottom = width, height, -1, -1
    for y in range(0, height, 2):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        for x in range(0, width, 2):
            colour = (row[3 * x], row[3 * x + 1], row[3 * x + 2])
            if colour in SQUARE_COLOURS:
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    if right < 0 or right - left < 80:
        return None
    size = (right - left + 2) / 8.0
    return left, top, size


def sent(lines):
    return [text for direction, text in lines if direction == ">"]


def prepareHome(directory, game, program):
    """A home of its own for GNOME Chess (its settings, chosen opponent and side), and the
    engine on the PATH under the profile's program name. Returns the environment."""
    home = os.path.join(directory, "home")
    config = os.path.join(home, "config")
    settings = os.path.join(config, "glib-2.0", "settings")
    os.makedirs(settings)
    os.makedirs(os.path.join(home, "data"))
    with open(os.path.join(settings, "keyfile"), "w") as f:
        f.write("[org/gnome/Chess]\nopponent='%s'\nplay-as='black'\ndifficulty='hard'\nboard-side='white'\n"
                "width=700\nheight=550\nshow-move-hints=false\n" % game["profile"])
    bin = os.path.join(directory, "bin")
    os.makedirs(bin)
    wrapper = os.path.join(bin, game["binary"])
    with open(wrapper, "w") as f:
        # The engine's working directory is its own, so that no ini file of another is read.
        f.write("#!/bin/sh\ncd '%s'\nexec '%s' \"$@\"\n" % (directory, program.replace("'", "'\\''")))
    os.chmod(wrapper, 0o755)
    return dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(home, "data"),
                XDG_CACHE_HOME=os.path.join(home, "cache"), GSETTINGS_BACKEND="keyfile",
                G_MESSAGES_DEBUG="all", PATH=bin + os.pathsep + os.environ.get("PATH", ""))


def playGame(game, program, workdir):
    name = game["name"]
    directory = freshDirectory(workdir, name)
    env = prepareHome(directory, game, program)
    output = os.path.join(workdir, name + ".log")
    xvfb, display = startDisplay(directory)
    if xvfb is None:
        return ["game %s: Xvfb did not start (see %s/xvfb.log)" % (name, directory)]
    env["DISPLAY"] = display
    log("--- game %s: GNOME Chess with the engine as its %s profile" % (name, game["profile"]))
    faults = []
    started = time.time()
    chess = None
    try:
        with open(output, "w") as out:
            chess = startApp(GNOME_CHESS, directory, env, out)
            alive = lambda: chess.poll() is None
            if not waitFor(lambda: len(engineMoves(readOutput(output))) >= 1, ANSWER + 10, alive):
                return ["game %s: the engine made no first move (see %s)" % (name, output)]
            time.sleep(1)
            board = findBoard(display, directory)
            if board is None:
                return ["game %s: no board to be seen on the screen" % name]
            for number, step in enumerate(STEPS, 1):
                before = readOutput(output)
                moves = len(engineMoves(before))
                if step == "undo":
                    clickAt(env, UNDO_BUTTON)
                    if game["name"] == "xboard":
                        answered = waitFor(lambda: sent(readOutput(output)[len(before):]).count("undo") >= 2,
                                           ANSWER, alive)
                    else:
                        # Nothing goes to a UCI engine before the next move's position.
                        time.sleep(1.5)
                        answered = alive()
                else:
                    clickAt(env, squareCentre(board, step[:2]))
                    clickAt(env, squareCentre(board, step[2:]))
                    answered = waitFor(lambda: len(engineMoves(readOutput(output))) > moves, ANSWER, alive)
                if not answered:
                    faults.append("game %s: step %d (%s): no answer from the engine within %d s"
                                  % (name, number, step, ANSWER))
                    break
                if step != "undo" and not waitFor(lambda: WAITING in windowTitles(display), 5, alive):
                    faults.append("game %s: step %d (%s): GNOME Chess did not take the engine's move %s "
                                  "(its windows: %s)" % (name, number, step, engineMoves(readOutput(output))[-1],
                                                         ", ".join(windowTitles(display))))
                    break
                time.sleep(0.5)
            if chess.poll() is not None:
                faults.append("game %s: GNOME Chess ended early (status %s)" % (name, chess.returncode))
    finally:
        closeApp(chess, display, os.path.join(workdir, name + ".ppm"), xvfb)
    if time.time() - started > BOUND:
        faults.append("game %s: took %.0f s, more than %d" % (name, time.time() - started, BOUND))
    lines = readOutput(output)
    faults += engineWroteFaults([text for direction, text in lines if direction == "<"],
                                "game " + name)
    log("    %s: engine moves %s" % (display, " ".join(engineMoves(lines))))
    return faults


if __name__ == "__main__":
    sys.exit(runEach(sys.argv, __doc__, (GNOME_CHESS, XDOTOOL, IMPORT, DBUS_SESSION),
                     "drask-gnome-chess-", GAMES, playGame, "every move answered"))
