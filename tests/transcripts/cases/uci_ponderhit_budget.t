@tags native
# After "ponderhit" the move's budget runs from "go ponder": the time spent pondering on the
# expected move counts. Here the budget (the 20 s clock over 10 moves, about 2 s) is spent
# before "ponderhit" comes, so the move is answered at once rather than after a second
# budget. (Under wine "ponderhit" is not seen during a search.)
...= "wt> "
< uci
...= "uciok\n"
< position startpos moves e2e4
< go ponder wtime 20000 btime 20000 movestogo 10
sleep 2.5
< isready
...~ readyok
mark
< ponderhit
...~ bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8][a-h][1-8]
elapsed 0 0.8
< quit
eof
