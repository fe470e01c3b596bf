# The strong search under UCI: selected by "Search", its table sized by "Hash" and emptied
# by "Clear Hash" and "ucinewgame". It finds a mate in three and, beside stalemating
# moves, the mate in one; a node limit ends it with a move; "Search classic" brings back
# the classic search, whose node count is as before.
...= "wt> "
< uci
...= "uciok\n"
< setoption name Search value strong
< setoption name Hash value 2
< isready
> readyok
< position fen r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1
< go depth 10
...~ info depth 10 score mate 3 nodes \d+ nps \d+ time \d+ pv f6a6 f7f6 e5f6 g8g7 a6a8
... bestmove f6a6 ponder f7f6
< setoption name Clear Hash
< position fen k7/8/1QK5/8/8/8/8/8 w - - 0 1
< go depth 8
...~ info depth 8 score mate 1 nodes \d+ nps \d+ time \d+ pv b6b7
... bestmove b6b7
< ucinewgame
< position startpos moves e2e4
< go nodes 3000
...~ bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8][a-h][1-8]
< setoption name Search value classic
< position startpos
< go nodes 5000
...~ info depth 6 score cp 0 nodes 4875 nps \d+ time \d+ pv d2d4 d7d5 b1c3 g8f6 g1f3 b8c6
> bestmove d2d4 ponder d7d5
< quit
eof
