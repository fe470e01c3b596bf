#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/ (run from anywhere;
the files are committed, so this runs only when the seeds change). Each seed is one
input as its target reads it: see the comment at the top of each fuzz_<target>.cpp."""

import hashlib
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))

KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"
HOSTILE_FENS = [
    "8/8/8/8/8/8/8/8 w KQkq - 0 1",                       # no kings
    "QQQQQQQQ/Q7/8/8/8/8/q7/qqqqqqqq w - - 0 1",          # nine queens a side
    "PPPPkPPP/8/8/8/8/8/8/ppppKppp w KQkq - 0 1",         # pawns on the back ranks
    "4k3/8/8/8/8/8/8/4K3 w KQkq e6 0 1",                  # rights without rooks
    "8/8/8/r2Pp2K/8/8/4k3/8 w - e6 0 1",                  # en passant exposing the king
    "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR/8/8 w KQkq z9 -5 1",
]

# Console: a position selector byte, then the line (and what setup mode reads after it).
CONSOLE = [
    (0, "d"), (0, "moves"), (1, "perft 2"), (2, "g2g1q"), (2, "b7b8n"), (3, "e5f6"),
    (0, "undo"), (0, "game"), (0, "setup\nclear\nrank 1 K7\nrank 8 7k\nd\nexit\n"),
    (0, "readfen a.fen 2"), (0, "readfen a.fen 9"), (0, "test a.fen"), (0, "sd 3"),
    (0, "time 5"), (0, "stopfrac 50"), (4, "go"), (5, "cc"), (0, "info"), (0, "eval"),
    (0, "ini"), (0, "black"), (0, "white"), (0, "r"), (0, "help"), (0, "xboard"),
    (6, "moves"), (7, "perft 1"), (1, "e1g1"), (1, "e1c1"), (0, "perft -1"),
    (0, "sd -2147483648"), (0, "time 99999999999"), (0, "x" * 300), (0, "e2e4 " * 80),
]

# The command loop over several lines (selector byte with bit 7 set).
CONSOLE_LOOP = [
    (0x80, "moves\nundo\ngame\nblack\nundo\nwhite\nd\n"),
    (0x81, "setup\nfen n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1\nexit\nmoves\ng2g1q\nundo\ngo\n"),
    (0x83, "e5f6\ngame\nsd 3\ngo\nr\nd\ninfo\neval\n"),
    (0x80, "readfen a.fen 3\nmoves\nperft 2\ntest a.fen\nnew\ncc\n"),
]

XBOARD = [
    (5, "protover 2\nnew\nlevel 40 5 0\npost\ntime 3000\notim 3000\nusermove e2e4\n"),
    (0x85, "ping 7\nsetboard " + KIWIPETE + "\nanalyze\n.\n?\nbk\nhint\nexit\n"),
    (0, "sd 2\ngo\nforce\nundo\nremove\n"),
    (31, "new\nhard\nsd 3\nusermove e2e4\neasy\nnopost\notim 100\ntime 100\nquit\n"),
    (1, "setboard " + HOSTILE_FENS[1] + "\nsd 2\ngo\n"),
    (3, "level 0 2:30 12\nst 10\nresult 1-0\nname x\nrandom\nusermove e2e5\n"),
    (0x80, "usermo"),
    (5, "protover 2\nmemory 2\noption Search=strong\nnew\nlevel 40 5 0\ntime 3000\notim 3000\nusermove e2e4\n"),
]

SETUP = [
    "clear\nrank 1 4K3\nrank 8 4k3\nblack\nd\nexit\n",
    "fen n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1\ncastle KQkq\nepsq e3\nfifty 20\nd\nexit\n",
    "help\nnew\nr\nwhite\ncastling Kq\nfenstring " + AFTER_E4 + "\nrank 3 8\nexit\n",
    "rank 9 8\nfifty x\nepsq z9\nrank 1 PPPPPPPPPPPP\nd\n",
    "clear\ncastle KQkq\nrank 5 QQQQQQQQ\nrank 4 qqqqqqqq\nexit\n",
]

INI = [
    "depth 8\ntime 5\nNULLMOVE_REDUCTION 3\nNULLMOVE_LIMIT 300\nSTOP_FRAC 50\n",
    "depth 0\ntime -5\nSTOP_FRAC 150\ndepthfirst 3\ntimeout 5\n depth 8\ndepth=8\n",
    "depth 99999999999\nNULLMOVE_LIMIT -2147483648\n" + "x" * 300 + "\ndepth 3",
    "SEARCH strong\nHASH 2\ndepth 4\nSEARCH fast\nHASH -7\nHASH 99999999999\n",
]


def fenRecord(fen):
    return '[FEN "%s"]\n' % fen


POSFILE = [
    (0, '[Event "x"]\n[White "Kasparov"]\n[Black "Deep Blue"]\n' + fenRecord(AFTER_E4)),
    (1, fenRecord(KIWIPETE) + '[White "A"]\n' + fenRecord(HOSTILE_FENS[2])),
    (2, "".join(fenRecord(f) for f in HOSTILE_FENS)),
    (255, fenRecord(KIWIPETE)),
    (0, '[FEN "' + "p" * 300 + ' w KQkqKQkq e3e3 0 1"]\n[White "' + "n" * 200 + '"]\n'),
]


def fenFields(fen):
    placement, side, castling, ep, fifty = fen.split()[:5]
    return "\0".join([placement, side, castling, ep]).encode() + b"\0" + int(fifty).to_bytes(4, "little", signed=True)


def write(target, seeds):
    directory = os.path.join(HERE, "corpus", target)
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    for seed in seeds:
        data = seed.encode("latin-1") if isinstance(seed, str) else seed
        name = hashlib.sha1(data).hexdigest()[:16]
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)


def main():
    write("console", [bytes([sel]) + (line + "\n").encode() for sel, line in CONSOLE] +
          [bytes([sel]) + text.encode() for sel, text in CONSOLE_LOOP])
    write("xboard", [bytes([first]) + text.encode() for first, text in XBOARD])
    write("setup", SETUP)
    write("ini", INI)
    write("posfile", [bytes([first]) + text.encode() for first, text in POSFILE])
    fen = [b"\x00" + fenFields(f) for f in [AFTER_E4, KIWIPETE] + HOSTILE_FENS[:-1]]
    fen += [b"\x01" + f.encode() for f in [AFTER_E4, KIWIPETE] + HOSTILE_FENS]
    fen.append(b"\x01" + b"P" * 200 + b" b KQkq e3")
    write("fen", fen)


if __name__ == "__main__":
    main()
