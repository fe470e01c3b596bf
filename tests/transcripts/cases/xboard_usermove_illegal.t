# A move that matches no legal move, or leaves the mover's king attacked, is answered
# "Illegal move: " and the text as received, so that the interface takes it back; the
# position stays and the engine does not move; the next legal move is played as usual.
# A "usermove" without a move has nothing to answer and is passed over.
...= "wt> "
< xboard
>
< new
< sd 2
> DRASK> search depth 2
< usermove e2e5
> Illegal move: e2e5
< usermove e7e5
> Illegal move: e7e5
< usermove e2
> Illegal move: e2
< usermove z9z9
> Illegal move: z9z9
< usermove e1g1
> Illegal move: e1g1
< usermove e7e8q
> Illegal move: e7e8q
< usermove
< ping 1
> pong 1
< usermove e2e4
...~ move [a-h]7[a-h][56]|move [bg]8[a-h]6
# The knight on d2 is pinned by the bishop on b4.
< setboard 4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1
< usermove d2f3
> Illegal move: d2f3
< usermove d2b3
> Illegal move: d2b3
# A promotion onto a square the pawn cannot reach, and castling without its rook.
< setboard n3k3/P7/8/8/8/8/8/4K3 w - - 0 1
< usermove a7a8q
> Illegal move: a7a8q
< usermove e1c1
> Illegal move: e1c1
< setboard 4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1
< ping 2
> pong 2
< go
...~ move .*
< quit
eof
