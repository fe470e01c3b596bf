# An interface that keeps no clock and has the engine think on a position with "st" and
# "go" (Scid analyses so with an engine that does not announce "analyze": "st 120000" and
# "sd 50", never "time") gets a search of that length, not a move at once: it runs on
# until the interface's next line stops it.
@tags native
...= "wt> "
< xboard
>
< protover 2
... feature done=1
< post
< new
< force
< setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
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
