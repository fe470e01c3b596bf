# Positions where the game is over or nearly: no legal move gives an info line with the
# mate or the stalemate score and "bestmove 0000"; a single legal move is searched under a
# depth like any other (uci_forced_move has the other limits); a position drawn by rule (repetition, fifty moves, material) still gets a move,
# since the interface judges draws.
...= "wt> "
< uci
...= "uciok\n"
# Black is mated.
< position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1
< go depth 5
> info depth 0 score mate 0
> bestmove 0000
# Black is stalemated.
< position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1
< go wtime 1000 btime 1000
> info depth 0 score cp 0
> bestmove 0000
# One legal move, and the mate that follows it.
< position fen 7k/8/5Q1K/8/8/8/8/8 b - - 0 1
< go depth 10
~ info depth 1 score cp -971 nodes 1 nps \d+ time \d+ pv h8g8
~ info depth 1 score cp -971 nodes 1 nps \d+ time \d+ pv h8g8
~ info depth 2 score mate -1 nodes 36 nps \d+ time \d+ pv h8g8 f6g7
~ info depth 2 score mate -1 nodes 36 nps \d+ time \d+ pv h8g8 f6g7
> bestmove h8g8 ponder f6g7
# A mate in one is found and announced.
< position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1
< go depth 4
...~ info depth 1 score mate 1 nodes \d+ nps \d+ time \d+ pv a1a8
~ info depth 1 score mate 1 nodes \d+ nps \d+ time \d+ pv a1a8
> bestmove a1a8
# Black, to move, is mated next move whatever it plays.
< position fen k7/p7/2K5/1Q6/8/8/8/8 b - - 0 1
< go depth 3
...~ info depth 2 score mate -1 nodes \d+ nps \d+ time \d+ pv a7a5 b5b7
~ info depth 2 score mate -1 nodes \d+ nps \d+ time \d+ pv a7a5 b5b7
> bestmove a7a5 ponder b5b7
# The third occurrence by the moves list, the fifty-move count, bare kings: a move each.
< position startpos moves g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8
< go depth 2
...~ bestmove [a-h][1-8][a-h][1-8].*
< position fen 4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80 moves a1a2
< go depth 2
...~ bestmove [a-h][1-8][a-h][1-8].*
< position fen 7k/8/8/8/8/8/8/K7 w - - 0 1
< go depth 2
...~ bestmove [a-h][1-8][a-h][1-8].*
< quit
eof
