#!/usr/bin/env python3
"""Reads xboard's debug log (-debugMode true -nameOfDebugFile F): the lines xboard sent to
and received from each engine, with xboard's own millisecond stamps, and the think time of
every move an engine made.

    python3 tests/gui/xboardlog.py LOG ROLE [FROM TO]

prints one line for the engine of ROLE (first or second): its number of moves, the median
and the longest think time over all of them, and the median over its moves FROM to TO of
each game (default 6 to 40, the middlegame of a game from a set opening), all in
milliseconds:

    moves 58 median 812 max 1004 middle 40 median 905

A think time runs from the last line xboard sent to the engine before a move (the
opponent's move, or "go") to the engine's "move" line, as xboard's own clock runs.
"""

import re
import statistics
import sys

# Each write of xboard to an engine, and each line it read from one, begins with the time
# stamp and the engine: "662 >first : usermove ". xboard writes a move as two pieces
# ("usermove " then "g8f6\n") and an empty command string without a newline, so one line of
# the log can hold several writes; a write that does not end its line is continued by the
# next write to the same engine.
MARK = re.compile(r"(\d+) ([<>])(first |second): ")


def readLines(path):
    """The protocol lines in order: (milliseconds, direction "<" or ">", role, text). A line
    sent in pieces carries the time of its last piece, when xboard finished writing it."""
    lines = []
    pending = {}
    with open(path, errors="replace") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            marks = list(MARK.finditer(raw))
            for index, mark in enumerate(marks):
                end = marks[index + 1].start() if index + 1 < len(marks) else len(raw)
                stamp, direction, role = int(mark.group(1)), mark.group(2), mark.group(3).strip()
                text = raw[mark.end():end]
                key = (direction, role)
                text = pending.pop(key, "") + text
                if index + 1 < len(marks):
                    pending[key] = text   # continued by a later write to the same engine
                else:
                    lines.append((stamp, direction, role, text.strip()))
    return lines


# xboard's own lines in the log, beside the protocol's, at the end of a game or a reset.
GAME_END = re.compile(r"^GameEnds\(\d+, (.*), \d+\)$")


def isThinking(text):
    """A thinking line: its first word is the depth."""
    words = text.split()
    return bool(words) and words[0].isdigit()


def gameEnds(path):
    """The reasons xboard gave for ending games, in order, as its log has them; "(null)", a
    reset (a new game), is left out; the reason is empty where a loaded game's own result
    was read."""
    reasons = []
    try:
        with open(path, errors="replace") as f:
            for line in f:
                ending = GAME_END.match(line.rstrip("\n"))
                if ending and ending.group(1) != "(null)":
                    reasons.append(ending.group(1))
    except OSError:
        pass
    return reasons


def thinkTimes(lines, role):
    """The engine's moves as (game, move number in that game, think time in ms). A game
    begins with xboard's "new"."""
    moves = []
    game = 0
    number = 0
    lastSent = None
    for stamp, direction, who, text in lines:
        if who != role:
            continue
        if direction == ">":
            if text == "new":
                game += 1
                number = 0
            lastSent = stamp
        elif text.startswith("move ") and lastSent is not None:
            number += 1
            moves.append((game, number, stamp - lastSent))
    return moves


def ponderLines(lines, role):
    """The thinking lines the engine sent after its own move, before xboard sent it anything
    more: its search on the opponent's time."""
    count = 0
    after = False
    for _, direction, who, text in lines:
        if who != role:
            continue
        if direction == ">":
            after = False
        elif text.startswith("move "):
            after = True
        elif after and isThinking(text):
            count += 1
    return count


def summary(moves, first=6, last=40):
    """(moves, median, max, middlegame moves, middlegame median); None where there is none."""
    times = [ms for _, _, ms in moves]
    middle = [ms for _, number, ms in moves if first <= number <= last]
    return (len(times), statistics.median(times) if times else None, max(times) if times else None,
            len(middle), statistics.median(middle) if middle else None)


def figure(value):
    return "-" if value is None else "%d" % value


def main():
    if len(sys.argv) not in (3, 5) or sys.argv[2] not in ("first", "second"):
        print(__doc__)
        return 2
    first, last = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (6, 40)
    count, median, longest, middleCount, middleMedian = summary(
        thinkTimes(readLines(sys.argv[1]), sys.argv[2]), first, last)
    print("moves %d median %s max %s middle %d median %s" % (
        count, figure(median), figure(longest), middleCount, figure(middleMedian)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
