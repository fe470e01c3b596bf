@tags native
# Lines that arrive while a search runs: "isready" is answered and the search goes on;
# "stop" ends it with its best move; a command for later ("position", "go", ...) ends
# it too and then runs; "ponderhit" turns a pondering search into one on the clock;
# "quit" ends the search and the program. (Under wine the input is not seen during a
# search.)
@timeout 30
...= "wt> "
< uci
...= "uciok\n"
< position startpos
< go infinite
...~ info depth 5 .*
< isready
... readyok
< debug on
< stop
...~ bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8][a-h][1-8]
< go infinite
...~ info depth 5 .*
< position startpos moves e2e4
...~ bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8][a-h][1-8]
< go depth 1
...~ bestmove (d7d5|e7e5|c7c5|b8c6|g8f6).*
# The ponder search keeps searching until ponderhit, then takes its time from the clock
# of its "go" (a second of two, so it ends by itself).
< go ponder wtime 2000 btime 2000
sleep 0.5
< isready
... readyok
< ponderhit
...~ bestmove [a-h][1-8][a-h][1-8].*
< go ponder wtime 2000 btime 2000
sleep 0.3
< stop
...~ bestmove [a-h][1-8][a-h][1-8].*
# A line begun during the search is completed by the next one.
< go infinite
...~ info depth 5 .*
<< "isre"
sleep 0.3
<< "ady\n"
... readyok
< stop
...~ bestmove .*
< go infinite
...~ info depth 5 .*
< quit
...~ bestmove .*
eof
