# An interface that keeps no clock and has the engine think on a position with "st" and
# "go" gets a search of that length, not a move at once: it runs on until the interface's
# next line stops it. These are Scid's lines for analysis with an engine that does not
# announce "analyze" ("ponder off" and "white" are words of other engines).
@tags native
...= "wt> "
< xboard
>
< protover 2
... feature done=1
< ponder off
> Error: unknown command: ponder
< post
< new
< force
< setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
< white
> Error: unknown command: white
< st 120000
< sd 50
> DRASK> search depth 50
< go
sleep 2
< ping 7
...~ \s*(9|[1-9][0-9]) +-?\d+ .*
...~ move [a-h][1-8][a-h][1-8]
... pong 7
< quit
eof
