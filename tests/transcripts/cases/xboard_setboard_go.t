# "setboard" puts the position on the board and leaves the engine playing neither side;
# "go" then makes it move for the side to move. Both counters may be left out.
...= "wt> "
< xboard
>
< new
< sd 3
> DRASK> search depth 3
< setboard 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1
< ping 1
> pong 1
< go
> move a1a8
< ping 2
> pong 2
< setboard r5k1/5ppp/8/8/8/8/5PPP/6K1 b - -
< go
> move a8a1
< ping 3
> pong 3
< quit
eof
