"""What the GUI tests share: the start of a run (its arguments, tools and directory), the
xboard and Fairy-Max they run, the settings that keep a user's settings out of a game, the
Xvfb display, the engine wrapper and its process ids, xboard's end, the games of a PGN file
and the report of faults."""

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

GAME_HEADER = re.compile(r'^\[(\w+) "(.*)"\]\s*$')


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


def stopXboard(xboard, enginedir):
    """Ends xboard, then any engine it left running (the ids the wrapper recorded in
    enginedir)."""
    stop(xboard)
    for pid in readPids(enginedir):
        stopPid(pid)


def finishXboard(xboard, enginedir, what):
    """Tells xboard to finish (SIGTERM, on which it sends its engines quit), then gives it
    and the engines (the ids the wrapper recorded in enginedir) GRACE seconds each to end.
    The faults seen, each begun with what."""
    faults = []
    xboard.send_signal(signal.SIGTERM)
    try:
        xboard.wait(GRACE)
    except subprocess.TimeoutExpired:
        faults.append("%s: xboard did not finish within %d s of being told to" % (what, GRACE))
    deadline = time.time() + GRACE
    while liveEngines(enginedir) and time.time() < deadline:
        time.sleep(0.2)
    alive = liveEngines(enginedir)
    if alive:
        faults.append("%s: the engine (process %s) still ran %d s after xboard ended"
                      % (what, ", ".join(map(str, alive)), GRACE))
    return faults


def prepareEngine(workdir, name, program, ini=None):
    """The engine's working directory workdir/NAME, made afresh: the wrapper xboard (or
    polyglot) runs, and, given its text, the DRASKx.ini the engine reads there when it starts.
    Returns the directory and the wrapper."""
    directory = os.path.join(workdir, name)
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    wrapper = writeWrapper(directory, program)
    if ini is not None:
        with open(os.path.join(directory, "DRASKx.ini"), "w") as f:
            f.write(ini)
    return directory, wrapper


def readPids(directory):
    try:
        with open(os.path.join(directory, "engine.pids")) as f:
            return [int(line) for line in f if line.strip().isdigit()]
    except OSError:
        return []


def liveEngines(directory):
    """The engines the wrapper in directory started that still run."""
    return [pid for pid in readPids(directory) if processAlive(pid)]


def deadEngines(directory):
    """The engines the wrapper in directory started that have ended."""
    return [pid for pid in readPids(directory) if not processAlive(pid)]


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


def startRun(argv, usage, tools, prefix, openings=None, display=True, onTerminate=None):
    """What a GUI test's main begins with. A test driver that ends the script (SIGTERM, at
    its timeout) still gets xboard, the engines and Xvfb stopped: the exit runs the script's
    finally clauses, after onTerminate where the script has threads to tell. Without
    arguments, the usage and status 2; otherwise what prepareRun gives."""
    def terminate(number, frame):
        if onTerminate is not None:
            onTerminate()
        sys.exit(1)
    signal.signal(signal.SIGTERM, terminate)
    if len(argv) < 2:
        print(usage)
        return 2
    return prepareRun(argv, tools, prefix, openings, display)


def prepareRun(argv, tools, prefix, openings=None, display=True):
    """The program and the work directory of a GUI test run from its arguments (PROGRAM
    [WORKDIR]), with the openings (if any) written there as openings.fen; or the exit status
    when it cannot run: 1 for a missing program, 77 when a tool is not installed (Xvfb too,
    for a test with a display)."""
    program = os.path.abspath(argv[1])
    if not os.access(program, os.X_OK):
        log("FAIL: no program %s" % program)
        return 1
    missing = [tool for tool in tools if not os.access(tool, os.X_OK)]
    if display and not shutil.which("Xvfb"):
        missing.append("Xvfb")
    if missing:
        log("skipped: not installed: " + " ".join(missing))
        return 77
    workdir = os.path.abspath(argv[2]) if len(argv) > 2 else None
    if workdir is None or " " in workdir:
        # xboard splits engine commands at blanks: a path without any is needed.
        workdir = tempfile.mkdtemp(prefix=prefix)
    else:
        shutil.rmtree(workdir, ignore_errors=True)
        os.makedirs(workdir)
    if openings:
        with open(os.path.join(workdir, "openings.fen"), "w") as f:
            f.write("\n".join(openings) + "\n")
    log("files in " + workdir)
    return program, workdir


def runEach(argv, usage, tools, prefix, items, play, passed):
    """The whole of a GUI test that plays each of items in turn: play(item, program,
    workdir) gives each one's faults. The exit status, as reportFaults gives it (or
    startRun's where the run cannot start)."""
    run = startRun(argv, usage, tools, prefix)
    if isinstance(run, int):
        return run
    program, workdir = run
    faults = []
    for item in items:
        faults += play(item, program, workdir)
    return reportFaults(faults, workdir, passed)


def reportFaults(faults, workdir, passed):
    """The exit status of a GUI test: its faults listed, each as a FAIL line, or the line
    that says it passed."""
    if faults:
        for fault in faults:
            log("FAIL: " + fault)
        log("files in " + workdir)
        return 1
    log(passed)
    return 0
