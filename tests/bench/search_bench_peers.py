#!/usr/bin/env python3
"""bench/search_bench.py --peers with peers that do not answer: stand-ins on PATH for the
peer engines, one that never writes, one that answers at its start but never moves, a UCI
one that never writes, and one that plays. The run must end, report each silent one as
"no answer", and still give the row of the one that played.

    tests/bench/search_bench_peers.py build/linux64/drask64
"""
import os
import subprocess
import sys
import tempfile

# The stand-in, by the peer's name as its first argument. Each reads its input to the end.
STAND_IN = r'''
import sys
mode = sys.argv[1]
for line in sys.stdin:
    word = line.split()[0] if line.split() else ""
    if mode == "gnuchess" or mode == "stockfish":
        continue                      # never answers
    if word == "ping":
        print("pong " + line.split()[1], flush=True)
    elif word == "go" and mode == "fairymax":
        print("  1     10      5      1234 e2e4", flush=True)
        print("move e2e4", flush=True)
    elif word == "quit":
        break
'''


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench", "search_bench.py")
    with tempfile.TemporaryDirectory(prefix="drask-peers-") as bin_dir:
        source = os.path.join(bin_dir, "stand_in.py")
        with open(source, "w") as f:
            f.write(STAND_IN)
        for name in ("fairymax", "phalanx", "gnuchess", "stockfish"):
            path = os.path.join(bin_dir, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\nexec %s %s %s \"$@\"\n" % (sys.executable, source, name))
            os.chmod(path, 0o755)
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
        run = subprocess.run([sys.executable, script, "--peers", "--positions", "1", "--peer-timeout", "2", program],
                             env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=240)
    text = run.stdout.decode(errors="replace")
    rows = {line.split()[0]: line for line in text.splitlines() if line.split()}
    problems = []
    if run.returncode != 0:
        problems.append("exit status %d" % run.returncode)
    for name in ("phalanx", "gnuchess", "stockfish"):
        if "no answer" not in rows.get(name, ""):
            problems.append("%s is not reported as 'no answer'" % name)
    if not rows.get("fairymax", "").split()[1:2] or not rows["fairymax"].split()[1].isdigit():
        problems.append("the peer that played has no row of speeds")
    if problems:
        print(text)
        print("FAIL: " + "; ".join(problems))
        return 1
    print(text)
    print("ok: the silent peers are reported as giving no answer and the run went on")
    return 0


if __name__ == "__main__":
    sys.exit(main())
