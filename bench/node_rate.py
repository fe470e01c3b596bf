#!/usr/bin/env python3
"""Node rate of the strong configuration against the classic one.

Each program given runs `PROGRAM bench` (the classic search) and `PROGRAM bench strong`
(the strong one) ROUNDS times. In a round the two benchmarks run at the same time, each
pinned to its own core of --cpus, and the cores are swapped every round: on a machine
shared with other work both then meet the same load, and the median of the rounds' ratios
(strong nodes/s over classic nodes/s) moves far less than the ratio of two runs made one
after the other. The table gives, per program, the best and the median rate of each
benchmark and that median ratio; each program's node totals must be the same every round
(they are its search signatures), or the run fails.

With --alone the benchmarks run one at a time on the first core instead (a machine with one
free core), the classic first in even rounds, the strong first in odd ones; the ratio is again
the median of the rounds' ratios: the machine's speed drifts over minutes, and the two runs of
a round, one right after the other, meet nearly the same.

    bench/node_rate.py build/linux64/drask64
    bench/node_rate.py --rounds 9 --cpus 12,13 /tmp/old/drask64 build/linux64/drask64
"""
import argparse
import re
import statistics
import subprocess
import sys

TOTAL = re.compile(r"^(\d+) nodes (\d+) nps$")


def fail(message):
    print("node_rate: " + message, file=sys.stderr)
    sys.exit(1)


def start(program, strong, cpu):
    command = ["taskset", "-c", str(cpu), program, "bench"] + (["strong"] if strong else [])
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def result(process, program, strong):
    """(nodes, nodes a second) from the benchmark's last line."""
    out, _ = process.communicate()
    lines = out.strip().splitlines()
    match = TOTAL.match(lines[-1]) if lines else None
    if process.returncode != 0 or not match:
        fail("%s bench%s gave no total (status %d)" % (program, " strong" if strong else "", process.returncode))
    return int(match.group(1)), int(match.group(2))


def measure(program, rounds, cpus, alone):
    """Per round the classic and the strong (nodes, rate)."""
    runs = []
    for r in range(rounds):
        if alone and r % 2 == 0:
            classic = result(start(program, False, cpus[0]), program, False)
            strong = result(start(program, True, cpus[0]), program, True)
        elif alone:
            strong = result(start(program, True, cpus[0]), program, True)
            classic = result(start(program, False, cpus[0]), program, False)
        else:
            first, second = (cpus[0], cpus[1]) if r % 2 == 0 else (cpus[1], cpus[0])
            a = start(program, False, first)
            b = start(program, True, second)
            classic = result(a, program, False)
            strong = result(b, program, True)
        runs.append((classic, strong))
    for kind in (0, 1):
        totals = {run[kind][0] for run in runs}
        if len(totals) != 1:
            fail("%s: the %s node totals differ between rounds: %s" %
                 (program, "strong" if kind else "classic", sorted(totals)))
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="+")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--cpus", default="0,1", help="two cores, comma-separated (one with --alone)")
    parser.add_argument("--alone", action="store_true", help="one benchmark at a time")
    args = parser.parse_args()
    try:
        cpus = [int(c) for c in args.cpus.split(",")]
    except ValueError:
        fail("--cpus takes core numbers, e.g. 2,3")
    if len(cpus) < (1 if args.alone else 2):
        fail("--cpus needs %s" % ("a core" if args.alone else "two cores"))
    if args.rounds < 1:
        fail("--rounds must be at least 1")

    print("| program | classic nodes | classic M nodes/s best / median | strong nodes | "
          "strong M nodes/s best / median | strong / classic |")
    print("|---|---|---|---|---|---|")
    for program in args.programs:
        runs = measure(program, args.rounds, cpus, args.alone)
        classic = [run[0][1] for run in runs]
        strong = [run[1][1] for run in runs]
        ratio = statistics.median(s / c for c, s in zip(classic, strong))
        print("| %s | %d | %.2f / %.2f | %d | %.2f / %.2f | %.3f |" %
              (program, runs[0][0][0], max(classic) / 1e6, statistics.median(classic) / 1e6, runs[0][1][0],
               max(strong) / 1e6, statistics.median(strong) / 1e6, ratio))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
