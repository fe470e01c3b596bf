#!/usr/bin/env python3
"""Plays the engine against Fairy-Max under the real xboard GUI, headless on an Xvfb display
of its own, and fails on anything a user of the GUI would see go wrong.

    python3 tests/gui/xboard_match.py PROGRAM [WORKDIR]

Two short matches run one after the other:
  clock  two games at 40 moves in 20 seconds, one opening played with both colours, the
         engine's flag called by xboard (-autoCallFlag), no pondering;
  fixed  one game at 2 seconds a move (-searchTime), the engine playing Black from a
         position with Black to move and an en-passant square, pondering on.
Games are adjudicated drawn after a number of moves to keep the whole run to a few minutes.

WORKDIR (default: a new temporary directory) keeps, per match, the PGN (NAME.pgn), xboard's
debug log with every line sent to and from both engines (NAME.debug.log) and xboard's own
output (NAME.xboard.log). The test fails on an illegal move or a false claim by either side,
a time forfeit by the engine, an engine that dies or leaves the match, an "Error" or
"Illegal move" line from the engine, a game without a result, a missing game, or a match
that outlives its wall-clock bound. Exit status: 0 passed, 1 failed, 77 skipped (no xboard,
Fairy-Max or Xvfb on this machine).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

XBOARD = "/usr/games/xboard"
FAIRYMAX = "/usr/games/fairymax"

# Openings as FEN records, one per line, as xboard's position files take them.
OPENINGS = [
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
    "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
    "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1",
]

MATCHES = [
    {
        "name": "clock",
        "engine": "first",  # plays White in the first game, then colours alternate
        "games": 2,
        "bound": 300,  # wall-clock seconds for the whole match
        "options": ["-tc", "0:20", "-mps", "40", "-lpi", "-2", "-xponder",
                    "-adjudicateDrawMoves", "40"],
    },
    {
        "name": "fixed",
        "engine": "second",  # plays Black
        "games": 1,
        "bound": 240,
        "options": ["-searchTime", "0:02", "-lpi", "3", "-ponder",
                    "-adjudicateDrawMoves", "30"],
    },
]

# xboard reads the user's settings file (~/.xboardrc of the account, whatever HOME says)
# before the command line: the settings that change how a game is played or judged are
# given here, so that none comes from there. Nothing is saved back (-saveSettingsOnExit).
NEUTRAL = [
    "-timeIncrement", "-1", "-firstNPS", "-1", "-secondNPS", "-1",
    "-firstTimeOdds", "1", "-secondTimeOdds", "1", "-usePolyglotBook", "false",
    "-checkMates", "true", "-materialDraws", "true", "-trivialDraws", "false",
    "-ruleMoves", "51", "-repeatsToDraw", "6", "-adjudicateLossThreshold", "0",
]

ENGINE_NAME = "drask64"  # the wrapper's name, which xboard shows and writes to the PGN
GRACE = 10  # seconds xboard may take to finish after sending "quit"


def log(text):
    print(text, flush=True)


def processAlive(pid):
    """A process that has not ended; a zombie (ended, not yet reaped by xboard) has."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return False
    return state != "Z"


def stop(process):
    """Ends a process this script started, by its id, and reaps it."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stopPid(pid):
    """Ends an engine that xboard started for this script, by its id."""
    if processAlive(pid):
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass


def startDisplay(workdir):
    """Xvfb on a display number it picks itself (-displayfd), so runs side by side never
    share one."""
    read, write = os.pipe()
    out = open(os.path.join(workdir, "xvfb.log"), "w")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp",
                             "-screen", "0", "1280x1024x24"],
                            stdin=subprocess.DEVNULL, stdout=out, stderr=out,
                            pass_fds=(write,))
    os.close(write)
    number = b""
    deadline = time.time() + 20
    while time.time() < deadline and not number.endswith(b"\n"):
        os.set_blocking(read, False)
        try:
            chunk = os.read(read, 16)
        except BlockingIOError:
            chunk = None
        if chunk == b"":
            break
        if chunk:
            number += chunk
        else:
            time.sleep(0.05)
    os.close(read)
    if not number.strip().isdigit():
        stop(xvfb)
        return None, None
    return xvfb, ":" + number.strip().decode()


def writeWrapper(directory, program):
    """The engine command xboard runs: records the engine's process id, then becomes the
    program. xboard splits the command at blanks, so the wrapper's own path has none."""
    path = os.path.join(directory, ENGINE_NAME)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n")
        f.write('echo $$ >> "%s"\n' % os.path.join(directory, "engine.pids"))
        f.write("exec '%s'\n" % program.replace("'", "'\\''"))
    os.chmod(path, 0o755)
    return path


def readPids(directory):
    try:
        with open(os.path.join(directory, "engine.pids")) as f:
            return [int(line) for line in f if line.strip().isdigit()]
    except OSError:
        return []


def sentQuit(debugLog, role):
    try:
        with open(debugLog, errors="replace") as f:
            marker = ">%s: quit" % role.ljust(6)
            return any(marker in line for line in f)
    except OSError:
        return False


def runMatch(match, program, workdir, display):
    name = match["name"]
    role = match["engine"]
    enginedir = os.path.join(workdir, name)
    os.makedirs(enginedir, exist_ok=True)
    wrapper = writeWrapper(enginedir, program)
    pgn = os.path.join(workdir, name + ".pgn")
    debugLog = os.path.join(workdir, name + ".debug.log")
    for path in (pgn, debugLog, os.path.join(enginedir, "engine.pids")):
        if os.path.exists(path):
            os.remove(path)
    openings = os.path.join(workdir, "openings.fen")

    engines = {"first": (wrapper, enginedir), "second": (FAIRYMAX, enginedir)}
    opponent = "second"
    if role == "second":
        engines = {"first": (FAIRYMAX, enginedir), "second": (wrapper, enginedir)}
        opponent = "first"
    command = [
        XBOARD,
        "-fcp", engines["first"][0], "-fd", engines["first"][1],
        "-scp", engines["second"][0], "-sd", engines["second"][1],
        "-matchGames", str(match["games"]), "-matchPause", "1000",
        "-lpf", openings,
        "-autoCallFlag", "true", "-testClaims", "true",
        "-saveGameFile", pgn, "-debugMode", "true", "-nameOfDebugFile", debugLog,
        "-popupExitMessage", "false", "-popupMoveErrors", "false",
        "-soundProgram", "true", "-saveSettingsOnExit", "false",
        # Fairy-Max often crashes on "computer" right after "force" or "edit": it is not told.
        "-%sComputerString" % opponent, "",
    ] + NEUTRAL + match["options"]
    env = dict(os.environ, DISPLAY=display)

    log("--- match %s: %d game(s), %s as %s engine" % (name, match["games"], ENGINE_NAME, role))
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
                dead = [pid for pid in readPids(enginedir) if not processAlive(pid)]
                if dead:
                    if not sentQuit(debugLog, role):
                        faults.append("match %s: the engine (process %s) ended before xboard "
                                      "sent it quit" % (name, ", ".join(map(str, dead))))
                        break
                    quitSeen = quitSeen or time.time()
                    if time.time() - quitSeen > GRACE:
                        faults.append("match %s: xboard did not finish after the engine quit" % name)
                        break
        finally:
            stop(xboard)
            for pid in readPids(enginedir):
                stopPid(pid)
    log("    %.0f s, xboard exit status %s" % (time.time() - started, xboard.returncode))
    if not faults and xboard.returncode != 0:
        faults.append("match %s: xboard exited with status %s" % (name, xboard.returncode))
    faults += checkDebugLog(name, debugLog, role)
    faults += checkGames(name, pgn, match["games"])
    return faults


def checkDebugLog(name, path, role):
    """Lines from the engine that tell of a fault: a command it did not know, a move it
    refused. Every other line is its own business (thinking output, notices)."""
    faults = []
    received = "<%s: " % role.ljust(6)
    sent = ">%s: " % role.ljust(6)
    commands = set()
    try:
        with open(path, errors="replace") as f:
            lines = f.readlines()
    except OSError:
        return ["match %s: no debug log %s" % (name, path)]
    for line in lines:
        if sent in line:
            words = line.split(sent, 1)[1].split()
            if words:
                commands.add(words[0])
        if received not in line:
            continue
        text = line.split(received, 1)[1].rstrip("\n")
        if text.startswith("Error") or text.startswith("Illegal move"):
            faults.append("match %s: the engine wrote %r" % (name, text))
    log("    commands xboard sent to the engine: " + " ".join(sorted(commands)))
    return faults


GAME_HEADER = re.compile(r'^\[(\w+) "(.*)"\]\s*$')


def readGames(path):
    games = []
    current = None
    with open(path, errors="replace") as f:
        for line in f:
            header = GAME_HEADER.match(line)
            if header:
                if current is None or current["moves"]:
                    current = {"tags": {}, "moves": ""}
                    games.append(current)
                current["tags"][header.group(1)] = header.group(2)
            elif current is not None:
                current["moves"] += line
    return games


def checkGames(name, path, expected):
    faults = []
    if not os.path.exists(path):
        return ["match %s: no PGN was saved" % name]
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
        log("    game %d: %s - %s  %s  {%s}  to move %d" % (number, white, black, result, reason, moves))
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
    return faults


def main():
    # A test driver that ends this script (a timeout) still gets xboard, the engines and
    # Xvfb stopped: the finally clauses run.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(1))
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    if not os.access(program, os.X_OK):
        log("FAIL: no program %s" % program)
        return 1
    missing = [tool for tool in (XBOARD, FAIRYMAX) if not os.access(tool, os.X_OK)]
    if not shutil.which("Xvfb"):
        missing.append("Xvfb")
    if missing:
        log("skipped: not installed: " + " ".join(missing))
        return 77

    workdir = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if workdir is None or " " in workdir:
        # xboard splits engine commands at blanks: a path without any is needed.
        workdir = tempfile.mkdtemp(prefix="drask-gui-")
    else:
        shutil.rmtree(workdir, ignore_errors=True)
        os.makedirs(workdir)
    with open(os.path.join(workdir, "openings.fen"), "w") as f:
        f.write("\n".join(OPENINGS) + "\n")
    log("files in " + workdir)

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
    if faults:
        for fault in faults:
            log("FAIL: " + fault)
        log("files in " + workdir)
        return 1
    log("all games passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
