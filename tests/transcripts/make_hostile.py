#!/usr/bin/env python3
"""Writes the hostile-input transcript cases, cases/hostile_*.t, from the tables below:
over-long lines and words, NUL bytes and invalid UTF-8, every numeric argument missing,
negative, zero, huge and not a number, standard input closed after every command word (in
console, xboard and setup mode), and positions no game reaches set up through setup mode
and through "setboard". In every case the program must answer the next command (or end at
the end of its input) with status 0, within the case's time.

Boards, move lists, perft counts and "info" reports come from chessmodel.py, a model of the
engine's rules written apart from the engine, so that the cases check the engine against it.

    python3 tests/transcripts/make_hostile.py      # rewrites every cases/hostile_*.t

The generated files are committed; edit this script and run it again rather than editing them.
"""

import glob
import os
import re
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from chessmodel import Position, gameResult, shortText  # noqa: E402

CASES = os.path.join(HERE, "cases")
START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"


def lit(value):
    """A string or bytes expression for the runner (it evaluates Python literals)."""
    return repr(value)


class Case:
    def __init__(self, name, comment, tags=None, timeout=None):
        self.name = name
        text = " ".join(comment.split())
        self.lines = ["# " + line for line in textwrap.wrap(text, 90)]
        self.lines.append("# (written by tests/transcripts/make_hostile.py)")
        if tags:
            self.lines.append("@tags " + tags)
        if timeout:
            self.lines.append("@timeout %d" % timeout)

    def add(self, line):
        self.lines.append(line)
        return self

    def file(self, name, text):
        self.add("@file " + name)
        for line in text.split("\n")[:-1]:
            self.add(line)
        return self.add("@end")

    def send(self, text):
        if text != text.strip() or any(ord(c) < 32 or ord(c) > 126 for c in text):
            return self.add("<< " + lit(text + "\n"))
        return self.add("< " + text) if text else self.add("<")

    def sendExpr(self, expr):
        return self.add("<< " + expr)

    def line(self, text):
        """The rest of the current line is exactly text."""
        if isinstance(text, bytes) or text != text.rstrip() or any(ord(c) < 32 or ord(c) > 126 for c in text):
            return self.add(">> " + lit(text))
        return self.add("> " + text) if text else self.add(">")

    def lineExpr(self, expr):
        return self.add(">> " + expr)

    def regex(self, pattern):
        return self.add("~ " + pattern)

    def text(self, value):
        return self.add("= " + lit(value))

    def skipTo(self, value):
        return self.add("...= " + lit(value))

    def skipLine(self, text):
        return self.add("... " + text)

    def close(self):
        return self.add("close")

    def eof(self):
        return self.add("eof")

    def write(self):
        with open(os.path.join(CASES, self.name + ".t"), "w") as f:
            f.write("\n".join(self.lines) + "\n")


# --- pieces shared by the cases --------------------------------------------------------

def prompt(side="w"):
    return "wt> " if side == "w" else "bl> "


def startConsole(case):
    case.skipTo("wt> ")


def diagram(case, position):
    """displayBoard, whose first line ends the current one (usually the prompt's)."""
    for line in position.diagram():
        case.line(line)


def enterXboard(case, force=False):
    """xboard mode; with force, the engine plays neither side, so that the moves a case
    sends are only played, not answered."""
    startConsole(case)
    case.send("xboard")
    case.line("")
    if force:
        case.send("force")


def enterSetup(case, side="w"):
    case.send("setup")
    case.line(prompt(side) + "setup> type 'help' for more info")
    case.text(prompt(side) + "setup> ")


def setupFenMessage(word):
    return "    command not implemented: %s, type 'help' for more info" % word


# --- 1. over-long lines and words -------------------------------------------------------

def longLines():
    case = Case("hostile_long_lines_console", """
Lines of 300, 5 000 and 100 000 characters: a line is cut at 255 characters and its command
word at 79; the rest of the line, however long, is dropped and never runs as a command.""",
                timeout=60)
    startConsole(case)
    for n, letter in ((300, "x"), (5000, "y"), (100000, "z")):
        case.sendExpr('"%s" * %d + "\\n"' % (letter, n))
        case.lineExpr('"Error: unknown command: " + "%s" * 79' % letter)
        case.text("wt> ")
    case.sendExpr('"sd 5" + " " * 300 + "sd 9\\n"')
    case.line("DRASK> search depth 5")
    case.text("wt> ")
    # The number stands beyond the cut: the depth keeps its value.
    case.sendExpr('"sd" + " " * 300 + "7\\n"')
    case.line("DRASK> search depth 5")
    case.text("wt> ")
    case.sendExpr('"e2e4" + "!" * 5000 + "\\n"')
    case.lineExpr('"Error: unknown command: e2e4" + "!" * 75')
    case.text("wt> ")
    case.sendExpr('"d" + " x" * 50000 + "\\n"')
    diagram(case, Position(START))
    case.text("wt> ")
    case.send("sd")
    case.line("DRASK> search depth 5")
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()

    case = Case("hostile_long_lines_xboard", """
The same lines in xboard mode: each long line is one unknown command, cut to 79 characters
in the message; a long line that starts with a known word still runs.""", timeout=60)
    enterXboard(case, force=True)
    for n, letter in ((300, "x"), (5000, "y"), (100000, "z")):
        case.sendExpr('"%s" * %d + "\\n"' % (letter, n))
        case.lineExpr('"Error: unknown command: " + "%s" * 79' % letter)
    case.sendExpr('"ping 1" + " " * 5000 + "\\n"')
    case.line("pong 1")
    case.sendExpr('"usermove " + "e2e4" * 25000 + "\\n"')
    case.send("ping 2")
    case.line("pong 2")
    case.send("quit")
    case.eof()
    case.write()

    case = Case("hostile_long_lines_search", """
A long line arriving while an analysis search polls its input stops the search like any
other line and runs afterwards: cut to 79 characters in the message; then the interface
leaves the analysis and is answered.""", tags="native", timeout=60)
    enterXboard(case)
    case.send("analyze")
    case.add("sleep 0.5")
    # Each line that stops a search first ends the search's output line.
    case.sendExpr('"w" * 5000 + "\\n"')
    case.line("")
    case.lineExpr('"Error: unknown command: " + "w" * 79')
    case.add("sleep 0.5")
    case.sendExpr('"ping 3" + " " * 100000 + "\\n"')
    case.line("")
    case.line("pong 3")
    case.add("sleep 0.5")
    case.send("exit")
    case.line("")
    case.send("ping 4")
    case.line("pong 4")
    case.send("quit")
    case.eof()
    case.write()

    case = Case("hostile_long_lines_setup", """
Setup mode reads words: a word of 300, 5 000 or 100 000 characters gets one message with its
first 79 characters; a long rank text fills the rank's eight squares and drops the rest;
a long placement is cut to 99 characters.""", timeout=60)
    startConsole(case)
    enterSetup(case)
    for n, letter in ((300, "x"), (5000, "y"), (100000, "z")):
        case.sendExpr('"%s" * %d + "\\n"' % (letter, n))
        case.lineExpr('"    command not implemented: " + "%s" * 79 + ", type \'help\' for more info"' % letter)
        case.text("wt> setup> ")
    case.sendExpr('"rank 3 " + "N" * 5000 + "\\n"')
    case.text("wt> setup> ")
    case.sendExpr('"fen " + "p" * 100000 + " b - - 0 1\\n"')
    case.text("bl> setup> ")
    case.send("d")
    # A placement without "/" stays on rank 8: eight black pawns there, the rest dropped;
    # "fen" sets the side it names.
    full = Position("pppppppp/8/8/8/8/8/8/8 b - - 0 1")
    diagram(case, full)
    case.line("  castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 0")
    case.line("")
    case.text("bl> setup> ")
    case.send("exit")
    case.text("bl> ")
    case.send("moves")
    case.line("")
    case.line("moves from this position:")
    for line in full.movesListing():
        case.line(line)
    case.text("bl> ")
    case.send("perft 3")
    case.line("    starting perft 3...")
    case.regex(r"nodes        = %d, \d+ ms, (\d+ knods/s)?" % full.perft(3))
    case.text("bl> ")
    case.send("quit")
    case.eof()
    case.write()


# --- 2. NUL bytes and invalid UTF-8 -----------------------------------------------------

def oddBytes():
    case = Case("hostile_bytes_console", """
NUL bytes and bytes that are not UTF-8. A line that starts with NUL holds no word and is
ignored; a NUL after the word ends the line's text, so the argument is missing; other bytes
are kept as they are and echoed in the message.""")
    startConsole(case)
    case.sendExpr(r'"\x00\n"')
    case.text("wt> ")
    case.sendExpr(r'"\x00sd 5\n"')
    case.text("wt> ")
    case.sendExpr(r'"sd\x00 5\n"')
    case.line("DRASK> search depth 16")
    case.text("wt> ")
    case.sendExpr(r'b"\xff\xfe\n"')
    case.line(b"Error: unknown command: \xff\xfe")
    case.text("wt> ")
    case.sendExpr(r'b"\xc3\x28 \xa0\xa1\n"')
    case.line(b"Error: unknown command: \xc3\x28")
    case.text("wt> ")
    case.sendExpr(r'b"\xe2\x82\n"')
    case.line(b"Error: unknown command: \xe2\x82")
    case.text("wt> ")
    case.sendExpr(r'b"\xf0\x9f\x98\x80\xed\xa0\x80\n"')
    case.line(b"Error: unknown command: \xf0\x9f\x98\x80\xed\xa0\x80")
    case.text("wt> ")
    case.sendExpr(r'"e2e\x004\n"')
    case.line("Error: unknown command: e2e")
    case.text("wt> ")
    case.sendExpr(r'b"\x80\x81\x82\x83\n"')
    case.line(b"Error: unknown command: \x80\x81\x82\x83")
    case.text("wt> ")
    case.sendExpr(r'"sd 7\x00\x00\x00\n"')
    case.line("DRASK> search depth 7")
    case.text("wt> ")
    case.sendExpr(r'"\x01\x02\x03\x7f\n"')
    case.line("Error: unknown command: \x01\x02\x03\x7f")
    case.text("wt> ")
    case.send("sd")
    case.line("DRASK> search depth 7")
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()

    case = Case("hostile_bytes_xboard", """
The same bytes in xboard mode: answered with the unknown-command message or, for a
"usermove" that names no move, with the illegal-move reply; "ping" with its number behind a
NUL keeps the last number.""")
    enterXboard(case, force=True)
    case.send("ping 4")
    case.line("pong 4")
    case.sendExpr(r'"ping\x00 5\n"')
    case.line("pong 4")
    case.sendExpr(r'"\x00quit\n"')
    case.sendExpr(r'b"\xff\n"')
    case.line(b"Error: unknown command: \xff")
    case.sendExpr(r'b"usermove \xff\xfe\xfd\xfc\n"')
    case.line(b"Illegal move: \xff\xfe\xfd\xfc")
    case.sendExpr(r'b"usermove e2e4\xff\n"')
    case.sendExpr(r'b"setboard \xff\xfe/8/8/8/8/8/8/8 \xff \xff \xff 5 5\n"')
    case.sendExpr(r'b"\xc3\xa9\xc3\n"')
    case.line(b"Error: unknown command: \xc3\xa9\xc3")
    case.send("ping 6")
    case.line("pong 6")
    case.send("quit")
    case.eof()
    case.write()

    case = Case("hostile_bytes_setup", """
Setup mode: a NUL or a byte that is not UTF-8 is part of a word like any other byte; each
such word gets its message (a NUL ends the text shown). A placement of such bytes sets an
empty board.""")
    startConsole(case)
    enterSetup(case)
    case.sendExpr(r'"\x00\n"')
    case.line(setupFenMessage(""))
    case.text("wt> setup> ")
    case.sendExpr(r'b"\xff\xfe d\n"')
    case.line(b"    command not implemented: \xff\xfe, type 'help' for more info")
    case.text("wt> setup> ")
    diagram(case, Position(START))
    case.line("  castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0")
    case.line("")
    case.text("wt> setup> ")
    case.sendExpr(r'b"fen \xff\xfe\x00/\x80 \xc3 \xa9 \x00 1 1\n"')
    case.text("wt> setup> ")
    case.send("exit")
    case.text("wt> ")
    case.send("d")
    diagram(case, Position("8/8/8/8/8/8/8/8 w - - 0 1"))
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()


# --- 3. words of 200 characters ---------------------------------------------------------

def longWords():
    case = Case("hostile_long_words_console", """
Arguments of 200 characters: a file name is cut to 79 characters, a number of 200 digits
is read as the largest int and then limited as its command limits it, a move text of 200
characters is no move.""")
    startConsole(case)
    case.sendExpr('"readfen " + "f" * 200 + " 1\\n"')
    case.lineExpr('"DRASK> error opening file: " + "f" * 79')
    diagram(case, Position(START))
    case.text("wt> ")
    case.sendExpr('"sd " + "9" * 200 + "\\n"')
    case.line("DRASK> search depth 64")
    case.text("wt> ")
    case.sendExpr('"sd -" + "9" * 200 + "\\n"')
    case.line("DRASK> search depth 1")
    case.text("wt> ")
    case.sendExpr('"time " + "9" * 200 + "\\n"')
    case.line("DRASK> search time 2147483647 seconds")
    case.text("wt> ")
    case.sendExpr('"stopfrac " + "9" * 200 + "\\n"')
    case.line("DRASK> stopfrac 100")
    case.text("wt> ")
    case.sendExpr('"perft " + "9" * 200 + "\\n"')
    case.line("perft depth must be 0..63")
    case.text("wt> ")
    case.sendExpr('"e2e4" + "4" * 196 + "\\n"')
    case.lineExpr('"Error: unknown command: e2e4" + "4" * 75')
    case.text("wt> ")
    case.sendExpr('"a" * 200 + " b\\n"')
    case.lineExpr('"Error: unknown command: " + "a" * 79')
    case.text("wt> ")
    case.sendExpr('"test " + "t" * 200 + "\\n"')
    case.line("START OF TEST:")
    case.line("MAX SEARCH DEPTH = 1")
    case.line("MAX SEARCH TIME = 2147483647s")
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()

    case = Case("hostile_long_words_xboard", """
Arguments of 200 characters in xboard mode: a move text that long names no move and is
answered as illegal, cut to 79 characters, a placement is cut to 111 characters, a number is read as the largest int.""")
    enterXboard(case)
    case.sendExpr('"usermove " + "e" * 200 + "\\n"')
    case.lineExpr('"Illegal move: " + "e" * 79')
    case.sendExpr('"setboard " + "p" * 200 + " w KQkq - 0 1\\n"')
    case.sendExpr('"sd " + "9" * 200 + "\\n"')
    case.line("DRASK> search depth 64")
    case.sendExpr('"level " + "9" * 200 + " 5 " + "9" * 200 + "\\n"')
    case.sendExpr('"time " + "9" * 200 + "\\n"')
    case.sendExpr('"otim " + "9" * 200 + "\\n"')
    case.sendExpr('"st " + "9" * 200 + "\\n"')
    case.sendExpr('"x" * 200 + "\\n"')
    case.lineExpr('"Error: unknown command: " + "x" * 79')
    case.send("ping 8")
    case.line("pong 8")
    case.send("quit")
    case.eof()
    case.write()

    case = Case("hostile_long_words_setup", """
Setup-mode arguments of 200 characters: castling letters anywhere in the word count once,
a square name is its first two characters, a rank text fills its eight squares, a number is
held at its limit.""")
    startConsole(case)
    enterSetup(case)
    case.sendExpr('"castle q" + "K" * 200 + "\\n"')
    case.text("wt> setup> ")
    case.sendExpr('"epsq " + "e6" * 100 + "\\n"')
    case.text("wt> setup> ")
    case.sendExpr('"rank 5 " + "R" * 200 + "\\n"')
    case.text("wt> setup> ")
    case.sendExpr('"fifty " + "9" * 200 + "\\n"')
    case.text("wt> setup> ")
    case.send("d")
    diagram(case, Position("rnbqkbnr/pppppppp/8/RRRRRRRR/8/8/PPPPPPPP/RNBQKBNR w Kq e6 0 1"))
    case.line("  castleWhite = 1 castleBlack = 2 epSquare = 44 fiftyMove = 10000")
    case.line("")
    case.text("wt> setup> ")
    case.sendExpr('"castle " + "-" * 200 + "\\n"')
    case.text("wt> setup> ")
    case.sendExpr('"epsq " + "z" * 200 + "\\n"')
    case.text("wt> setup> ")
    case.send("d")
    case.skipLine("      a   b   c   d   e   f   g   h")
    case.line("")
    case.line("  castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 10000")
    case.line("")
    case.text("wt> setup> ")
    case.send("exit")
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()


# --- 4. numeric arguments ---------------------------------------------------------------

# The values every number is tried with: missing, negative, zero, beyond int both ways,
# huge, and not a number (alone and after digits).
VALUES = ["", "-1", "0", "2147483648", "-2147483648", "99999999999", "x", "3x", "+2", "--1", "1.5"]


def readNumber(text):
    """The number a "%d"-like reader takes from the argument, saturated, or None."""
    t = text.strip()
    sign = 1
    if t[:1] in "+-" and t:
        sign = -1 if t[0] == "-" else 1
        t = t[1:]
    digits = ""
    for c in t:
        if not c.isdigit():
            break
        digits += c
    if not digits:
        return None
    return max(-2 ** 31, min(2 ** 31 - 1, sign * int(digits)))


def consoleNumbers():
    case = Case("hostile_numbers_console", """
Every numeric console argument missing, negative, zero, beyond the int range, huge and not
a number: each command answers with its fallback or the limited value, and the board and
the next command are unaffected.""", timeout=60)
    case.file("a.fen", '[White "W"]\n[FEN "4k3/8/8/8/8/8/8/4K2R w K - 3 40"]\n[FEN "4k3/8/8/8/8/8/8/R3K3 b Q - 0 1"]\n')
    startConsole(case)

    def run(command, value):
        case.send((command + " " + value).strip() if value else command)

    depth = 16
    for v in VALUES:
        run("sd", v)
        n = readNumber(v)
        depth = min(64, max(1, depth if n is None else n))
        case.line("DRASK> search depth %d" % depth)
        case.text("wt> ")
    seconds = 2
    for v in VALUES:
        run("time", v)
        n = readNumber(v)
        seconds = max(1, seconds if n is None else n)
        case.line("DRASK> search time %d seconds" % seconds)
        case.text("wt> ")
    # stopfrac keeps a float: the fallback is the stored fraction times 100, truncated.
    import struct
    frac = 0.6
    for v in VALUES:
        run("stopfrac", v)
        n = readNumber(v)
        if n is None:
            n = int(frac * 100)
        n = min(100, max(1, n))
        frac = struct.unpack("f", struct.pack("f", n * 0.01))[0]
        case.line("DRASK> stopfrac %g" % (frac * 100))
        case.text("wt> ")
    start = Position(START)
    for v in VALUES + ["64", "64x"]:
        run("perft", v)
        n = readNumber(v)
        n = 1 if n is None else n
        if n < 0 or n > 63:
            case.line("perft depth must be 0..63")
        else:
            case.line("    starting perft %d..." % n)
            case.regex(r"nodes        = %d, \d+ ms, (\d+ knods/s)?" % start.perft(n))
        case.text("wt> ")
    # The fixture's records: placement, side, castling, fifty-move count, move number.
    records = [("4k3/8/8/8/8/8/8/4K2R", "w", "K", 3, 40), ("4k3/8/8/8/8/8/8/R3K3", "b", "Q", 0, 1)]
    shown = "w"
    for v in VALUES:
        case.send(("readfen a.fen " + v).strip())
        n = readNumber(v)
        n = 1 if n is None else n
        if 1 <= n <= len(records):
            placement, side, castling, fifty, number = records[n - 1]
            case.line("")
            case.line("DRASK> fen #%d in a.fen:" % n)
            case.line("")
            case.line(" White: W")
            case.line(" Black: ")
            case.line(" " + placement)
            case.line(" wt to move next" if side == "w" else " bl to move next")
            case.line(" Castling: " + castling)
            case.line(" EP square: -")
            case.line(" Fifty move count: %d" % fifty)
            case.line(" Move number: %d" % number)
            case.line("")
            diagram(case, Position("%s %s %s - %d" % (placement, side, castling, fifty)))
            shown = side
        else:
            if n > len(records):
                case.line("DRASK> only %d fens present in a.fen, fen #%d not found" % (len(records), n))
            diagram(case, start)
            shown = "w"
        case.text(prompt(shown))
    case.send("readfen")
    case.line("DRASK> error opening file: ")
    diagram(case, start)
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()


def xboardNumbers():
    case = Case("hostile_numbers_xboard", """
Every numeric protocol argument missing, negative, zero, beyond the int range, huge and not
a number: "sd" answers with the limited depth, "ping" with its number (or the last one),
the clock commands take any value silently, and a search afterwards still plays a move.""",
                timeout=60)
    enterXboard(case)
    depth = 16
    for v in VALUES:
        case.send(("sd " + v).strip())
        n = readNumber(v)
        depth = min(64, max(1, depth if n is None else n))
        case.line("DRASK> search depth %d" % depth)
    last = 0
    for v in VALUES:
        case.send(("ping " + v).strip())
        # Read as a long long ("%lld"): numbers beyond the int range come back as sent.
        match = re.match(r"\s*([+-]?\d+)", v)
        if match:
            last = int(match.group(1))
        case.line("pong %d" % last)
    for command in ("time", "otim", "st", "level", "level 40", "level 40 5"):
        for v in VALUES:
            case.send((command + " " + v).strip())
    case.send("level 40 5:x 0")
    case.send("level -1 -1:-1 -1")
    case.send("ping 9")
    case.line("pong 9")
    case.send("sd 1")
    case.line("DRASK> search depth 1")
    case.send("go")
    case.regex(r"move [a-h][1-8][a-h][1-8]")
    case.send("force")
    case.send("ping 10")
    case.line("pong 10")
    case.send("quit")
    case.eof()
    case.write()


def setupNumbers():
    case = Case("hostile_numbers_setup", """
Setup-mode numbers: a rank outside 1..8 (or beyond int) leaves its text to be read as a
command; a rank or a fifty-move count that is no number is skipped; the fifty-move count is
held in 0..10000; the two numbers of "fen" may be anything.""")
    startConsole(case)
    enterSetup(case)
    for v in ["-1", "0", "9", "2147483648", "-2147483648", "99999999999"]:
        case.send("rank %s 8" % v)
        case.text("wt> setup> ")
        case.line(setupFenMessage("8"))
        case.text("wt> setup> ")
    case.send("rank x")
    case.text("wt> setup> ")
    case.send("rank 3x 8")
    case.text("wt> setup> ")
    for v, shown in [("-1", 0), ("0", 0), ("2147483648", 10000), ("-2147483648", 0), ("99999999999", 10000),
                     ("x", 10000), ("3x", 3)]:
        case.send("fifty " + v)
        case.text("wt> setup> ")
        case.send("d")
        case.skipLine("      a   b   c   d   e   f   g   h")
        case.line("")
        case.line("  castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = %d" % shown)
        case.line("")
        case.text("wt> setup> ")
    case.send("fen 4k3/8/8/8/8/8/8/4K3 w - - 99999999999 -5")
    case.text("wt> setup> ")
    case.send("d")
    case.skipLine("      a   b   c   d   e   f   g   h")
    case.line("")
    case.line("  castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 10000")
    case.line("")
    case.text("wt> setup> ")
    case.send("fen 4k3/8/8/8/8/8/8/4K3 w - - -2147483648 x")
    case.text("wt> setup> ")
    case.send("d")
    case.skipLine("      a   b   c   d   e   f   g   h")
    case.line("")
    case.line("  castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 0")
    case.line("")
    case.text("wt> setup> ")
    case.send("exit")
    case.text("wt> ")
    case.send("perft 2")
    case.line("    starting perft 2...")
    case.regex(r"nodes        = %d, \d+ ms, (\d+ knods/s)?" % Position("4k3/8/8/8/8/8/8/4K3 w - - 0 1").perft(2))
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()


def iniNumbers():
    case = Case("hostile_numbers_ini", """
An initialization file whose numbers are beyond the int range, negative or no numbers: the
depth is limited to 1..64, a time below a second is one second, the stop fraction is stored
unlimited (far below 0 it ends every search after its first iteration).""", timeout=60)
    case.file("DRASKx.ini", "depth -2147483648\ntime 99999999999\nSTOP_FRAC -99999999999\n"
              "NULLMOVE_LIMIT 2147483648\ndepth x\ntime -1\ntime\nNULLMOVE_REDUCTION\n")
    case.skipLine("Initialization file: DRASKx.ini")
    case.line("'help' displays a list of commands")
    case.text("wt> ")
    case.send("sd")
    case.line("DRASK> search depth 1")
    case.text("wt> ")
    case.send("time")
    case.line("DRASK> search time 1 seconds")
    case.text("wt> ")
    case.send("sd 4")
    case.line("DRASK> search depth 4")
    case.text("wt> ")
    case.send("go")
    case.line("depth  score   nodes     time  knps PV")
    case.skipTo("    ok\n")
    case.skipTo("bl> ")
    case.send("undo")
    case.skipTo("wt> ")
    case.send("stopfrac")
    case.line("DRASK> stopfrac 1")
    case.text("wt> ")
    case.send("quit")
    case.eof()
    case.write()

    for name, reduction in (("min", "-2147483648"), ("negative", "-1000")):
        case = Case("hostile_numbers_ini_reduction_%s" % name, """
A null-move reduction of %s deepens every null-move search instead; null moves one
below the other must not carry the depth past the int range (a reduction near the int limit
once overflowed it). The search ends by its one-second clock with a move.""" % reduction, timeout=60)
        case.file("DRASKx.ini", "NULLMOVE_REDUCTION %s\nNULLMOVE_LIMIT -2147483648\nSTOP_FRAC 100\n"
                  "time 1\ndepth 64\n" % reduction)
        case.skipLine("Initialization file: DRASKx.ini")
        case.line("'help' displays a list of commands")
        case.text("wt> ")
        case.send("go")
        case.line("depth  score   nodes     time  knps PV")
        case.skipTo("bl> ")
        case.send("quit")
        case.eof()
        case.write()


# --- 5. standard input closed after every command word ----------------------------------

CONSOLE_WORDS = ["help", "h", "?", "black", "white", "cc", "d", "eval", "exit", "quit", "game", "go", "info",
                 "ini", "moves", "new", "perft", "r", "readfen", "sd", "setup", "stopfrac", "test", "time",
                 "undo", "xboard", "e2e4", "memory"]
XBOARD_WORDS = ["accepted", "bk", "computer", "cores", "egtpath", "hint", "ics", "memory", "name", "option",
                "random", "rating", "rejected", "variant", "analyze", "exit", "force", "result", "go", "easy",
                "hard", "nopost", "post", "level", "new", "otim", "time", "ping", "protover", "quit", "remove",
                "undo", "sd", "setboard", "st", "usermove", ".", "?", "d"]
SETUP_WORDS = ["help", "h", "?", "black", "castle", "castling", "clear", "d", "epsq", "exit", "fen", "fifty",
               "new", "rank", "r", "white", "dd"]
# Words whose run after the end of input is a search that only the end of input seen by the
# polling ends (under wine the polling sees nothing of a pipe).
NATIVE_ONLY = {("xboard", "analyze")}
# Partial arguments: the input ends inside them.
ARGUMENT_TAILS = {("console", "readfen"): "readfen a.f", ("console", "perft"): "perft 2",
                  ("console", "test"): "test a.f", ("console", "sd"): "sd 1",
                  ("xboard", "setboard"): "setboard 4k3/8/8/8/8/8/8/4K3 w",
                  ("xboard", "usermove"): "usermove e2e", ("xboard", "level"): "level 40 5:",
                  ("setup", "rank"): "rank 3", ("setup", "fen"): "fen 4k3/8/8 w KQkq",
                  ("setup", "castle"): "castle K", ("setup", "epsq"): "epsq e", ("setup", "fifty"): "fifty 1"}


def fileWord(word):
    names = {"?": "question", ".": "dot"}
    return names.get(word, word)


def endOfInput():
    for mode, words in (("console", CONSOLE_WORDS), ("xboard", XBOARD_WORDS), ("setup", SETUP_WORDS)):
        for word in words:
            variants = [(word, "")]
            tail = ARGUMENT_TAILS.get((mode, word))
            if tail:
                variants.append((tail, "_argument"))
            for text, suffix in variants:
                where = {"console": "at the console prompt", "xboard": "in xboard mode",
                         "setup": "in setup mode"}[mode]
                tags = "native" if (mode, word) in NATIVE_ONLY else None
                case = Case("hostile_eof_%s_%s%s" % (mode, fileWord(word), suffix), """
Standard input ends %s right after the text %r, with no line end: the
program ends with status 0 and never waits or loops.""" % (where, text), tags=tags, timeout=60)
                case.file("a.fen", '[FEN "4k3/8/8/8/8/8/8/4K2R w K - 3 40"]\n')
                # Searches at depth 1: "cc" plays its whole game before the program ends.
                case.file("DRASKx.ini", "depth 1\ntime 1\n")
                if mode == "console":
                    startConsole(case)
                elif mode == "xboard":
                    enterXboard(case)
                else:
                    startConsole(case)
                    enterSetup(case)
                case.sendExpr(lit(text))
                case.close()
                case.write()


# --- 6. positions no game reaches -------------------------------------------------------

POSITIONS = [
    ("no_kings", "rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w KQkq - 0 1",
     "no king on either side, castling rights without kings"),
    ("empty", "8/8/8/8/8/8/8/8 w - - 0 1", "an empty board: no move at all"),
    ("nine_queens", "7k/8/qqqqqqqq/q7/7Q/QQQQQQQQ/8/K7 w - - 0 1", "nine queens a side"),
    ("back_rank_pawns", "pppPkPpp/8/8/8/8/8/8/PPpPKpPP w - - 0 1",
     "pawns of both colours on the first and the last rank"),
    ("back_rank_pawns_black", "pppPkPpp/8/8/8/8/8/8/PPpPKpPP b - - 0 1",
     "pawns on the first and last ranks, Black to move"),
    ("rights_no_rooks", "4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "castling rights but no rooks"),
    ("rights_wrong_pieces", "4k2n/8/8/8/8/8/8/R3K2N b KQkq - 0 1",
     "castling rights with a knight where a rook should stand"),
    ("ep_without_pawn", "4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "an en passant square with no pawn to take"),
    # Once the search returned no move here: the evaluation passed the root's score window.
    ("material_ahead", "QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/pppppppp/8/8/8/k6K w - - 0 1",
     "material far beyond a game's, the side to move ahead"),
    ("material_behind", "QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/pppppppp/8/8/8/k6K b - - 0 1",
     "material far beyond a game's, the side to move behind"),
]


def setupCommands(position, side):
    """Setup-mode words that build the position rank by rank."""
    commands = ["clear"]
    for rank in range(8, 0, -1):
        text, empty = "", 0
        for f in range(8):
            code = position.board[8 * (rank - 1) + f]
            if not code:
                empty += 1
                continue
            if empty:
                text += str(empty)
                empty = 0
            letter = {1: "P", 2: "K", 3: "N", 5: "B", 6: "R", 7: "Q"}[code & 7]
            text += letter.lower() if code & 8 else letter
        if empty:
            text += str(empty)
        if text != "8":
            commands.append("rank %d %s" % (rank, text))
    rights = ("K" if position.rights[0] & 1 else "") + ("Q" if position.rights[0] & 2 else "") + \
             ("k" if position.rights[1] & 1 else "") + ("q" if position.rights[1] & 2 else "")
    commands.append("castle " + (rights or "-"))
    if position.ep:
        commands.append("epsq " + "abcdefgh"[position.ep % 8] + str(position.ep // 8 + 1))
    commands.append("black" if side == "b" else "white")
    return commands


def info(case, position):
    for kind, text in position.infoReport():
        if kind == "line":
            case.line(text)
        else:
            case.regex(text)


def hostilePositions():
    for name, fen, what in POSITIONS:
        position = Position(fen)
        side = fen.split()[1]
        other = "b" if side == "w" else "w"
        legal = position.legalMoves()
        result = gameResult(position)
        nodes3 = position.perft(3)

        case = Case("hostile_position_%s_setup" % name, """
A position with %s, set up rank by rank in setup mode: the board, the
"info" report, the legal moves and perft 3 agree with an independent model of the rules; a
depth-3 search answers; after "undo" the board and perft 3 are those of the start again.""" % what,
                    timeout=90)
        startConsole(case)
        enterSetup(case)
        shownSide = "w"
        for command in setupCommands(position, side):
            case.send(command)
            if command == "black":
                shownSide = "b"
            case.text(prompt(shownSide) + "setup> ")
        case.send("exit")
        case.text(prompt(side))
        case.send("d")
        diagram(case, position)
        case.text(prompt(side))
        case.send("info")
        info(case, position)
        case.text(prompt(side))
        case.send("moves")
        case.line("")
        case.line("moves from this position:")
        for line in position.movesListing():
            case.line(line)
        case.text(prompt(side))
        case.send("perft 3")
        case.line("    starting perft 3...")
        case.regex(r"nodes        = %d, \d+ ms, (\d+ knods/s)?" % nodes3)
        case.text(prompt(side))
        case.send("sd 3")
        case.line("DRASK> search depth 3")
        case.text(prompt(side))
        case.send("go")
        if result:
            # Over before it starts: the result, the board, no move played.
            case.line(result)
            diagram(case, position)
            case.text(prompt(side))
            case.send("undo")
            case.line("already at start of game")
        else:
            # The search's output, the board after its move and the other side's prompt.
            case.skipTo(prompt(other))
            case.send("undo")
            diagram(case, position)
        case.text(prompt(side))
        case.send("perft 3")
        case.line("    starting perft 3...")
        case.regex(r"nodes        = %d, \d+ ms, (\d+ knods/s)?" % nodes3)
        case.text(prompt(side))
        case.send("quit")
        case.eof()
        case.write()

        case = Case("hostile_position_%s_setboard" % name, """
A position with %s, sent with "setboard": the engine searches it to
depth 3 and answers with a legal move (or the result when the game is over), takes the
move back and still answers; "moves" and "perft" are console words and unknown here.""" % what,
                    timeout=90)
        enterXboard(case)
        case.send("setboard " + fen)
        case.send("sd 3")
        case.line("DRASK> search depth 3")
        case.send("moves")
        case.line("Error: unknown command: moves")
        case.send("perft 3")
        case.line("Error: unknown command: perft")
        # Clocks of 1000 s give the search time for its three plies.
        case.send("time 100000")
        case.send("otim 100000")
        case.send("go")
        if result:
            case.line(result)
        else:
            if len(legal) == 1:
                case.line("forced move: " + shortText(legal[0][0]))
            # A search that its clock ends first ends its output line before the move.
            case.add("...~ move (%s)" % "|".join(promotionUpper(m.coordinates()) for m, _ in legal))
        case.send("force")
        case.send("undo")
        case.send("ping 1")
        case.line("pong 1")
        if legal:
            case.send("usermove " + legal[0][0].coordinates())
        case.send("ping 2")
        case.line("pong 2")
        case.send("quit")
        case.eof()
        case.write()


def promotionUpper(coordinates):
    return coordinates[:4] + coordinates[4:].upper()


def main():
    for old in glob.glob(os.path.join(CASES, "hostile_*.t")):
        os.remove(old)
    longLines()
    oddBytes()
    longWords()
    consoleNumbers()
    xboardNumbers()
    setupNumbers()
    iniNumbers()
    endOfInput()
    hostilePositions()
    print("wrote %d cases" % len(glob.glob(os.path.join(CASES, "hostile_*.t"))))


if __name__ == "__main__":
    main()
