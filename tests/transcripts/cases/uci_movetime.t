# "go movetime" searches its time (less the move's overhead): new iterations start until the
# clock ends the search; StopFraction, which ends a search on the clock at the first
# iteration's end past that part of its budget, does not apply. The second search shows
# it whatever the machine's speed: at 1% an iteration's end would stop it at once.
...= "wt> "
< uci
...= "uciok\n"
< position startpos
< isready
> readyok
mark
< go movetime 3000
...~ bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8][a-h][1-8]
elapsed 2.7
< setoption name StopFraction value 1
< isready
> readyok
mark
< go movetime 3000
...~ bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8][a-h][1-8]
elapsed 2.7
< quit
eof
