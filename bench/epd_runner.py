#!/usr/bin/env python3
"""Scores a test suite (EPD with "bm" and/or "am" in SAN) at a fixed time a position
through UCI, for several engines side by side; positions run in parallel (-j), each worker
on a core of its own. Not part of the test command.

    bench/epd_runner.py SUITE [-e ENGINE]... [-t MS] [-j JOBS] [--first N] [--cpus LIST]

  ENGINE  a UCI peer: toga2, glaurung, ethereal-chess, stockfish (one thread, own book
          off, Hash 64), or a Drask program path (it switches to UCI on "uci"), then
          optional NAME=VALUE UCI options: build/linux64/drask64 Search=strong Hash=64
          (search= and hash= in lower case are taken as Search and Hash). Default: one
          engine, build/linux64/drask64.
  -t      milliseconds a position ("go movetime MS", default 1000)
  -j      positions searched at once (default 1)
  --first only the first N positions of the suite
  --cpus  cores to pin the workers to (default: the least busy allowed ones)

A position counts as solved when the engine's bestmove is one of the "bm" moves and none
of the "am" moves. The moves are read with the rules model of tests/transcripts/chessmodel.py;
a position whose moves cannot be read is reported and left out. Prints a table (solved per
engine), then per engine the positions it missed with the move it played. Exit status 0,
1 when an engine failed (did not answer, or died), 2 for bad arguments or a peer that is
not installed.
"""

import argparse
import os
import queue
import re
import shlex
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "transcripts"))
import chessmodel  # noqa: E402
from strength import UCI_NAMES as DRASK_NAMES, UCI_PEERS, cpuLoad  # noqa: E402

GAMES_DIR = "/usr/games"
KINDS = {"N": chessmodel.KNIGHT, "B": chessmodel.BISHOP, "R": chessmodel.ROOK, "Q": chessmodel.QUEEN,
         "K": chessmodel.KING}
SAN = re.compile(r"^([NBRQK])?([a-h])?([1-8])?x?([a-h][1-8])(?:=?([NBRQ]))?$")


def sanToUci(position, san):
    """The coordinates of the one legal move SAN names, or None."""
    text = re.sub(r"[+#!?]+$", "", san.strip()).replace("0-0", "O-O")
    legal = [m for m, _ in position.legalMoves()]
    if text in ("O-O", "O-O-O"):
        found = [m for m in legal if m.castle == text.replace("-", "")]
    else:
        m = SAN.match(text)
        if not m:
            return None
        piece, fromFile, fromRank, to, promotion = m.groups()
        kind = KINDS[piece] if piece else chessmodel.PAWN
        target = "abcdefgh".index(to[0]) + 8 * (int(to[1]) - 1)
        found = [mv for mv in legal if chessmodel.kindOf(mv.piece) == kind and mv.to == target and not mv.castle
                 and (fromFile is None or mv.frm % 8 == "abcdefgh".index(fromFile))
                 and (fromRank is None or mv.frm // 8 == int(fromRank) - 1)
                 and ((promotion is None and not (mv.promotion and not mv.ep)) or
                      (promotion is not None and mv.promotion and not mv.ep
                       and chessmodel.kindOf(mv.promotion) == KINDS[promotion]))]
    return coordinates(found[0]) if len(found) == 1 else None


def coordinates(move):
    """UCI text of a model move (the model marks castling and en passant in its promotion)."""
    text = chessmodel.squareName(move.frm) + chessmodel.squareName(move.to)
    if move.promotion and not move.ep and not move.castle:
        text += "nbrq"[[chessmodel.KNIGHT, chessmodel.BISHOP, chessmodel.ROOK,
                        chessmodel.QUEEN].index(chessmodel.kindOf(move.promotion))]
    return text


def readSuite(path):
    """(id, fen, best set, avoid set) per position; the positions that could not be read."""
    positions, bad = [], []
    for number, line in enumerate(open(path, errors="replace"), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split()
        if len(fields) < 5:
            bad.append("line %d: too short" % number)
            continue
        fen = " ".join(fields[:4]) + " 0 1"
        ops = {}
        for op in " ".join(fields[4:]).split(";"):
            words = op.strip().split(None, 1)
            if words:
                ops[words[0]] = words[1].strip().strip('"') if len(words) > 1 else ""
        name = ops.get("id", "line %d" % number)
        position = chessmodel.Position(fen)
        moves = {}
        for op in ("bm", "am"):
            moves[op] = set()
            for san in ops.get(op, "").split():
                coordinates = sanToUci(position, san)
                if coordinates is None:
                    bad.append("%s: %s %s is not one legal move" % (name, op, san))
                    moves = None
                    break
                moves[op].add(coordinates)
            if moves is None:
                break
        if moves is None:
            continue
        if not moves["bm"] and not moves["am"]:
            bad.append("%s: no bm or am" % name)
            continue
        positions.append((name, fen, moves["bm"], moves["am"]))
    return positions, bad


class EngineEntry:
    def __init__(self, text):
        words = shlex.split(text)
        if not words:
            sys.exit("empty engine description")
        self.label = " ".join([os.path.basename(words[0])] + words[1:])
        if words[0] in UCI_PEERS:
            self.command = [os.path.join(GAMES_DIR, words[0])]
            if not os.access(self.command[0], os.X_OK):
                sys.exit("%s is not installed (%s): apt-get install %s" % (words[0], self.command[0], words[0]))
            options = dict(UCI_PEERS[words[0]])
            drask = False
        else:
            self.command = [os.path.abspath(words[0])]
            if not os.access(self.command[0], os.X_OK):
                sys.exit("no program %s (build it: cmake --build build/linux64 --target drask)" % self.command[0])
            options = {}
            drask = True
        for word in words[1:]:
            if "=" not in word or word.startswith("="):
                sys.exit("engine option %r: NAME=VALUE expected" % word)
            key, value = word.split("=", 1)
            if drask:
                key = DRASK_NAMES.get(key, key)
            options[key] = value
        self.options = options


class Engine:
    """A running UCI engine pinned to a core."""

    def __init__(self, entry, cpu):
        pin = ["taskset", "-c", str(cpu)] if cpu is not None else []
        self.entry = entry
        self.proc = subprocess.Popen(pin + entry.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1,
                                     cwd=os.path.dirname(entry.command[0]))
        self.lines = queue.Queue()
        threading.Thread(target=self.reader, daemon=True).start()
        self.send("uci")
        self.waitFor("uciok", 10)
        for key, value in entry.options.items():
            self.send("setoption name %s value %s" % (key, value))
        self.send("isready")
        self.waitFor("readyok", 30)

    def reader(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def send(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def waitFor(self, word, seconds):
        deadline = time.time() + seconds
        while True:
            left = deadline - time.time()
            if left <= 0:
                raise RuntimeError("no %s within %d s" % (word, seconds))
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                continue
            if line is None:
                raise RuntimeError("the engine ended")
            if line.split()[:1] == [word]:
                return line

    def search(self, fen, ms):
        self.send("ucinewgame")
        self.send("position fen " + fen)
        self.send("isready")
        self.waitFor("readyok", 30)
        self.send("go movetime %d" % ms)
        words = self.waitFor("bestmove", ms / 1000.0 + 10).split()
        return words[1] if len(words) > 1 else "(none)"

    def close(self):
        try:
            self.send("quit")
            self.proc.wait(2)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()
            self.proc.wait()


def leastBusy(count):
    load = cpuLoad()
    return sorted(load, key=lambda c: (load[c], c))[:count]


def main():
    parser = argparse.ArgumentParser(description="Test suite through UCI, engines side by side.",
                                     formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__)
    parser.add_argument("suite")
    parser.add_argument("-e", action="append", help="engine (repeat)")
    parser.add_argument("-t", type=int, default=1000, help="ms a position")
    parser.add_argument("-j", type=int, default=1, help="positions at once")
    parser.add_argument("--first", type=int, help="only the first N positions")
    parser.add_argument("--cpus", help="cores, comma-separated")
    args = parser.parse_args()
    if args.t < 1 or args.j < 1:
        print("-t and -j take a positive number", file=sys.stderr)
        sys.exit(2)
    try:
        entries = [EngineEntry(e) for e in (args.e or [os.path.join(ROOT, "build", "linux64", "drask64")])]
    except SystemExit as e:
        print(e, file=sys.stderr)
        sys.exit(2)
    positions, bad = readSuite(args.suite)
    for problem in bad:
        print("left out: " + problem)
    if args.first:
        positions = positions[:args.first]
    hasTaskset = subprocess.run(["sh", "-c", "command -v taskset"], stdout=subprocess.DEVNULL).returncode == 0
    cpus = ([int(c) for c in args.cpus.split(",")] if args.cpus else leastBusy(args.j)) if hasTaskset else []
    print("%d positions at %d ms, %d engines, %d at once%s" % (
        len(positions), args.t, len(entries), args.j,
        " on cores " + ",".join(map(str, cpus[:args.j])) if cpus else " (not pinned)"))
    sys.stdout.flush()

    tasks = queue.Queue()
    for p in range(len(positions)):
        for e in range(len(entries)):
            tasks.put((e, p))
    answers = {}  # (engine, position) -> move or error text
    failures = []
    lock = threading.Lock()

    def worker(k):
        cpu = cpus[k % len(cpus)] if cpus else None
        engines = {}
        while True:
            try:
                e, p = tasks.get_nowait()
            except queue.Empty:
                break
            name, fen = positions[p][0], positions[p][1]
            try:
                if e not in engines:
                    engines[e] = Engine(entries[e], cpu)
                move = engines[e].search(fen, args.t)
            except (RuntimeError, OSError) as error:
                move = None
                with lock:
                    failures.append("%s on %s: %s" % (entries[e].label, name, error))
                if e in engines:
                    engines.pop(e).close()
            with lock:
                answers[(e, p)] = move
        for engine in engines.values():
            engine.close()

    began = time.time()
    threads = [threading.Thread(target=worker, args=(k,)) for k in range(args.j)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()

    width = max(len(s.label) for s in entries)
    print("\n%d s wall time" % (time.time() - began))
    print("%-*s %8s %6s" % (width, "engine", "solved", "of"))
    missed = []
    for e, entry in enumerate(entries):
        solved, misses = 0, []
        for p, (name, fen, best, avoid) in enumerate(positions):
            move = answers.get((e, p))
            if move is not None and (not best or move in best) and move not in avoid:
                solved += 1
            else:
                misses.append("%s (%s)" % (name, move or "no answer"))
        print("%-*s %8d %6d" % (width, entry.label, solved, len(positions)))
        missed.append(misses)
    for entry, misses in zip(entries, missed):
        print("\nmissed by %s (%d): %s" % (entry.label, len(misses), ", ".join(misses) or "none"))
    for failure in failures:
        print("failed: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
