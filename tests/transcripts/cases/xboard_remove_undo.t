# "undo" takes back one played move and "remove" two; with fewer moves played they take
# back what there is, silently. The position afterwards is seen through the engine's move:
# only White to move with the rook on a1 mates at once.
...= "wt> "
< xboard
>
< new
< sd 3
> DRASK> search depth 3
< undo
< remove
< ping 1
> pong 1
< setboard 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1
< usermove a1b1
< remove
< go
> move a1a8
< setboard 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1
< usermove a1b1
< usermove h7h6
< undo
< undo
< undo
< go
> move a1a8
< setboard 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1
< usermove a1b1
< usermove h7h6
< remove
< ping 2
> pong 2
< go
> move a1a8
< quit
eof
