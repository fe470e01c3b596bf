# A position with one legal move (the king's step to b8, then the rook mates on h8). On the
# clock alone it is answered at once, with the line of a one-ply search; under any other
# limit it is searched like any position: its score, and the expected reply to ponder on.
...= "wt> "
< uci
...= "uciok\n"
< position fen k7/8/1K6/8/8/8/8/7R b - - 0 1
< go wtime 1000 btime 1000
~ info depth 1 score cp -528 nodes 1 nps \d+ time \d+ pv a8b8
~ info depth 1 score cp -528 nodes 1 nps \d+ time \d+ pv a8b8
> bestmove a8b8
< go depth 8
...~ info depth 2 score mate -1 nodes 21 nps \d+ time \d+ pv a8b8 h1h8
~ info depth 2 score mate -1 nodes 21 nps \d+ time \d+ pv a8b8 h1h8
> bestmove a8b8 ponder h1h8
< go movetime 500
...~ info depth 2 score mate -1 .* pv a8b8 h1h8
~ info depth 2 score mate -1 .* pv a8b8 h1h8
> bestmove a8b8 ponder h1h8
# An infinite search shows its lines and, having found the mate, waits for "stop".
< go infinite
~ info depth 1 score cp -528 nodes 1 nps \d+ time \d+ pv a8b8
~ info depth 1 score cp -528 nodes 1 nps \d+ time \d+ pv a8b8
~ info depth 2 score mate -1 nodes 21 nps \d+ time \d+ pv a8b8 h1h8
~ info depth 2 score mate -1 nodes 21 nps \d+ time \d+ pv a8b8 h1h8
< isready
> readyok
< stop
> bestmove a8b8 ponder h1h8
# A check with one answer, on a clock with an increment.
< position fen rnbqkbnr/ppppp1pp/8/5p1Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 2
< go wtime 60000 btime 60000 winc 1000 binc 1000
~ info depth 1 score cp -45 nodes 3 nps \d+ time \d+ pv g7g6
~ info depth 1 score cp -45 nodes 3 nps \d+ time \d+ pv g7g6
> bestmove g7g6
< go depth 3
...~ info depth 3 score cp -30 .* pv g7g6 h5f3 d7d6
~ info depth 3 score cp -30 .* pv g7g6 h5f3 d7d6
> bestmove g7g6 ponder h5f3
< quit
eof
