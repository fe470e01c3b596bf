#!/usr/bin/env python3
"""Plays one short game under the real xboard GUI, headless, with the engine started from an
unpacked package's plugin file as xboard's engine list starts an installed engine.

    python3 tests/package/plugin_game.py ROOT [WORKDIR]

ROOT is a package unpacked with dpkg-deb -x. Its usr/share/games/plugins/xboard/drask.eng
must follow the plugin format xboard reads (xboard's header line, the command line, the
variants, which must include "chess"). xboard lists such an engine with the command line
as its -fcp (a leading "cd DIR;" becomes -fd DIR), so the game is started with exactly that,
with ROOT/usr/games first on PATH where /usr/games would be, against Fairy-Max at 40 moves
in 20 seconds, adjudicated drawn after move 20.

WORKDIR (default: a new temporary directory) keeps the PGN (game.pgn), xboard's debug log
(game.debug.log) and xboard's own output (game.xboard.log). The test fails on a plugin file
out of format, an engine that xboard did not start from the plugin's command, an illegal
move, a false claim or a time forfeit, an "Error" or "Illegal move" line from the engine, a
game without a result, or a game that outlives its wall-clock bound. Exit status: 0 passed,
1 failed, 77 skipped (no xboard, Fairy-Max or Xvfb on this machine).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gui"))
from guisupport import FAIRYMAX, NEUTRAL, XBOARD, log, readGames, startDisplay, stop, stopPid  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xboardplugin import peerPluginHeader  # noqa: E402

PLUGIN = "usr/share/games/plugins/xboard/drask.eng"
BOUND = 180  # wall-clock seconds for the whole game
STALL = 30   # seconds without a line in the debug log
FAULTS = re.compile(r"forfeit|illegal|false .*claim|disconnect|exit|crash|abort", re.I)


def readPlugin(path):
    """The command line and the variants of a plugin file, or a fault as text."""
    try:
        with open(path) as f:
            text = f.read()
    except OSError as err:
        return "cannot read %s: %s" % (path, err)
    lines = text.split("\n")
    if len(lines) != 4 or lines[3] != "":
        return "%s: 3 lines with line ends expected, got %r" % (path, text)
    header, why = peerPluginHeader()
    if header is None:
        return "%s: %s" % (path, why)
    if lines[0] != header:
        return "%s: first line %r, not xboard's plugin header %r" % (path, lines[0], header)
    if not lines[1].strip():
        return "%s: no command line" % path
    if "chess" not in lines[2].split(","):
        return "%s: the variants %r do not name chess" % (path, lines[2])
    return lines[1], lines[2]


def engineProcesses(program):
    """Ids of the processes running the unpacked program (the engine xboard started)."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                if os.path.realpath("/proc/%s/exe" % entry) == program:
                    found.append(int(entry))
            except OSError:
                pass
    return found


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = os.path.abspath(sys.argv[1])
    missing = [tool for tool in (XBOARD, FAIRYMAX) if not os.access(tool, os.X_OK)]
    if not shutil.which("Xvfb"):
        missing.append("Xvfb")
    if missing:
        log("skipped: not installed: " + " ".join(missing))
        return 77
    plugin = readPlugin(os.path.join(root, PLUGIN))
    if isinstance(plugin, str):
        log("FAIL: " + plugin)
        return 1
    command, variants = plugin
    log("plugin: command %r, variants %r" % (command, variants))
    engineDir = []
    cd = re.match(r"cd ([^;]*);(.*)$", command)
    if cd:
        engineDir = ["-fd", cd.group(1)]
        command = cd.group(2)
    games = os.path.join(root, "usr", "games")
    word = command.split()[0]
    program = shutil.which(word, path=games)
    if program is None:
        log("FAIL: the plugin's command %r is not a program in %s" % (word, games))
        return 1
    program = os.path.realpath(program)

    workdir = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="drask-plugin-")
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    pgn = os.path.join(workdir, "game.pgn")
    debugLog = os.path.join(workdir, "game.debug.log")
    xboardCommand = [
        XBOARD, "-fcp", command] + engineDir + [
        "-scp", FAIRYMAX, "-matchGames", "1",
        "-tc", "0:20", "-mps", "40", "-adjudicateDrawMoves", "20",
        "-autoCallFlag", "true", "-testClaims", "true",
        "-saveGameFile", pgn, "-debugMode", "true", "-nameOfDebugFile", debugLog,
        "-popupExitMessage", "false", "-popupMoveErrors", "false",
        "-soundProgram", "true", "-saveSettingsOnExit", "false", "-secondComputerString", "",
    ] + NEUTRAL
    log("files in " + workdir)
    log(" ".join(xboardCommand))

    faults = []
    xvfb, display = startDisplay(workdir)
    if xvfb is None:
        log("FAIL: Xvfb did not start (see %s/xvfb.log)" % workdir)
        return 1
    # Debian puts /usr/games on a user's PATH; the unpacked tree stands in for it.
    env = dict(os.environ, DISPLAY=display, PATH=games + os.pathsep + os.environ.get("PATH", ""),
               HOME=workdir)
    started = time.time()
    xboard = None
    seen = False  # a process of the unpacked program ran: the engine xboard started is ours
    try:
        with open(os.path.join(workdir, "game.xboard.log"), "w") as out:
            xboard = subprocess.Popen(xboardCommand, cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                                      stdout=out, stderr=subprocess.STDOUT)
            lastSize, lastGrowth = -1, time.time()
            while xboard.poll() is None:
                time.sleep(0.5)
                now = time.time()
                seen = seen or bool(engineProcesses(program))
                if now - started > BOUND:
                    faults.append("the game still runs after %d s" % BOUND)
                    break
                size = os.path.getsize(debugLog) if os.path.exists(debugLog) else 0
                if size != lastSize:
                    lastSize, lastGrowth = size, now
                elif now - lastGrowth > STALL:
                    faults.append("stalled: nothing sent or received for %d s" % STALL)
                    break
    finally:
        stop(xboard)
        for pid in engineProcesses(program):
            stopPid(pid)
        stop(xvfb)
    log("%.0f s, xboard exit status %s" % (time.time() - started, xboard.returncode))
    if not faults and xboard.returncode != 0:
        faults.append("xboard exited with status %s" % xboard.returncode)

    try:
        with open(debugLog, errors="replace") as f:
            lines = f.readlines()
    except OSError:
        lines = []
        faults.append("no debug log")
    if not seen:
        faults.append("no process of %s ran during the game" % program)
    # xboard logs each engine it starts; the first must be the plugin's command.
    if not any("StartChildProcess" in line and command in line for line in lines):
        faults.append("the debug log shows no engine started with %r" % command)
    for line in lines:
        if "<first : " in line:
            text = line.split("<first : ", 1)[1].rstrip("\n")
            if text.startswith("Error") or text.startswith("Illegal move"):
                faults.append("the engine wrote %r" % text)

    played = readGames(pgn) if os.path.exists(pgn) else []
    if len(played) != 1:
        faults.append("%d game(s) saved, 1 expected" % len(played))
    for game in played:
        tags = game["tags"]
        comments = re.findall(r"\{([^{}]*)\}", game["moves"])
        reason = comments[-1].strip() if comments else ""
        log("game: %s - %s  %s  {%s}" % (tags.get("White"), tags.get("Black"), tags.get("Result"),
                                         reason))
        if tags.get("Result") not in ("1-0", "0-1", "1/2-1/2"):
            faults.append("unfinished game (result %s)" % tags.get("Result"))
        # The first engine plays White in a match's first game; xboard names it after its command.
        if tags.get("White") != os.path.basename(word):
            faults.append("White is %r, not the engine %r" % (tags.get("White"), os.path.basename(word)))
        if "Black wins on time" in reason:
            faults.append("the engine, playing White, lost on time")
        for comment in comments:
            if FAULTS.search(comment):
                faults.append("game: " + comment.strip())
    for fault in faults:
        log("FAIL: " + fault)
    if faults:
        return 1
    log("the game passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
