#!/usr/bin/env python3
"""A strength match of two engines through the real xboard GUI, several games at once:
N independent xboard instances, each on an Xvfb display of its own and pinned with taskset
to a core of its own, each playing a slice of the opening pairs of bench/matchsupport.sh
(each opening with both colours). UCI engines, and Drask in UCI mode, play through
Debian's polyglot. Not part of the test command.

    bench/strength.py -a ENGINE -b ENGINE [-g GAMES] [-c CLOCK] [-j JOBS] [-d DIR]
                      [--cpus LIST]

  ENGINE a peer: fairymax, phalanx, sjeng, hoichess (xboard); toga2, glaurung,
         ethereal-chess, stockfish (UCI, one thread, own book off, Hash 64), then optional
         NAME=VALUE UCI options for it; or a Drask program: PATH [uci] [i=FILE]
         [search=NAME] [hash=MB] [KEY=VALUE ...]. In xboard mode (the default) the options
         become lines of the DRASKx.ini written in the engine's working directory
         ("SEARCH strong", "HASH 64", other keys as given); with "uci" they become
         setoption lines sent by polyglot ("Search" "Hash", other names as given).
         i=FILE is copied into that DRASKx.ini first (the options' lines come after it).
  -g     games (default 20; rounded up to even: each opening is played with both colours)
  -c     clock: MOVES/SECONDS (40/60: 40 moves in a minute, repeating) or BASE+INC in
         seconds (10+0.1) (default 40/60)
  -j     games at once: xboard instances, each on a core of its own (default 1)
  -d     directory for the PGN, xboard's debug logs and polyglot's logs (default
         build/strength); no blanks
  --cpus cores to pin the instances to, e.g. 3,4,5 (default: the least busy of this
         process's allowed cores)

Prints one line per game, then the games, A's wins, draws and losses, A's score, the Elo
difference A - B with its 95% error (from the per-game score variance, as cutechess-cli
reports it) and the faults of each side: time losses, illegal moves, false claims, engine
processes that ended before the match did (crashes), xboard instances stopped for running
past their bound (stalls), and games left without a result; last each side's node rate over
the games (the nodes and time of its last thinking line before each of its moves). Exit
status 0 when every instance ran to its end without a crash or a stall, 1 otherwise, 2 for
bad arguments or a peer that is not installed.
"""

import argparse
import math
import os
import re
import shlex
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAMES_DIR = "/usr/games"

XBOARD_PEERS = {
    "fairymax": ["fairymax"],
    "phalanx": ["phalanx", "-b-", "-l-"],  # no book, no learning file
    "sjeng": ["sjeng"],
    "hoichess": ["hoichess", "-x"],
}
# UCI peers and the options that make them fair opponents: one thread, no book of their own.
UCI_PEERS = {
    "toga2": {"Number of Threads": "1", "OwnBook": "false", "Hash": "64"},
    "glaurung": {"Threads": "1", "OwnBook": "false", "Hash": "64"},
    "ethereal-chess": {"Threads": "1", "Hash": "64"},
    "stockfish": {"Threads": "1", "Hash": "64"},
}
# Drask's option words on its command line, as ini keys and as UCI option names.
INI_KEYS = {"search": "SEARCH", "hash": "HASH"}
UCI_NAMES = {"search": "Search", "hash": "Hash"}


class Engine:
    """One side: the command xboard starts and how to read its faults."""

    def __init__(self, described, label):
        self.described, self.label = described, label
        words = shlex.split(described)
        if not words:
            sys.exit("empty engine description")
        self.name = words[0]
        self.options = []  # (key, value) in the order given
        self.args = []
        self.uci = False
        self.drask = False
        self.fairymax = self.name == "fairymax"
        self.iniFile = None
        if self.name in XBOARD_PEERS or self.name in UCI_PEERS:
            self.program = os.path.join(GAMES_DIR, self.name)
            if not os.access(self.program, os.X_OK):
                sys.exit("%s is not installed (%s): apt-get install %s" % (self.name, self.program, self.name))
            if self.name in XBOARD_PEERS:
                self.args = XBOARD_PEERS[self.name][1:]
                if len(words) > 1:
                    sys.exit("%s: options are taken by the UCI peers only" % self.name)
            else:
                self.uci = True
                self.options = list(UCI_PEERS[self.name].items())
                for word in words[1:]:
                    key, value = self.keyValue(word)
                    self.options = [(k, v) for k, v in self.options if k != key] + [(key, value)]
        else:
            self.drask = True
            self.program = os.path.abspath(self.name)
            if not os.access(self.program, os.X_OK):
                sys.exit("no program %s (build it: cmake --build build/linux64 --target drask)" % self.program)
            for word in words[1:]:
                if word == "uci":
                    self.uci = True
                elif word.startswith("i="):
                    self.iniFile = os.path.abspath(word[2:])
                    if not os.path.isfile(self.iniFile):
                        sys.exit("no ini file %s" % self.iniFile)
                else:
                    self.options.append(self.keyValue(word))
        for word in [self.program] + self.args:
            if " " in word:
                sys.exit("xboard splits engine commands at blanks: no blanks in %s" % word)

    @staticmethod
    def keyValue(word):
        if "=" not in word or word.startswith("="):
            sys.exit("engine option %r: KEY=VALUE expected" % word)
        key, value = word.split("=", 1)
        return key, value

    def iniLines(self):
        return ["%s %s" % (INI_KEYS.get(k.lower(), k), v) for k, v in self.options]

    def uciOptions(self):
        if not self.drask:
            return self.options
        return [(UCI_NAMES.get(k.lower(), k), v) for k, v in self.options]

    def prepare(self, work, pids):
        """Writes the engine's working directory WORK and returns xboard's command for it."""
        os.makedirs(work, exist_ok=True)
        wrapper = os.path.join(work, "engine")
        with open(wrapper, "w") as f:
            f.write("#!/bin/sh\necho $$ >> %s\nexec %s\n" % (shlex.quote(pids), " ".join(
                shlex.quote(w) for w in [self.program] + self.args)))
        os.chmod(wrapper, 0o755)
        if self.drask:
            # The engine's own DRASKx.ini in its working directory: the given i= file, then
            # the options (in xboard mode), so that a later line of the same key wins.
            given = open(self.iniFile, errors="replace").read() if self.iniFile else ""
            if given and not given.endswith("\n"):
                given += "\n"
            with open(os.path.join(work, "DRASKx.ini"), "w") as f:
                f.write(given + "".join(line + "\n" for line in (self.iniLines() if not self.uci else [])))
        if not self.uci:
            return wrapper
        ini = os.path.join(work, "polyglot.ini")
        with open(ini, "w") as f:
            f.write("[PolyGlot]\nEngineCommand = %s\nEngineDir = %s\nLog = true\nLogFile = %s\n"
                    "Book = false\nResign = false\n\n[Engine]\n" % (wrapper, work, os.path.join(work, "polyglot.log")))
            for key, value in self.uciOptions():
                f.write("%s = %s\n" % (key, value))
        # polyglot itself is watched too: its process id is written before it starts.
        starter = os.path.join(work, "adapter")
        with open(starter, "w") as f:
            f.write("#!/bin/sh\necho $$ >> %s\nexec %s %s\n" % (
                shlex.quote(pids), os.path.join(GAMES_DIR, "polyglot"), shlex.quote(ini)))
        os.chmod(starter, 0o755)
        return starter


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(2)


def parseClock(text):
    """xboard's clock options, a description, and the longest a game may take in seconds."""
    m = re.fullmatch(r"(\d+)/(\d+)", text)
    if m:
        moves, secs = int(m.group(1)), int(m.group(2))
        if moves < 1 or secs < 1:
            fail("-c MOVES/SECONDS: both at least 1")
        # Up to 150 moves a side, with a minute more.
        periods = (150 + moves - 1) // moves
        return (["-tc", "%d:%02d" % (secs // 60, secs % 60), "-mps", str(moves)],
                "%d moves in %d s" % (moves, secs), 2 * periods * secs + 60)
    m = re.fullmatch(r"(\d+)\+(\d+(?:\.\d+)?)", text)
    if m:
        base, inc = int(m.group(1)), float(m.group(2))
        if base < 1:
            fail("-c BASE+INC: a base of at least 1 s")
        return (["-tc", "%d:%02d" % (base // 60, base % 60), "-inc", m.group(2)],
                "%d s + %s s a move" % (base, m.group(2)), int(2 * base + 300 * inc + 60))
    fail("-c takes MOVES/SECONDS (40/60) or BASE+INC in seconds (10+0.1)")


def readOpenings(dir):
    """The openings of bench/matchsupport.sh, as PGN texts."""
    subprocess.run(["bash", "-c", 'dir=$1; . "$2"; writeOpenings', "_", dir,
                    os.path.join(ROOT, "bench", "matchsupport.sh")], check=True)
    text = open(os.path.join(dir, "openings.pgn")).read()
    return [g.strip() + "\n" for g in re.split(r"\n\s*\n(?=\[)", text) if g.strip()]


def cpuLoad():
    """Busy fraction per allowed core over half a second."""
    def sample():
        out = {}
        for line in open("/proc/stat"):
            m = re.match(r"cpu(\d+) (.*)", line)
            if m:
                v = [int(x) for x in m.group(2).split()]
                out[int(m.group(1))] = (sum(v), v[3] + v[4])
        return out
    a = sample()
    time.sleep(0.5)
    b = sample()
    load = {}
    for cpu in os.sched_getaffinity(0):
        if cpu in a and cpu in b:
            total = b[cpu][0] - a[cpu][0]
            load[cpu] = 1.0 - (b[cpu][1] - a[cpu][1]) / total if total > 0 else 0.0
    return load


def startXvfb(dir, pin):
    path = os.path.join(dir, "display")
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
    log = open(os.path.join(dir, "xvfb.log"), "w")
    proc = subprocess.Popen(pin + ["Xvfb", "-displayfd", str(fd), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                            pass_fds=(fd,), stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    os.close(fd)
    for _ in range(100):
        text = open(path).read().strip()
        if text.isdigit():
            return proc, ":" + text
        time.sleep(0.2)
    proc.kill()
    sys.exit("Xvfb did not start (see %s)" % os.path.join(dir, "xvfb.log"))


def processGone(pid):
    try:
        stat = open("/proc/%d/stat" % pid).read()
    except OSError:
        return True
    return stat[stat.rindex(")") + 2] == "Z"


class Instance:
    """One xboard playing its slice of the opening pairs."""

    def __init__(self, number, dir, openings, engines, clock, bound, cpu):
        self.number, self.dir, self.bound, self.cpu = number, dir, bound, cpu
        self.games = 2 * len(openings)
        os.makedirs(dir, exist_ok=True)
        with open(os.path.join(dir, "openings.pgn"), "w") as f:
            f.write("\n".join(openings))
        self.pgn = os.path.join(dir, "games.pgn")
        self.log = os.path.join(dir, "debug.log")
        self.pids = {}
        self.commands = []
        for role, engine in zip(("first", "second"), engines):
            work = os.path.join(dir, role)
            pids = os.path.join(dir, role + ".pids")
            # polyglot appends to its log: a log of an earlier run would count again.
            for stale in (pids, self.pgn, self.log, os.path.join(work, "polyglot.log")):
                if os.path.exists(stale):
                    os.remove(stale)
            self.pids[role] = pids
            self.commands.append((engine.prepare(work, pids), work))
        self.engines = engines
        self.clock = clock
        self.crashed = {"first": False, "second": False}
        self.stalled = False
        self.xvfb = self.xboard = None

    def start(self):
        pin = ["taskset", "-c", str(self.cpu)] if self.cpu is not None else []
        self.xvfb, display = startXvfb(self.dir, pin)
        computer = []
        for flag, engine in zip(("-firstComputerString", "-secondComputerString"), self.engines):
            # Fairy-Max stops moving after "computer": it gets an empty string.
            if engine.fairymax:
                computer += [flag, ""]
        (first, firstDir), (second, secondDir) = self.commands
        # xboard's "memory N" (polyglot turns it into Hash) is one figure for both sides: the
        # hash= of a Drask side, else 64; no share for endgame tables is added to it.
        hashes = [int(v) for e in self.engines if e.drask for k, v in e.options
                  if k.lower() == "hash" and v.isdigit()]
        # xboard first reads the account's ~/.xboardrc: HOME is the instance's directory, and
        # nothing is saved back. The clock options come last: -inc overrides -timeIncrement.
        command = pin + [
            os.path.join(GAMES_DIR, "xboard"),
            "-fcp", first, "-fd", firstDir, "-scp", second, "-sd", secondDir,
            "-fn", self.engines[0].label, "-sn", self.engines[1].label,
            "-matchMode", "true", "-matchGames", str(self.games), "-matchPause", "1000",
            "-lgf", os.path.join(self.dir, "openings.pgn"), "-lgi", "-2", "-rewindIndex", str(self.games // 2),
            "-xponder", "-autoCallFlag", "true", "-testClaims", "true",
            "-saveGameFile", self.pgn, "-debugMode", "true", "-nameOfDebugFile", self.log,
            "-popupExitMessage", "false", "-popupMoveErrors", "false", "-soundProgram", "true",
            "-saveSettingsOnExit", "false", "-defaultHashSize", str(hashes[0] if hashes else 64),
            "-defaultCacheSizeEGTB", "0",
            # No tablebase paths: Debian's Ethereal ends on "setoption name SyzygyPath"
            # (its tablebase library lacks a symbol), and no side should probe anyway.
            "-egtFormats", "",
            "-timeIncrement", "-1", "-firstNPS", "-1", "-secondNPS", "-1", "-firstTimeOdds", "1",
            "-secondTimeOdds", "1", "-usePolyglotBook", "false", "-checkMates", "true",
            "-materialDraws", "true", "-trivialDraws", "false", "-ruleMoves", "51", "-repeatsToDraw", "6",
            "-adjudicateLossThreshold", "0", "-adjudicateDrawMoves", "0"] + computer + self.clock
        env = dict(os.environ, HOME=self.dir, DISPLAY=display)
        self.xboard = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                       stdout=open(os.path.join(self.dir, "xboard.log"), "w"), stderr=subprocess.STDOUT)
        self.started = time.time()

    def quitSent(self, role):
        try:
            text = open(self.log, errors="replace").read()
        except OSError:
            return False
        return re.search(r">%s: quit" % ("first " if role == "first" else "second"), text) is not None

    def check(self):
        """True while the instance runs; ends it on a crash or past its bound."""
        if self.xboard is None:
            return False
        if self.xboard.poll() is None:
            if time.time() - self.started > self.bound:
                self.stalled = True
            for role, path in self.pids.items():
                if not os.path.exists(path):
                    continue
                for pid in open(path).read().split():
                    if processGone(int(pid)) and not self.quitSent(role):
                        self.crashed[role] = True
            if not (self.stalled or any(self.crashed.values())):
                return True
        self.stop()
        return False

    def stop(self):
        if self.xboard is not None:
            if self.xboard.poll() is None:
                self.xboard.terminate()
                try:
                    self.xboard.wait(5)
                except subprocess.TimeoutExpired:
                    self.xboard.kill()
                    self.xboard.wait()
            self.xboard = None
        for path in self.pids.values():
            if os.path.exists(path):
                for pid in open(path).read().split():
                    try:
                        os.kill(int(pid), 9)
                    except OSError:
                        pass
        if self.xvfb is not None:
            self.xvfb.kill()
            self.xvfb.wait()
            self.xvfb = None


def readGames(pgn):
    """(white, black, result, last comment, moves) of each game of a PGN file."""
    if not os.path.exists(pgn):
        return []
    games, tags, text = [], {}, []

    def finish():
        if tags or "".join(text).strip():
            body = " ".join(text)
            comments = re.findall(r"\{([^{}]*)\}", body)
            bare = re.sub(r"\{[^{}]*\}", " ", body)
            numbers = [int(n) for n in re.findall(r"(\d+)\.", bare)]
            games.append((tags.get("White", ""), tags.get("Black", ""), tags.get("Result", "*"),
                          comments[-1] if comments else "", max(numbers) if numbers else 0))

    for line in open(pgn, errors="replace"):
        m = re.match(r'\[(\w+) "(.*)"\]\s*$', line)
        if m:
            if "".join(text).strip():
                finish()
                tags, text = {}, []
            tags[m.group(1)] = m.group(2)
        else:
            text.append(line.strip())
    finish()
    return games


def faultOf(reason):
    if re.search(r"wins on time", reason):
        return "time"
    if re.search(r"[Ff]orfeit|[Ii]llegal", reason):
        return "illegal"
    if re.search(r"[Ff]alse", reason):
        return "claim"
    return None


def elo(score):
    if score <= 0.0:
        return -math.inf
    if score >= 1.0:
        return math.inf
    return -400.0 * math.log10(1.0 / score - 1.0)


def eloWithError(wins, draws, losses):
    """Elo difference and its 95% error from the per-game score variance (cutechess-cli)."""
    n = wins + draws + losses
    if n == 0:
        return None, None
    score = (wins + draws / 2.0) / n
    variance = (wins * (1 - score) ** 2 + draws * (0.5 - score) ** 2 + losses * score ** 2) / n
    margin = 1.959964 * math.sqrt(variance / n)
    low, high = elo(score - margin), elo(score + margin)
    return elo(score), (high - low) / 2.0


def formatElo(value):
    if value is None:
        return "-"
    return "%+.0f" % (round(value) + 0.0) if math.isfinite(value) else ("+inf" if value > 0 else "-inf")


def protocolErrors(instance, role):
    """Lines from an engine that tell of a fault: under xboard "Error"/"Illegal move", under
    polyglot a null bestmove or (from Drask) an "info string" that is not about setoption."""
    engine = instance.engines[0 if role == "first" else 1]
    count = 0
    if engine.uci:
        log = os.path.join(instance.dir, role, "polyglot.log")
        if os.path.exists(log):
            # Peers write "info string" for what they load; Drask only about refused input.
            for line in open(log, errors="replace"):
                if re.search(r"Engine->Adapter: bestmove (0000|\(none\)|a1a1)", line) or (
                        engine.drask and "Engine->Adapter: info string" in line and "setoption" not in line):
                    count += 1
    elif os.path.exists(instance.log):
        tag = "<first : " if role == "first" else "<second: "
        for line in open(instance.log, errors="replace"):
            # A peer's "Error (unknown command)" (Fairy-Max on "result") is a gap, not a fault.
            # Phalanx answers "computer" with "Illegal move: computer": for a peer only a
            # refused move counts.
            m = re.search(re.escape(tag) + r"(Error|Illegal move)(.*)", line)
            if m and (engine.drask or (m.group(1) == "Error" and "unknown command" not in line) or
                      re.search(r"[a-h][1-8][a-h][1-8]", m.group(2))):
                count += 1
    return count


def searchRate(instance, role):
    """Nodes and centiseconds of the engine's searches in the instance's games, from the last
    thinking line xboard logged before each of its moves (polyglot turns UCI info lines into
    the same lines); (0, 0) where it showed no thinking."""
    tag = r"<first *: " if role == "first" else r"<second *: "
    thinking = re.compile(r"^\d+ " + tag + r"+\d+ +-?\d+ +(\d+) +(\d+) ")
    moved = re.compile(r"^\d+ " + tag + r"move ")
    nodes = centiseconds = 0
    last = None
    if os.path.exists(instance.log):
        for line in open(instance.log, errors="replace"):
            m = thinking.match(line)
            if m:
                last = (int(m.group(1)), int(m.group(2)))
            elif last and moved.match(line):
                centiseconds += last[0]
                nodes += last[1]
                last = None
    return nodes, centiseconds


def main():
    parser = argparse.ArgumentParser(description="Strength match through xboard, several games at once.",
                                     formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__)
    parser.add_argument("-a", required=True, help="engine A")
    parser.add_argument("-b", required=True, help="engine B")
    parser.add_argument("-g", type=int, default=20, help="games")
    parser.add_argument("-c", default="40/60", help="clock")
    parser.add_argument("-j", type=int, default=1, help="games at once")
    parser.add_argument("-d", default=os.path.join(ROOT, "build", "strength"), help="directory")
    parser.add_argument("--cpus", help="cores, comma-separated")
    args = parser.parse_args()
    if args.g < 1 or args.j < 1:
        fail("-g and -j take a positive number")
    for tool in (os.path.join(GAMES_DIR, "xboard"), "Xvfb"):
        if not (os.access(tool, os.X_OK) or subprocess.run(["sh", "-c", "command -v " + tool],
                                                            stdout=subprocess.DEVNULL).returncode == 0):
            print("not installed: %s (apt-get install xboard xvfb)" % tool, file=sys.stderr)
            sys.exit(2)
    try:
        a, b = Engine(args.a, "A: " + args.a), Engine(args.b, "B: " + args.b)
    except SystemExit as e:
        print(e, file=sys.stderr)
        sys.exit(2)
    if (a.uci or b.uci) and not os.access(os.path.join(GAMES_DIR, "polyglot"), os.X_OK):
        print("not installed: polyglot (apt-get install polyglot)", file=sys.stderr)
        sys.exit(2)
    clock, described, perGame = parseClock(args.c)
    dir = os.path.abspath(args.d)
    if " " in dir:
        fail("xboard splits engine commands at blanks: choose a directory without")
    os.makedirs(dir, exist_ok=True)
    openings = readOpenings(dir)
    pairs = (args.g + 1) // 2
    jobs = min(args.j, pairs)
    slices = [[] for _ in range(jobs)]
    for i in range(pairs):
        slices[i % jobs].append(openings[i % len(openings)])
    if args.cpus:
        cpus = [int(c) for c in args.cpus.split(",")]
    elif subprocess.run(["sh", "-c", "command -v taskset"], stdout=subprocess.DEVNULL).returncode == 0:
        load = cpuLoad()
        cpus = sorted(load, key=lambda c: (load[c], c))[:jobs]
    else:
        cpus = []
    if cpus and len(cpus) < jobs:
        fail("--cpus names %d cores for %d instances" % (len(cpus), jobs))
    instances = [Instance(k, os.path.join(dir, "g%02d" % (k + 1)), slices[k], (a, b), clock,
                          2 * len(slices[k]) * perGame, cpus[k] if cpus else None) for k in range(jobs)]
    print("A: %s\nB: %s\n%d games at %s from %d opening pairs, %d at once%s" % (
        a.described, b.described, 2 * pairs, described, pairs, jobs,
        " on cores " + ",".join(str(c) for c in cpus[:jobs]) if cpus else " (not pinned: no taskset)"))
    if pairs > len(openings):
        print("note: %d pairs but %d openings: openings repeat" % (pairs, len(openings)))
    sys.stdout.flush()
    began = time.time()
    try:
        for instance in instances:
            instance.start()
        running = list(instances)
        while running:
            time.sleep(2)
            running = [i for i in running if i.check()]
    finally:
        for instance in instances:
            instance.stop()

    total = {"A": [0, 0, 0], "B": [0, 0, 0]}  # per side: wins, draws, losses
    rates = {"A": [0, 0], "B": [0, 0]}  # per side: nodes, centiseconds searched
    faults = {side: {"time": 0, "illegal": 0, "claim": 0, "crash": 0, "errors": 0} for side in "AB"}
    unfinished = stalls = 0
    print("\n%-3s %-4s %-6s %-7s %5s  %s" % ("ins", "A is", "result", "for A", "moves", "reason"))
    for instance in instances:
        played = readGames(instance.pgn)
        for white, black, result, reason, moves in played:
            side = "White" if white.startswith("A: ") else "Black" if black.startswith("A: ") else "?"
            if result == "1/2-1/2":
                points, tally = "1/2", 1
            elif result in ("1-0", "0-1"):
                won = (result == "1-0") == (side == "White")
                points, tally = ("1" if won else "0"), (0 if won else 2)
            else:
                points, tally = "-", None
            mark = ""
            # xboard ends a game itself when it cannot talk to an engine any more.
            dead = re.search(r"(first|second) chess program", reason)
            if dead:
                instance.crashed[dead.group(1)] = True
                mark = "  <- %s: crash" % ("A" if dead.group(1) == "first" else "B")
            if tally is None:
                unfinished += 1
            else:
                total["A"][tally] += 1
                fault = faultOf(reason)
                if fault and tally != 1 and not dead:
                    loser = "B" if tally == 0 else "A"
                    faults[loser][fault] += 1
                    mark = "  <- %s: %s" % (loser, fault)
            print("g%02d %-5s %-7s %-5s %5d  {%s}%s" % (instance.number + 1, side, result, points, moves, reason, mark))
        unfinished += max(0, instance.games - len(played))
        stalls += instance.stalled
        for role, side in (("first", "A"), ("second", "B")):
            faults[side]["crash"] += instance.crashed[role]
            faults[side]["errors"] += protocolErrors(instance, role)
            nodes, centiseconds = searchRate(instance, role)
            rates[side][0] += nodes
            rates[side][1] += centiseconds
        if instance.stalled:
            print("g%02d stopped: still running after %ds" % (instance.number + 1, instance.bound))
        for role, side in (("first", "A"), ("second", "B")):
            if instance.crashed[role]:
                print("g%02d stopped: %s's process ended during the match" % (instance.number + 1, side))
    wins, draws, losses = total["A"]
    n = wins + draws + losses
    value, margin = eloWithError(wins, draws, losses)
    print("\n%d s wall time; directory %s" % (time.time() - began, dir))
    print("A: %s\nB: %s  at %s" % (a.described, b.described, described))
    print("%5s %5s %5s %5s %7s %8s %7s" % ("games", "A won", "drawn", "A lost", "score", "Elo A-B", "+-95%"))
    print("%5d %5d %5d %5d %6.1f%% %8s %7s" % (
        n, wins, draws, losses, 100.0 * (wins + draws / 2.0) / n if n else 0.0, formatElo(value),
        "-" if margin is None else "%.0f" % margin if math.isfinite(margin) else "inf"))
    print("faults %-4s %4s %7s %5s %5s %6s" % ("side", "time", "illegal", "claim", "crash", "errors"))
    for side in "AB":
        f = faults[side]
        print("       %-4s %4d %7d %5d %5d %6d" % (side, f["time"], f["illegal"], f["claim"], f["crash"], f["errors"]))
    print("stalls (instances stopped past their bound): %d; games without a result: %d" % (stalls, unfinished))
    print("errors: lines telling of a fault (xboard: Error, Illegal move; UCI: bestmove 0000, info string)")
    # The node rate while playing: all nodes of the searches that ended in a move over their
    # time, as each engine reported them.
    for side in "AB":
        nodes, centiseconds = rates[side]
        print("node rate %s: %s" % (side, "%.2f M nodes/s (%d nodes in %.0f s of search)" % (
            nodes / centiseconds / 1e4, nodes, centiseconds / 100.0) if centiseconds else "no thinking shown"))
    bad = stalls or faults["A"]["crash"] or faults["B"]["crash"]
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
