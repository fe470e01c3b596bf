# A move that matches no legal move, or leaves the mover's king attacked, is dropped
# without a reply and the engine does not move; the next legal move is played as usual.
...= "wt> "
< xboard
>
< new
< sd 2
> DRASK> search depth 2
< usermove e2e5
< usermove e7e5
< usermove e2
< usermove z9z9
< usermove
< ping 1
> pong 1
< usermove e2e4
...~ move [a-h]7[a-h][56]|move [bg]8[a-h]6
# The knight on d2 is pinned by the bishop on b4.
< setboard 4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1
< usermove d2f3
< usermove d2b3
< ping 2
> pong 2
< go
...~ move .*
< quit
eof
