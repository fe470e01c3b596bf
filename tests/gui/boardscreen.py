"""What the tests that play on a desktop GUI's board with the mouse share: the engine's
wrapper that keeps its lines both ways, the GUI's start and end, the screen's picture, a
square's place on it, a click, the windows' titles, a wait and the engine's error lines."""

import os
import re
import shutil
import signal
import subprocess
import time

from guisupport import stop

XDOTOOL = shutil.which("xdotool") or "/usr/bin/xdotool"
IMPORT = shutil.which("import") or "/usr/bin/import"
DBUS_SESSION = shutil.which("dbus-run-session") or "/usr/bin/dbus-run-session"


def freshDirectory(workdir, name):
    """workdir/name, made empty: the directory of one game or run."""
    directory = os.path.join(workdir, name)
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    return directory


def readLines(path):
    """A file's lines without their ends; none for a file not there (yet)."""
    try:
        with open(path, errors="replace") as f:
            return [line.rstrip("\n") for line in f]
    except OSError:
        return []


def writeTeeWrapper(directory, program):
    """The engine command for a GUI that keeps no log of its own: it runs the program in
    directory (its own, so that no ini file of another is read) and keeps what the GUI sends
    in directory/engine.in and what the engine writes in directory/engine.out. Returns the
    wrapper and the two files."""
    received = os.path.join(directory, "engine.in")
    written = os.path.join(directory, "engine.out")
    wrapper = os.path.join(directory, "drask")
    with open(wrapper, "w") as f:
        f.write("#!/bin/sh\ncd '%s'\nexec tee -a '%s' | '%s' | tee -a '%s'\n"
                % (directory, received, program.replace("'", "'\\''"), written))
    os.chmod(wrapper, 0o755)
    return wrapper, received, written


def engineWroteFaults(texts, what, allowed=()):
    """The engine's lines that tell of a fault: "Illegal move", and "Error" but for the
    unknown commands named in allowed. Each fault begun with what."""
    faults = []
    for text in texts:
        refused = re.match(r"Error: unknown command: (\S+)$", text)
        if refused and refused.group(1) in allowed:
            continue
        if text.startswith("Error") or text.startswith("Illegal move"):
            faults.append("%s: the engine wrote %r" % (what, text))
    return faults


def startApp(program, directory, env, out):
    """The GUI program started in a process group of its own, with a session bus of its own
    (dbus-run-session), which these desktop programs want; its output to out."""
    return subprocess.Popen([DBUS_SESSION, program], cwd=directory, env=env,
                            stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                            start_new_session=True)


def closeApp(app, display, picture, xvfb):
    """Ends the GUI's process group (its engine with it) where it still runs, keeps the
    display's last picture in the file picture, and stops the display."""
    if app is not None and app.poll() is None:
        os.killpg(app.pid, signal.SIGTERM)
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(app.pid, signal.SIGKILL)
            app.wait()
    try:
        screen(display, picture)
    except (OSError, subprocess.SubprocessError, ValueError, IndexError):
        pass
    stop(xvfb)


def screen(display, path):
    """The display's picture as (width, height, pixels), the pixels row by row, three bytes
    (red, green, blue) each, read from a PPM file written at path."""
    subprocess.run([IMPORT, "-window", "root", "-depth", "8", "ppm:" + path],
                   env=dict(os.environ, DISPLAY=display), stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    with open(path, "rb") as f:
        data = f.read()
    # The header: "P6", width, height, the largest value, each after blanks; then the pixels.
    fields = data.split(maxsplit=4)
    return int(fields[1]), int(fields[2]), fields[4]


def findBoard(display, path, isDark):
    """The board's squares on the screen as (left, top, size of a square), White at the
    bottom; None where no board is to be seen. isDark(red, green, blue) tells a pixel of a
    dark square. A row of pixels through the board crosses four dark squares: runs of dark
    pixels at least a small square long, four or more in the row (every other row is
    read)."""
    width, height, pixels = screen(display, path)
    left, right, top, bottom = width, -1, height, -1
    for y in range(0, height, 2):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        runs = []
        start = None
        for x in range(width + 1):
            dark = x < width and isDark(row[3 * x], row[3 * x + 1], row[3 * x + 2])
            if dark and start is None:
                start = x
            elif not dark and start is not None:
                if x - start >= 16:
                    runs.append((start, x - 1))
                start = None
        if len(runs) >= 4:
            left, right = min(left, runs[0][0]), max(right, runs[-1][1])
            top, bottom = min(top, y), max(bottom, y + 1)
    if right < 0 or right - left < 128:
        return None
    return left, top, (right - left + 1) / 8.0


def squareCentre(board, square):
    """Where a square is on the screen, given the board as (left, top, size of a square)
    with White at the bottom."""
    left, top, size = board
    column = ord(square[0]) - ord("a")
    row = 8 - int(square[1])
    return int(left + (column + 0.5) * size), int(top + (row + 0.5) * size)


def clickAt(env, point):
    subprocess.run([XDOTOOL, "mousemove", str(point[0]), str(point[1]), "click", "1"], env=env,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=20)
    time.sleep(0.4)


def windowTitles(display):
    env = dict(os.environ, DISPLAY=display)
    result = subprocess.run([XDOTOOL, "search", "--name", "."], env=env,
                            stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=20)
    titles = []
    for window in result.stdout.split():
        name = subprocess.run([XDOTOOL, "getwindowname", window], env=env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=20)
        titles.append(name.stdout.strip())
    return titles


def waitFor(condition, seconds, alive):
    """Whether condition came true within seconds; False at once when alive() turns false."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        if not alive():
            return False
        time.sleep(0.2)
    return condition()
