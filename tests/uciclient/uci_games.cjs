#!/usr/bin/env node
// Games of the engine against itself in UCI mode, driven by npm's node-uci (the engine's
// process and the UCI text) with chess.js as the rules, on clocks this script keeps: the
// time from each "go" to its "bestmove" is taken off the mover's clock. Fails on a move
// that is not legal, "bestmove 0000" where a move exists, a clock that runs out, a search
// that outlives its bound, an "info string" (written only about refused input), or an
// engine that ends early.
//
//   node tests/uciclient/uci_games.cjs PROGRAM NODE_MODULES_DIR
//
// Exit status: 0 passed, 1 failed, 77 skipped (node-uci or chess.js not installed).
"use strict";
const path = require("path");

const [program, modules] = process.argv.slice(2);
if (!program || !modules) {
  console.log("usage: uci_games.cjs PROGRAM NODE_MODULES_DIR");
  process.exit(2);
}
let Engine, Chess;
try {
  ({ Engine } = require(path.join(modules, "node-uci")));
  ({ Chess } = require(path.join(modules, "chess.js")));
} catch (error) {
  console.log("skipped: node-uci or chess.js not installed in " + modules);
  process.exit(77);
}

// Each game: a clock, how many moves a side plays at most, the start position.
const GAMES = [
  { name: "1 s + 10 ms a move, 100 moves", clock: { time: 1000, inc: 10 }, moves: 100 },
  { name: "40 moves in 10 s", clock: { time: 10000, inc: 0, perControl: 40 }, moves: 40,
    fen: "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3" },
  { name: "50 ms a move", moveTime: 50, moves: 60,
    fen: "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5" },
];
// A search may outlive its share of the clock by this much before it counts as a stall.
const STALL_MS = 5000;

function withTimeout(promise, ms, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(what + ": no answer in " + ms + " ms")), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

async function playGame(game, engines) {
  const chess = game.fen ? new Chess(game.fen) : new Chess();
  const moves = [];
  const clocks = game.clock ? [game.clock.time, game.clock.time] : null;
  let least = clocks ? game.clock.time : null;
  const faults = [];
  for (const engine of engines) {
    await withTimeout(engine.ucinewgame(), STALL_MS, "ucinewgame");
  }
  for (let ply = 0; ply < 2 * game.moves && !chess.isGameOver(); ply++) {
    const side = ply % 2;   // 0: the side that moved first
    const engine = engines[side];
    await withTimeout(engine.position(game.fen || "startpos", moves), STALL_MS, "position");
    const white = chess.turn() === "w";
    const mover = side, other = 1 - side;
    const command = {};
    if (clocks) {
      // Whole milliseconds, as UCI has them.
      command[white ? "wtime" : "btime"] = Math.floor(clocks[mover]);
      command[white ? "btime" : "wtime"] = Math.floor(clocks[other]);
      command.winc = command.binc = game.clock.inc;
      if (game.clock.perControl) command.movestogo = game.clock.perControl - Math.floor(ply / 2) % game.clock.perControl;
    } else {
      command.movetime = game.moveTime;
    }
    const started = process.hrtime.bigint();
    const bound = (clocks ? clocks[mover] : game.moveTime) + STALL_MS;
    const result = await withTimeout(engine.go(command), bound, "go at ply " + ply);
    const spent = Number(process.hrtime.bigint() - started) / 1e6;
    for (const info of result.info) {
      // The engine writes "info string" only about input it refused or ignored.
      if (info.string) faults.push(game.name + ": the engine wrote info string " + info.string);
    }
    const text = result.bestmove;
    if (!text || text === "0000" || text === "(none)") {
      faults.push(game.name + ": no move at ply " + ply + " (" + text + ") in " + chess.fen());
      break;
    }
    let played = null;
    try {
      played = chess.move({ from: text.slice(0, 2), to: text.slice(2, 4), promotion: text.length > 4 ? text[4] : undefined });
    } catch (error) {
      played = null;
    }
    if (!played) {
      faults.push(game.name + ": illegal move " + text + " at ply " + ply + " in " + chess.fen());
      break;
    }
    moves.push(text);
    if (clocks) {
      clocks[mover] -= spent;
      if (clocks[mover] <= 0) {
        faults.push(game.name + ": the " + (white ? "White" : "Black") + " engine lost on time at ply " + ply +
                    " (" + spent.toFixed(1) + " ms for its move)");
        break;
      }
      least = Math.min(least, clocks[mover]);
      clocks[mover] += game.clock.inc;
      if (game.clock.perControl && (Math.floor(ply / 2) + 1) % game.clock.perControl === 0 && side === 1) {
        clocks[0] += game.clock.time;
        clocks[1] += game.clock.time;
      }
    } else if (spent > game.moveTime) {
      // A fixed time per move is kept as interfaces judge it: by the time to the answer.
      faults.push(game.name + ": " + spent.toFixed(1) + " ms for a move of " + game.moveTime + " ms at ply " + ply);
    }
  }
  const ending = chess.isCheckmate() ? "mate" : chess.isDraw() ? "draw" : chess.isGameOver() ? "over" : "move limit";
  console.log("  " + game.name + ": " + moves.length + " plies, " + ending +
              (least !== null ? ", least on a clock " + least.toFixed(0) + " ms" : ""));
  return faults;
}

async function main() {
  const engines = [new Engine(program), new Engine(program)];
  const faults = [];
  try {
    for (const engine of engines) {
      await withTimeout(engine.init(), STALL_MS, "uci");
      if (!engine.id.name || !engine.id.name.startsWith("Drask")) faults.push("id name: " + engine.id.name);
      await withTimeout(engine.isready(), STALL_MS, "isready");
    }
    console.log("engine: " + engines[0].id.name + ", options: " + [...engines[0].options.keys()].join(", "));
    for (const game of GAMES) faults.push(...(await playGame(game, engines)));
    for (const engine of engines) await withTimeout(engine.quit(), STALL_MS, "quit");
  } catch (error) {
    faults.push(String(error && error.message ? error.message : error));
  }
  for (const engine of engines) {
    if (engine.proc) engine.proc.kill("SIGKILL");
  }
  if (faults.length) {
    for (const fault of faults) console.log("FAIL: " + fault);
    process.exit(1);
  }
  console.log("all games passed");
  process.exit(0);
}

main();
