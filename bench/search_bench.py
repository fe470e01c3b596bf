#!/usr/bin/env python3
"""Fixed-depth search benchmark.

Runs every Drask program given on the command line through the protocol on a fixed set
of middlegame and endgame positions, each searched to its own fixed depth, and prints
per position and in total the node count, the time and the speed. The total node count
is the search signature: every build of the same source must print the same one.

A program ending in .exe runs under wine, in the prefix tests/run_all.sh sets up
(build/wineprefix) unless WINEPREFIX says otherwise. Each program's resident memory is
its peak (VmHWM) when the last search has ended; under wine that of the wine process,
which holds wine's own libraries too. Where a drask32 and a drask64 of the same system
were both given, the ratio of their speeds is printed per position and over the set.

With --peers, the engines installed from Debian (fairymax, phalanx, gnuchess in xboard
mode with thinking output, stockfish with one thread over UCI) then search each position
for the time the first Drask program took on it, and their own node counts give their
speed beside Drask's; the last row gives the first program's speed over that of the
fastest peer, per position (the fastest there) and over the set.

With --rounds N every engine is measured N times, the programs and the peers in turn, and
each engine's fastest run of each position is kept: on a machine shared with other work a
single run of either side can be slowed by a quarter.

With --together the Drask programs of each round search at the same time, each in its own
process (one core each; the machine needs that many free): they then share whatever load
the machine has, where one after the other a change of that load between them moves their
ratio by several hundredths.

    bench/search_bench.py build/linux64/drask64 build/linux32/drask32 build/win64/drask64.exe build/win32/drask32.exe
    bench/search_bench.py --together --rounds 3 build/linux64/drask64 build/linux32/drask32
    bench/search_bench.py --peers build/linux64/drask64
    bench/search_bench.py --peers --rounds 3 build/linux64/drask64 build/linux32/drask32
"""
import argparse
import os
import re
import select
import shlex
import shutil
import subprocess
import sys
import threading
import time

# (name, FEN, depth): a few seconds each on a desktop machine.
POSITIONS = [
    ("start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 10),
    ("italian", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 8),
    ("kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 7),
    ("qgd", "r1bq1rk1/pp2bppp/2n1pn2/2pp4/2PP4/2N1PN2/PP2BPPP/R1BQ1RK1 w - - 0 8", 8),
    ("sicilian", "r1b1kb1r/1pqp1ppp/p1n1pn2/8/3NP3/2N1B3/PPP1BPPP/R2QK2R w KQkq - 4 8", 8),
    ("middle", "2rq1rk1/pp1bppbp/3p1np1/n7/3NP3/1BN1BP2/PPPQ2PP/2KR3R w - - 4 13", 8),
    ("rook-end", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 12),
    ("pawn-end", "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1", 18),
    ("queen-end", "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4 w - - 0 1", 10),
    ("minor-end", "8/3k4/3p4/p2P1p2/P2P1P2/5K2/3B4/5b2 w - - 0 1", 16),
]

# A peer gets this long for each step (its start, the set-up of a position, its move
# beyond the time it was given) before it is reported as giving no answer; --peer-timeout
# changes it.
PEER_STEP_SECONDS = 10.0

THINKING = re.compile(r"^\s*(\d+)\s+(-?\d+)\s+(\d+)\s+(\d+)\s")


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def command_line(command):
    """The argument list of a program's command; a Windows program runs under wine."""
    words = shlex.split(command)
    if words[0].endswith(".exe"):
        words = ["wine"] + words
    return words


def program_environment(command):
    env = dict(os.environ)
    if command_line(command)[0] == "wine":
        env.setdefault("WINEPREFIX", os.path.join(ROOT, "build", "wineprefix"))
        env.setdefault("WINEDEBUG", "-all")
        env.setdefault("WINEDLLOVERRIDES", "mscoree=;mshtml=")
    return env


class Engine:
    def __init__(self, command):
        self.command = command
        self.process = subprocess.Popen(command_line(command), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, bufsize=0, env=program_environment(command))
        self.pending = b""

    def peak_resident_kb(self):
        """Peak resident set of the process (or, under wine, of the process wine runs the
        program in: the newest descendant of the one started), in kB; 0 when unknown."""
        pids = [self.process.pid]
        try:
            children = open("/proc/%d/task/%d/children" % (pids[0], pids[0])).read().split()
            pids += [int(c) for c in children]
        except OSError:
            pass
        best = 0
        for pid in pids:
            try:
                for line in open("/proc/%d/status" % pid):
                    if line.startswith("VmHWM:"):
                        best = max(best, int(line.split()[1]))
            except OSError:
                pass
        return best

    def send(self, line):
        self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()

    def lines_until(self, test, seconds=600.0):
        """Lines read until one passes the test, or until the time is up."""
        seen = []
        deadline = time.monotonic() + seconds
        fd = self.process.stdout.fileno()
        while True:
            while b"\n" in self.pending:
                raw, self.pending = self.pending.split(b"\n", 1)
                line = raw.decode(errors="replace").rstrip("\r")
                seen.append(line)
                if test(line):
                    return seen
            left = deadline - time.monotonic()
            if left <= 0:
                return seen
            ready, _, _ = select.select([fd], [], [], left)
            if not ready:
                return seen
            chunk = os.read(fd, 65536)
            if not chunk:
                raise RuntimeError("%s ended early" % self.command)
            self.pending += chunk

    def close(self):
        try:
            self.send("quit")
            self.process.stdin.close()
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()
            self.process.wait()


class NoAnswer(RuntimeError):
    """A peer that let a step's time pass without its answer."""


def xboard_start(engine, seconds=600.0):
    engine.send("xboard")
    engine.send("protover 2")
    engine.send("ping 1")
    if engine.lines_until(lambda l: l.strip() == "pong 1", seconds)[-1:] != ["pong 1"]:
        raise NoAnswer("no answer (to ping at the start within %g s)" % seconds)


def edit_commands(fen):
    """The position as the old edit mode sets it, for engines without setboard."""
    placement, side = fen.split()[:2]
    pieces = {"w": [], "b": []}
    for rank_index, rank in enumerate(placement.split("/")):
        file = 0
        for c in rank:
            if c.isdigit():
                file += int(c)
                continue
            square = "abcdefgh"[file] + str(8 - rank_index)
            pieces["w" if c.isupper() else "b"].append(c.upper() + square)
            file += 1
    return (["black"] if side == "b" else []) + ["edit", "#"] + pieces["w"] + ["c"] + pieces["b"] + ["."]


def xboard_search(engine, fen, depth=None, seconds=None, edit=False, step_seconds=30.0):
    """Searches one position; returns (nodes, milliseconds) from the last thinking line,
    and the wall time in milliseconds."""
    engine.send("new")
    engine.send("force")
    engine.send("post")
    if edit:
        for line in edit_commands(fen):
            engine.send(line)
    else:
        engine.send("setboard " + fen)
    if depth is not None:
        engine.send("sd %d" % depth)
        engine.send("time 10000000")
        engine.send("otim 10000000")
    else:
        engine.send("st %d" % seconds)
    engine.send("ping 2")
    if not engine.lines_until(lambda l: l.strip() == "pong 2", step_seconds)[-1:] == ["pong 2"]:
        raise NoAnswer("no answer (to ping after the position within %g s)" % step_seconds)
    started = time.monotonic()
    engine.send("go")
    # An engine that does not announce its move in the protocol's form is given up on a few
    # seconds after its time; one that wrote nothing at all has not answered.
    limit = 600.0 if seconds is None else seconds + step_seconds
    seen = engine.lines_until(lambda l: l.startswith("move ") or l.startswith("My move is"), limit)
    if not seen and seconds is not None:
        raise NoAnswer("no answer (to go within %g s)" % limit)
    wall = (time.monotonic() - started) * 1000.0
    last = None
    for line in seen:
        m = THINKING.match(line)
        if m:
            last = m
    if not last:
        return 0, 0.0, wall
    return int(last.group(4)), int(last.group(3)) * 10.0, wall


def stockfish_search(engine, fen, milliseconds, step_seconds=PEER_STEP_SECONDS):
    engine.send("ucinewgame")
    engine.send("position fen " + fen)
    engine.send("isready")
    if engine.lines_until(lambda l: l == "readyok", step_seconds)[-1:] != ["readyok"]:
        raise NoAnswer("no answer (to isready within %g s)" % step_seconds)
    engine.send("go movetime %d" % milliseconds)
    limit = milliseconds / 1000.0 + step_seconds
    seen = engine.lines_until(lambda l: l.startswith("bestmove"), limit)
    if not seen[-1:] or not seen[-1].startswith("bestmove"):
        raise NoAnswer("no answer (no bestmove within %g s)" % limit)
    nodes, ms = 0, 0.0
    for line in seen:
        n = re.search(r"\bnodes (\d+)", line)
        t = re.search(r"\btime (\d+)", line)
        if n and t:
            nodes, ms = int(n.group(1)), float(t.group(1))
    return nodes, ms


def knps(nodes, ms):
    return nodes / ms if ms > 0 else 0.0


def ratio(a, b):
    return a / b if b > 0 else 0.0


def build_kind(command):
    """("linux" or "windows", 32 or 64) from a program's name, or None for other names."""
    name = os.path.basename(shlex.split(command)[-1])
    m = re.match(r"drask(32|64)(\.exe)?$", name)
    if not m:
        return None
    return ("windows" if m.group(2) else "linux", int(m.group(1)))


def print_now(text):
    print(text)
    sys.stdout.flush()


def measure_drask(command, positions, round_label, show=print_now):
    """Searches every position with one Drask program; returns its (nodes, ms) per
    position and its peak resident memory. Each line of the table goes to show."""
    engine = Engine(command)
    xboard_start(engine)
    show("\n%s%s" % (command, round_label))
    show("%-10s %5s %12s %9s %7s" % ("position", "depth", "nodes", "ms", "knps"))
    results = []
    for name, fen, depth in positions:
        nodes, _, wall = xboard_search(engine, fen, depth=depth)
        results.append((nodes, wall))
        show("%-10s %5d %12d %9.0f %7.0f" % (name, depth, nodes, wall, knps(nodes, wall)))
    memory = engine.peak_resident_kb()
    engine.close()
    total_nodes = sum(n for n, _ in results)
    total_ms = sum(ms for _, ms in results)
    show("%-10s %5s %12d %9.0f %7.0f" % ("total", "", total_nodes, total_ms, knps(total_nodes, total_ms)))
    show("peak resident memory %d kB" % memory)
    return results, memory


def measure_together(commands, positions, round_label):
    """measure_drask for every program at the same time, one thread waiting on each; the
    tables are printed afterwards, in the order of the programs."""
    outcomes = {}
    texts = {command: [] for command in commands}

    def run(command):
        try:
            outcomes[command] = measure_drask(command, positions, round_label, texts[command].append)
        except Exception as error:   # reported after the join, like a failure one after the other
            outcomes[command] = error

    threads = [threading.Thread(target=run, args=(command,)) for command in commands]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for command in commands:
        for line in texts[command]:
            print_now(line)
        if isinstance(outcomes[command], Exception):
            raise outcomes[command]
    return [outcomes[command] for command in commands]


def installed_peers():
    peers = []
    for name in ("fairymax", "phalanx", "gnuchess"):
        path = shutil.which(name) or shutil.which(os.path.join("/usr/games", name))
        if path:
            # Without their opening books: a book move comes without a search.
            peers.append((name, path + {"phalanx": " -b -"}.get(name, ""), "xboard"))
    path = shutil.which("stockfish") or shutil.which("/usr/games/stockfish")
    if path:
        peers.append(("stockfish", path, "uci"))
    return peers


def measure_peer(name, command, protocol, positions, drask_times, step_seconds=PEER_STEP_SECONDS):
    """Each position for the time the first Drask program took on it (whole seconds, at
    least one); returns (nodes, ms) per position, or the failure's text when the engine
    failed (no answer within step_seconds at a step, or its end)."""
    engine = Engine(command)
    results = []
    try:
        if protocol == "uci":
            engine.send("uci")
            if engine.lines_until(lambda l: l == "uciok", step_seconds)[-1:] != ["uciok"]:
                raise NoAnswer("no answer (to uci within %g s)" % step_seconds)
            engine.send("setoption name Threads value 1")
        else:
            xboard_start(engine, step_seconds)
            engine.send("easy")
            if name == "gnuchess":
                engine.send("book off")
        for pname, fen, depth in positions:
            ms = max(1000, int(round(drask_times[pname] / 1000.0)) * 1000)
            if protocol == "uci":
                nodes, used = stockfish_search(engine, fen, ms, step_seconds)
            else:
                nodes, used, wall = xboard_search(engine, fen, seconds=ms // 1000, edit=name == "fairymax",
                                                  step_seconds=step_seconds)
                if used <= 0:
                    used = wall
            results.append((nodes, used))
    except (RuntimeError, OSError) as failure:
        print("%-10s %s" % (name, failure))
        results = str(failure)
    engine.close()
    return results


def keep_fastest(best, key, results):
    """best[key] becomes, position by position, the faster of what it held and results."""
    if key not in best:
        best[key] = list(results)
        return
    best[key] = [new if knps(*new) > knps(*old) else old for old, new in zip(best[key], results)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="+", help="Drask programs (a command line each)")
    parser.add_argument("--peers", action="store_true", help="measure the installed peer engines as well")
    parser.add_argument("--positions", type=int, default=len(POSITIONS), help="use only the first N positions")
    parser.add_argument("--rounds", type=int, default=1,
                        help="measure every engine this many times, in turn, and keep its fastest run of each position")
    parser.add_argument("--peer-timeout", type=float, default=PEER_STEP_SECONDS,
                        help="seconds a peer gets for each step before it counts as not answering")
    parser.add_argument("--together", action="store_true",
                        help="let the Drask programs of a round search at the same time, one process each")
    args = parser.parse_args()
    positions = POSITIONS[: args.positions]
    names = [p[0] for p in positions]
    peers = installed_peers() if args.peers else []

    drask_best = {}    # command -> (nodes, ms) per position, the fastest of the rounds
    peer_best = {}     # peer name -> the same
    failed_peers = {}  # peer name -> why it was given up
    memories = {}
    signatures = {}
    drask_times = None   # the first program's times of the first round: the peers' time per position
    for round_index in range(max(1, args.rounds)):
        label = "" if args.rounds <= 1 else "  (round %d of %d)" % (round_index + 1, args.rounds)
        if args.together:
            measured = measure_together(args.programs, positions, label)
        else:
            measured = (measure_drask(command, positions, label) for command in args.programs)
        for command, (results, memory) in zip(args.programs, measured):
            memories[command] = max(memories.get(command, 0), memory)
            nodes = sum(n for n, _ in results)
            if command in signatures and signatures[command] != nodes:
                print("node count of %s changed between rounds: %d, then %d" % (command, signatures[command], nodes))
            signatures.setdefault(command, nodes)
            keep_fastest(drask_best, command, results)
            if drask_times is None:
                drask_times = {name: ms for name, (_, ms) in zip(names, results)}
        for name, command, protocol in peers:
            if name in failed_peers:
                continue
            results = measure_peer(name, command, protocol, positions, drask_times, args.peer_timeout)
            if isinstance(results, str):
                failed_peers[name] = results
                peer_best.pop(name, None)
            else:
                keep_fastest(peer_best, name, results)

    def speeds(results):
        return [knps(n, ms) for n, ms in results]

    def total_speed(results):
        return knps(sum(n for n, _ in results), sum(ms for _, ms in results))

    if len(signatures) > 1:
        same = len(set(signatures.values())) == 1
        print("\nsignature %s on every program" % ("the same" if same else "DIFFERS"))
        for command, nodes in signatures.items():
            print("  %12d  %s" % (nodes, command))

    # Summary: one row per program, and drask32 over drask64 of each system given both.
    if args.rounds > 1:
        print("\nthe fastest of %d rounds, position by position" % args.rounds)
    print("\n%-40s %9s %9s" % ("program", "knps", "memory kB") + "".join(" %9s" % n for n in names))
    runs = [(command, speeds(drask_best[command]), total_speed(drask_best[command]), memories[command])
            for command in args.programs]
    for command, per_position, total, memory in runs:
        print("%-40s %9.0f %9d" % (command[-40:], total, memory) + "".join(" %9.0f" % v for v in per_position))
    by_kind = {}
    for run in runs:
        kind = build_kind(run[0])
        if kind and kind not in by_kind:
            by_kind[kind] = run
    for system in ("linux", "windows"):
        if (system, 32) in by_kind and (system, 64) in by_kind:
            _, s32, t32, _ = by_kind[(system, 32)]
            _, s64, t64, _ = by_kind[(system, 64)]
            print("%-40s %9.2f %9s" % ("%s drask32 / drask64" % system, ratio(t32, t64), "") +
                  "".join(" %9.2f" % ratio(a, b) for a, b in zip(s32, s64)))

    if not args.peers:
        return 0

    first = args.programs[0]
    print("\npeers, the same time per position as %s" % first)
    print("%-10s %9s" % ("engine", "knps") + "".join(" %9s" % n for n in names))
    drask_speeds = speeds(drask_best[first])
    drask_total = total_speed(drask_best[first])
    print("%-10s %9.0f" % ("drask", drask_total) + "".join(" %9.0f" % v for v in drask_speeds))
    for name, _, _ in peers:
        if name in peer_best:
            print("%-10s %9.0f" % (name, total_speed(peer_best[name])) +
                  "".join(" %9.0f" % v for v in speeds(peer_best[name])))
        elif name in failed_peers:
            print("%-10s %s" % (name, "no answer" if failed_peers[name].startswith("no answer") else "failed"))
    if peer_best:
        fastest = max(peer_best, key=lambda n: total_speed(peer_best[n]))
        per_position = [ratio(d, max(speeds(r)[i] for r in peer_best.values())) for i, d in enumerate(drask_speeds)]
        print("%-10s %9.2f" % ("drask/best", ratio(drask_total, total_speed(peer_best[fastest]))) +
              "".join(" %9.2f" % r for r in per_position))
        print("(over the set: drask over %s, the fastest there; per position: over the fastest peer there)" % fastest)
    return 0

if __name__ == "__main__":
    sys.exit(main())
