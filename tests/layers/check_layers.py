#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers, from the top: frontend, search, movegen and eval (side by side, neither
including the other), board, util. Data flows down: the front ends call the search,
which calls move generation and evaluation, which read the board, which uses util.
The one allowed upward edge: board/notation.cpp uses the move generator, because the
text of a move needs to know which moves are legal.

    python3 tests/layers/check_layers.py [ROOT]
"""
import os
import re
import sys

RANK = {"util": 0, "board": 1, "movegen": 2, "eval": 2, "search": 3, "frontend": 4}
ALLOWED = {("board/notation.cpp", "movegen")}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in RANK else None


def edges(root):
    for layer in RANK:
        for directory, _, files in os.walk(os.path.join(root, layer)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                source = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m:
                            yield source, number, m.group(1)


def violations(root):
    found = []
    for source, number, header in edges(root):
        here, there = layer_of(source), layer_of(header)
        if there is None or here == there:
            continue
        upward = RANK[there] > RANK[here]
        sideways = RANK[there] == RANK[here]
        if (upward or sideways) and (source, there) not in ALLOWED:
            found.append("%s:%d includes %s (%s above or beside %s)" % (source, number, header, there, here))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print("%d include edges against the layer order" % len(found))
        return 1
    print("layers: every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
