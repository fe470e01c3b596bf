@tags native
# Analysis that leaves a position with one legal move and comes back to it writes the
# forced move again, once. (The analysis between is a search that only a line stops: not
# under wine.)
...= "wt> "
< xboard
>
< new
< post
< force
< setboard rnbqkbnr/ppppp1pp/8/5p1Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 2
< analyze
> forced move: g6
> 0 0 0 0 g6
< usermove g7g6
...~     5 .*
< undo
...
> forced move: g6
> 0 0 0 0 g6
< ping 1
> pong 1
< ping 2
> pong 2
< quit
eof
