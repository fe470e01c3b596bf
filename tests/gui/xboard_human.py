#!/usr/bin/env python3
"""Plays against the engine in the real xboard GUI as a person does, headless, through the
keyboard (xdotool on an Xvfb display), and fails on anything that person would see go wrong.

    python3 tests/gui/xboard_human.py PROGRAM [WORKDIR]

The person plays White at 1 second a move for the engine (-searchTime, pondering on) and,
between moves, uses the menus' keys: Retract Move, Machine White and Machine Black in the
middle of a game, Analysis Mode with Backward and Forward, Edit Game to leave it, and New
Game. The moves typed are legal whatever the engine answers. Three runs:
  classic  the engine as it starts;
  strong   the strong search ("SEARCH strong" in the ini file of the engine's directory,
           which the engine must report having read);
  uci      the engine in UCI mode behind Debian's polyglot, which turns each step into
           "position ... moves ...", "go", "go ponder", "ponderhit", "go infinite" and
           "stop" (skipped where polyglot is missing).
Each step must make xboard send the engine its line (a move, "remove", "go", "analyze",
"undo", "exit", "new"), and the engine must answer where one is due: its move, or a thinking
line in analysis. A run fails when a step gets no answer within a few seconds, when the
engine writes an "Error" or "Illegal move" line, when xboard ends a game (an engine move it
takes for illegal, a false claim), when the engine dies before xboard tells it to quit or
outlives that by more than a few seconds, or when the run outlives its wall-clock bound.
WORKDIR (default: a new temporary directory) keeps per run xboard's debug log
(NAME.debug.log), xboard's output (NAME.xboard.log) and, for the UCI run, polyglot's log
(NAME.polyglot.log). Exit status: 0 passed, 1 failed, 77 skipped (no xboard, xdotool or Xvfb
on this machine).
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xboardlog  # noqa: E402
from guisupport import (NEUTRAL, XBOARD, finishXboard, log, prepareEngine, deadEngines, startRun,  # noqa: E402
                        reportFaults, startDisplay, stop, stopXboard)

RUNS = [
    {"name": "classic"},
    {"name": "strong", "ini": "SEARCH strong\n"},
    {"name": "uci", "uci": True},
]
POLYGLOT = "/usr/games/polyglot"

# What the person does, in order: ("type", MOVE) enters a move in xboard's move box, ("key",
# KEYS) presses a menu's key. Then xboard must send the engine the line given, and the
# engine must answer with what is named: "move" (its move), "thinking" (a thinking line), or
# None. The person's moves are legal whatever the engine played (no Black move blocks them).
# Each step that changes the game is followed by one where the engine must move, for the
# side xboard expects: an engine whose board went another way than xboard's makes a move
# xboard takes for illegal, or one for the other side.
STEPS = [
    ("type", "e2e4", "usermove e2e4", "move"),
    ("type", "d2d4", "usermove d2d4", "move"),
    ("key", "ctrl+x", "remove", None),              # Retract Move: both plies back
    ("key", "ctrl+w", "go", "move"),                # Machine White: the engine plays White's 2nd
    ("key", "ctrl+b", "go", "move"),                # Machine Black: and Black's
    ("key", "ctrl+a", "analyze", "thinking"),       # Analysis Mode
    ("key", "alt+Left", "undo", "thinking"),        # Backward
    ("key", "alt+Left", "undo", "thinking"),
    ("key", "alt+Right", "usermove", "thinking"),   # Forward: White's 2nd move played again
    ("key", "ctrl+e", "exit", None),                # Edit Game: analysis left
    ("key", "ctrl+b", "go", "move"),                # Machine Black: Black's 2nd move again
    ("key", "ctrl+n", "new", None),                 # New Game
    ("type", "e2e4", "usermove e2e4", "move"),
]

ANSWER = 10   # seconds a step may take for xboard's line and the engine's answer
PAUSE = 1.0   # seconds between steps: the analysis, or the engine's pondering, runs meanwhile
BOUND = 120   # wall-clock seconds a run may take, from xboard's start to the engine's end
ROLE = "first"
XDOTOOL = shutil.which("xdotool") or "/usr/bin/xdotool"


def answered(lines, start, sent, answer):
    """Where in lines (from index start) xboard sent the line that begins with sent, and
    where the engine's answer as asked ends: (sent's index, the index after the answer);
    None while not yet."""
    for index in range(start, len(lines)):
        _, direction, _, text = lines[index]
        if direction == ">" and (text == sent or text.startswith(sent + " ")):
            break
    else:
        return None
    if answer is None:
        return index, index + 1
    for later in range(index + 1, len(lines)):
        _, direction, _, text = lines[later]
        if direction == "<" and (text.startswith("move ") if answer == "move" else xboardlog.isThinking(text)):
            return index, later + 1
    return None


def engineLines(debugLog):
    if not os.path.exists(debugLog):
        return []
    return [line for line in xboardlog.readLines(debugLog) if line[2] == ROLE]


def xdotool(display, *words):
    subprocess.run([XDOTOOL] + list(words), env=dict(os.environ, DISPLAY=display),
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=20)


def focusBoard(display):
    """Gives the keyboard to xboard's board window (there is no window manager to do it): its
    title begins "xboard: "."""
    result = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--name", "^xboard: "],
                            env=dict(os.environ, DISPLAY=display), stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=20)
    windows = result.stdout.split()
    if not windows:
        return False
    xdotool(display, "windowfocus", "--sync", windows[0])
    return True


def play(display, debugLog, enginedir, name):
    """The steps, each waited for; the faults seen on the way. Returns them and where in
    the engine's lines each step's line was sent."""
    deadline = time.time() + ANSWER
    while not any(text.startswith("pong") for _, _, _, text in engineLines(debugLog)):
        if time.time() > deadline:
            return ["run %s: xboard did not start the engine's game (no pong) within %d s" % (name, ANSWER)], []
        time.sleep(0.2)
    if not focusBoard(display):
        return ["run %s: no xboard board window on the display" % name], []
    position = len(engineLines(debugLog))
    starts = []
    for number, (kind, what, sent, answer) in enumerate(STEPS, 1):
        if kind == "type":
            # A key on the board opens xboard's move box with it; Return enters the move.
            xdotool(display, "type", "--delay", "50", what)
            time.sleep(0.3)
            xdotool(display, "key", "Return")
        else:
            xdotool(display, "key", "--clearmodifiers", what)
        deadline = time.time() + ANSWER
        while True:
            found = answered(engineLines(debugLog), position, sent, answer)
            if found is not None:
                starts.append(found[0])
                position = found[1]
                break
            if deadEngines(enginedir):
                return ["run %s: the engine ended at step %d (%s %s)" % (name, number, kind, what)], starts
            if time.time() > deadline:
                due = "" if answer is None else ", then the engine's %s" % ("move" if answer == "move" else "thinking line")
                return ["run %s: step %d (%s %s): no %r sent%s within %d s"
                        % (name, number, kind, what, sent, due, ANSWER)], starts
            time.sleep(0.1)
        time.sleep(PAUSE)
    return [], starts


def checkLog(run, debugLog, starts):
    """The faults the protocol lines show: engine errors, games xboard ended, and moves the
    engine made where no step asked for one (from one step's line to the next, a step that
    asks for a move gets exactly one)."""
    name = run["name"]
    faults = []
    lines = engineLines(debugLog)
    for number, start in enumerate(starts):
        end = starts[number + 1] if number + 1 < len(starts) else len(lines)
        moves = [text for _, direction, _, text in lines[start:end] if direction == "<" and text.startswith("move ")]
        asked = 1 if STEPS[number][3] == "move" else 0
        if len(moves) != asked:
            faults.append("run %s: step %d (%s %s): the engine made %d move(s) where %d was asked: %s"
                          % (name, number + 1, STEPS[number][0], STEPS[number][1], len(moves), asked,
                             ", ".join(moves) or "none"))
    if "ini" in run and not any("Initialization file: DRASKx.ini" in text for _, _, _, text in lines):
        faults.append("run %s: the engine did not report reading its ini file" % name)
    for _, direction, _, text in lines:
        if direction == "<" and (text.startswith("Error") or text.startswith("Illegal move")):
            faults.append("run %s: the engine wrote %r" % (name, text))
    for reason in xboardlog.gameEnds(debugLog):
        if reason != "xboard exit":
            faults.append("run %s: xboard ended a game: %s" % (name, reason))
    return faults


def runGame(run, program, workdir):
    name = run["name"]
    enginedir, wrapper = prepareEngine(workdir, name, program, run.get("ini"))
    debugLog = os.path.join(workdir, name + ".debug.log")
    if os.path.exists(debugLog):
        os.remove(debugLog)
    engine = wrapper
    if run.get("uci"):
        engine = "%s -noini -ec %s -ed %s -log true -lf %s" % (
            POLYGLOT, wrapper, enginedir, os.path.join(workdir, name + ".polyglot.log"))
    command = [
        XBOARD, "-fcp", engine, "-fd", enginedir, "-searchTime", "0:01", "-ponder",
        "-testClaims", "true", "-debugMode", "true", "-nameOfDebugFile", debugLog,
        "-popupExitMessage", "false", "-popupMoveErrors", "false",
        "-soundProgram", "true", "-saveSettingsOnExit", "false",
    ] + NEUTRAL
    log("--- run %s: %d steps" % (name, len(STEPS)))
    log("    " + " ".join(command))
    faults = []
    starts = []
    xvfb, display = startDisplay(enginedir)
    if xvfb is None:
        return ["run %s: Xvfb did not start (see %s/xvfb.log)" % (name, enginedir)]
    started = time.time()
    try:
        with open(os.path.join(workdir, name + ".xboard.log"), "w") as out:
            xboard = subprocess.Popen(command, cwd=enginedir, env=dict(os.environ, DISPLAY=display),
                                      stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
            try:
                played, starts = play(display, debugLog, enginedir, name)
                faults += played
                if xboard.poll() is not None:
                    faults.append("run %s: xboard exited on its own (status %s)" % (name, xboard.returncode))
                faults += finishXboard(xboard, enginedir, "run " + name)
            finally:
                stopXboard(xboard, enginedir)
    finally:
        stop(xvfb)
    elapsed = time.time() - started
    log("    %s: %.0f s" % (display, elapsed))
    if elapsed > BOUND:
        faults.append("run %s: took %.0f s, more than %d" % (name, elapsed, BOUND))
    faults += checkLog(run, debugLog, starts)
    return faults


def main():
    run = startRun(sys.argv, __doc__, (XBOARD, XDOTOOL), "drask-human-")
    if isinstance(run, int):
        return run
    program, workdir = run
    faults = []
    for each in RUNS:
        if each.get("uci") and not os.access(POLYGLOT, os.X_OK):
            log("--- run %s skipped: no %s" % (each["name"], POLYGLOT))
            continue
        faults += runGame(each, program, workdir)
    return reportFaults(faults, workdir, "every step answered")


if __name__ == "__main__":
    sys.exit(main())
