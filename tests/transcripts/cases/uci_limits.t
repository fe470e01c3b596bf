# The limits of "go": a node count (the search is exact, so its move is fixed), a mate
# in moves, a fixed time, the clocks with increments and moves to go. An infinite or
# pondering search that ends by itself (a mate found) waits for "stop" or "ponderhit"
# before its best move, and answers "isready" meanwhile.
...= "wt> "
< uci
...= "uciok\n"
< position startpos
< go nodes 5000
...~ info depth 6 score cp 0 nodes 4875 nps \d+ time \d+ pv d2d4 d7d5 b1c3 g8f6 g1f3 b8c6
> bestmove d2d4 ponder d7d5
< go nodes 1
> bestmove a2a3
< position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1
< go mate 1
...~ info depth 1 score mate 1 .*
~ info depth 1 score mate 1 .*
> bestmove a1a8
< position fen 1r4k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1
< go mate 2
...~ info depth 2 score mate 2 nodes 82 nps \d+ time \d+ pv e2e8 b8e8 e1e8
...~ info depth 3 score mate 2 nodes 229 nps \d+ time \d+ pv e2e8 b8e8 e1e8
> bestmove e2e8 ponder b8e8
< position startpos moves e2e4
< go movetime 50
...~ bestmove [a-h][1-8][a-h][1-8].*
< go wtime 1000 btime 1000 winc 10 binc 10
...~ bestmove [a-h][1-8][a-h][1-8].*
< go btime 10000 wtime 10000 movestogo 40
...~ bestmove [a-h][1-8][a-h][1-8].*
< go wtime 1 btime 1
...~ bestmove [a-h][1-8][a-h][1-8].*
< go wtime -20 btime 100
...~ bestmove [a-h][1-8][a-h][1-8].*
< go depth 2 movetime 100000
...~ info depth 2 .*
~ info depth 2 .*
~ bestmove .*
< position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1
< go infinite
...~ info depth 1 score mate 1 .*
~ info depth 1 score mate 1 .*
< isready
> readyok
< stop
> bestmove a1a8
< go ponder wtime 1000 btime 1000
...~ info depth 1 score mate 1 .*
~ info depth 1 score mate 1 .*
< isready
> readyok
< ponderhit
> bestmove a1a8
# "stop" and "ponderhit" with no search to act on do nothing.
< stop
< ponderhit
< isready
> readyok
< quit
eof
