# A game as the interface sends it: "ucinewgame", "position startpos moves ...", "go"
# at a fixed depth. Info lines come at each new best root line and each completed
# iteration, in long algebraic notation; then the best move and the expected reply.
...= "wt> "
< uci
...= "uciok\n"
< ucinewgame
< isready
> readyok
< position startpos moves e2e4
< go depth 3
~ info depth 1 score cp -37 nodes 1 nps \d+ time \d+ pv a7a5
~ info depth 1 score cp -33 nodes 6 nps \d+ time \d+ pv c7c5
~ info depth 1 score cp 0 nodes 8 nps \d+ time \d+ pv d7d5
~ info depth 1 score cp 0 nodes 21 nps \d+ time \d+ pv d7d5
~ info depth 2 score cp -35 nodes 64 nps \d+ time \d+ pv d7d5 b1c3
~ info depth 2 score cp -35 nodes 112 nps \d+ time \d+ pv d7d5 b1c3
~ info depth 3 score cp 0 nodes 289 nps \d+ time \d+ pv d7d5 b1c3 g8f6
~ info depth 3 score cp 0 nodes 377 nps \d+ time \d+ pv d7d5 b1c3 g8f6
> bestmove d7d5 ponder b1c3
# En passant, castling, a king's capture and a promotion in the moves list; a promotion
# as the answer has its piece in lower case.
< position fen 4k3/1P6/8/3pP3/8/8/8/4K2R w K d6 0 1 moves e5d6 e8d7 e1g1 d7d6 b7b8q
< go depth 1
...~ bestmove d6d5
< position fen 8/1P6/8/8/8/8/k7/4K3 w - - 0 1
< go depth 1
...~ bestmove b7b8q
< position fen 8/8/8/8/8/7k/1p6/7K b - - 0 1 moves b2b1n
< go depth 1
...~ bestmove h1g1
# The same position again from the start: moves are applied afresh each time.
< position startpos moves e2e4 e7e5 g1f3
< go depth 2
...~ bestmove .*
< position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6
< go depth 1
...~ bestmove .*
< quit
eof
