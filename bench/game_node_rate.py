#!/usr/bin/env python3
"""Node rate of the strong configuration against the classic one on positions of real games.

`bench` searches six positions to a fixed depth with a 16 MB table; in games the engine
meets middlegames and endgames in other proportions, at a clock, with the table a GUI asks
for. Here each position of bench/game_positions.txt (a ply and the game's moves from the
initial position) is searched as a UCI GUI would have the engine search it ("setoption name
Hash value MB", "position startpos moves ...", "go movetime MS") by the classic and the
strong configuration at the same time, each a new process pinned to one of the two cores
(swapped every position), so that both meet the same load. A search's nodes and time are
those of its last info line with both. Prints per ply the two rates (all nodes over all
time) and their ratio, then the same over every position.

    bench/game_node_rate.py build/linux64/drask64
    bench/game_node_rate.py --ms 2000 --hash 16 --cpus 12,13 build/linux64/drask64
"""
import argparse
import collections
import os
import re
import subprocess
import sys

POSITIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "game_positions.txt")
NODES = re.compile(r" nodes (\d+)")
TIME = re.compile(r" time (\d+)")


def fail(message):
    print("game_node_rate: " + message, file=sys.stderr)
    sys.exit(1)


def readPositions(path):
    """(ply, moves) for each line that is not a comment."""
    positions = []
    for line in open(path):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        ply, _, moves = line.partition(" ")
        positions.append((int(ply), moves))
    return positions


def start(program, strong, cpu, moves, ms, hashMb):
    commands = ["uci", "setoption name Hash value %d" % hashMb]
    if strong:
        commands.append("setoption name Search value strong")
    commands += ["isready", "position startpos moves " + moves, "go movetime %d" % ms]
    process = subprocess.Popen(["taskset", "-c", str(cpu), program], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    process.stdin.write("\n".join(commands) + "\n")
    process.stdin.flush()
    return process


def finish(process, program, strong):
    """(nodes, milliseconds) of the search's last info line with both, once it has moved."""
    last = None
    for line in process.stdout:
        nodes, time = NODES.search(line), TIME.search(line)
        if line.startswith("info") and nodes and time:
            last = (int(nodes.group(1)), int(time.group(1)))
        if line.startswith("bestmove"):
            break
    process.stdin.write("quit\n")
    process.stdin.close()
    process.wait()
    if last is None or last[1] <= 0:
        fail("%s (%s) gave no info line with nodes and time" % (program, "strong" if strong else "classic"))
    return last


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--ms", type=int, default=1000, help="milliseconds a search (default 1000)")
    parser.add_argument("--hash", type=int, default=64, help="table megabytes (default 64, as in the matches)")
    parser.add_argument("--cpus", default="0,1", help="two cores, comma-separated")
    parser.add_argument("--positions", default=POSITIONS)
    args = parser.parse_args()
    try:
        cpus = [int(c) for c in args.cpus.split(",")]
    except ValueError:
        fail("--cpus takes core numbers, e.g. 2,3")
    if len(cpus) != 2:
        fail("--cpus needs two cores")
    if args.ms < 1:
        fail("--ms must be at least 1")

    # Per ply: classic nodes, classic ms, strong nodes, strong ms.
    sums = collections.OrderedDict()
    for i, (ply, moves) in enumerate(readPositions(args.positions)):
        first, second = (cpus[0], cpus[1]) if i % 2 == 0 else (cpus[1], cpus[0])
        classic = start(args.program, False, first, moves, args.ms, args.hash)
        strong = start(args.program, True, second, moves, args.ms, args.hash)
        c = finish(classic, args.program, False)
        s = finish(strong, args.program, True)
        row = sums.setdefault(ply, [0, 0, 0, 0])
        for k, v in enumerate(c + s):
            row[k] += v

    def rates(row):
        classic, strong = row[0] / row[1] / 1e3, row[2] / row[3] / 1e3
        return classic, strong, strong / classic

    print("| ply | classic M nodes/s | strong M nodes/s | strong / classic |")
    print("|---|---|---|---|")
    total = [0, 0, 0, 0]
    for ply, row in sums.items():
        total = [t + v for t, v in zip(total, row)]
        print("| %d | %.2f | %.2f | %.3f |" % ((ply,) + rates(row)))
    print("| all | %.2f | %.2f | %.3f |" % rates(total))


if __name__ == "__main__":
    main()
