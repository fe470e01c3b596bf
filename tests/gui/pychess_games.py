#!/usr/bin/python3
"""Plays the engine against Fairy-Max in PyChess (Debian's pychess), through PyChess's own
engine players: its xboard driver and its UCI driver, the code its GUI plays engines with.
No window opens: the game model runs on asyncio with GLib's main context pumped.

    /usr/bin/python3 tests/gui/pychess_games.py PROGRAM [WORKDIR]

PyChess plays the first moves from its own book, sending the xboard engine each position
with setboard (the UCI engine with "position fen ... moves ..."), then the clock and the
moves. Four games at 10 seconds each, sudden death, two at a time, the flag called:
  xboard   the engine as it starts, White;
  strong   the strong search ("SEARCH strong" in the ini file), Black;
  uci      the engine in UCI mode, Black;
  ucistrong the strong search in UCI mode, White.
Debian's interpreter runs it: pychess is a package for it. A game fails on a time loss, an
illegal move (PyChess ends the game as WON_ADJUDICATION then) or a dead engine on the
engine's side, on any end PyChess does not give by the rules (mate, stalemate, repetition,
the fifty moves, material) or by Fairy-Max's flag, on an "Error" or "Illegal move" line from
the engine, or when it still runs after its bound. (PyChess's own clean-up at a flag writes a
TypeError's traceback: its fault, on this Python, and no fault of the game.)
WORKDIR (default: a new temporary directory) keeps PyChess's log with every line to and from
each engine (pychess.log). Exit status: 0 passed, 1 failed, 77 skipped (no pychess or
Fairy-Max).
"""

import asyncio
import logging
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from guisupport import FAIRYMAX, log, reportFaults, startRun  # noqa: E402


SECONDS = 10
BOUND = 4 * SECONDS + 60   # wall-clock seconds a game may take
GAMES = [
    {"name": "xboard", "protocol": "xboard", "colour": "white"},
    {"name": "strong", "protocol": "xboard", "colour": "black", "ini": "SEARCH strong\n"},
    {"name": "uci", "protocol": "uci", "colour": "black"},
    {"name": "ucistrong", "protocol": "uci", "colour": "white", "ini": "SEARCH strong\n"},
]
AT_ONCE = 2


def setUp(workdir):
    """PyChess's settings, book cache and logs go to workdir, not the account's: the
    directories it takes from the XDG variables, which must be set before it is imported."""
    for variable in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
        path = os.path.join(workdir, variable.lower())
        os.makedirs(path, exist_ok=True)
        os.environ[variable] = path


def reasonName(const, reason):
    """PyChess's name for the reason a game ended (its constants WON_..., DRAW_... and the
    rest share one range of numbers)."""
    for name, value in vars(const).items():
        if value == reason and name.isupper() and name.startswith(("WON_", "DRAW_", "ABORTED_", "ADJOURNED_",
                                                                    "WHITE_", "BLACK_", "UNKNOWN_REASON",
                                                                    "DISCONNECTED")):
            return name
    return str(reason)


async def playGame(game, program, workdir, pychess):
    """One game; the faults seen."""
    const, discoverer, GameModel, TimeModel, variants = pychess
    name = game["name"]
    enginedir = os.path.join(workdir, name)
    shutil.rmtree(enginedir, ignore_errors=True)
    os.makedirs(enginedir)
    if "ini" in game:
        with open(os.path.join(enginedir, "DRASKx.ini"), "w") as f:
            f.write(game["ini"])
    drask = {"name": "Drask", "protocol": game["protocol"], "command": program, "md5": "drask-" + name,
             "args": [], "workingDirectory": enginedir}
    peer = {"name": "Fairy-Max", "protocol": "xboard", "command": FAIRYMAX, "md5": "fairymax-" + name,
            "args": [], "workingDirectory": enginedir}
    variant = variants[const.NORMALCHESS]
    draskColour = const.WHITE if game["colour"] == "white" else const.BLACK
    players = {}
    for colour, engine in ((draskColour, drask), (1 - draskColour, peer)):
        # The last argument: no pondering, as PyChess's own engine-against-engine games.
        players[colour] = await discoverer.initPlayerEngine(engine, colour, 20, variant, SECONDS, 0, 0, True)
    model = GameModel(TimeModel(SECONDS, 0), variant)
    ended = asyncio.Event()
    model.connect("game_ended", lambda model, reason: ended.set())
    model.setPlayers([players[const.WHITE], players[const.BLACK]])
    model.start()
    faults = []
    try:
        await asyncio.wait_for(ended.wait(), BOUND)
    except asyncio.TimeoutError:
        faults.append("game %s: still running after %d s, at ply %d" % (name, BOUND, model.ply))
    status, reason = model.status, model.reason
    for player in players.values():
        try:
            player.end(status, reason)
        except Exception:   # PyChess's own clean-up, not the game: its faults are not ours
            pass
    await asyncio.sleep(1)
    won = const.WHITEWON if draskColour == const.WHITE else const.BLACKWON
    lost = const.BLACKWON if draskColour == const.WHITE else const.WHITEWON
    byRule = (const.WON_MATE, const.DRAW_STALEMATE, const.DRAW_REPETITION, const.DRAW_50MOVES,
              const.DRAW_INSUFFICIENT)
    result = const.reprResult[status]
    why = reasonName(const, reason)
    log("    game %s: Drask %s, %s after %d plies (%s)" % (name, game["colour"], result, model.ply, why))
    if not faults:
        if status not in (won, lost, const.DRAW):
            faults.append("game %s: ended with status %d (%s)" % (name, status, why))
        elif reason not in byRule and not (status == won and reason == const.WON_CALLFLAG):
            faults.append("game %s: %s by %s (not by the rules, nor Fairy-Max's flag)" % (name, result, why))
    return faults


def engineFaults(path, program):
    """The engine's lines that tell of a fault, from PyChess's log. PyChess logs each line
    to and from an engine under a task named after the program's file (capitalized) and the
    time it started."""
    faults = []
    task = "('%s'," % os.path.basename(program).capitalize()
    try:
        with open(path, errors="replace") as f:
            for line in f:
                if task not in line or "DEBUG: " not in line:
                    continue
                text = line.split("DEBUG: ", 1)[1].strip()
                if text.startswith("Error") or text.startswith("Illegal move"):
                    faults.append("the engine wrote %r (%s)" % (text, line.split(" DEBUG")[0]))
    except OSError:
        faults.append("no log %s" % path)
    return faults


def main():
    run = startRun(sys.argv, __doc__, (FAIRYMAX,), "drask-pychess-", display=False)
    if isinstance(run, int):
        return run
    program, workdir = run
    setUp(workdir)
    try:
        import gi
        gi.require_version("Gtk", "3.0")
        from gi.repository import GLib
        from pychess.Players.engineNest import discoverer
        from pychess.System import conf
        from pychess.System.Log import formatter
        from pychess.Utils import const
        from pychess.Utils.GameModel import GameModel
        from pychess.Utils.TimeModel import TimeModel
        from pychess.Variants import variants
    except (ImportError, ValueError) as error:
        log("skipped: no pychess for this interpreter (%s): %s" % (sys.executable, error))
        return 77
    logPath = os.path.join(workdir, "pychess.log")
    handler = logging.FileHandler(logPath, mode="w")
    handler.setFormatter(formatter)
    logging.getLogger().addHandler(handler)
    logging.getLogger().setLevel(logging.DEBUG)
    conf.set("autoCallFlag", True)

    loop = asyncio.SelectorEventLoop()
    asyncio.set_event_loop(loop)
    context = GLib.MainContext.default()

    def pump():
        while context.pending():
            context.iteration(False)
        loop.call_later(0.01, pump)

    pump()
    pychess = (const, discoverer, GameModel, TimeModel, variants)

    async def playAll():
        faults = []
        for first in range(0, len(GAMES), AT_ONCE):
            batch = GAMES[first:first + AT_ONCE]
            for found in await asyncio.gather(*(playGame(game, program, workdir, pychess) for game in batch)):
                faults += found
        return faults

    faults = loop.run_until_complete(playAll())
    handler.close()
    faults += engineFaults(logPath, program)
    return reportFaults(faults, workdir, "every game ended by the rules")


if __name__ == "__main__":
    sys.exit(main())
