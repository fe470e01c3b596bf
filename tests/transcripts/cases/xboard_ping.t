# "ping" is answered only after every command before it has been carried out: sent in the
# same burst as a move, its "pong" follows the engine's answer to that move.
...= "wt> "
< xboard
>
< new
< sd 3
> DRASK> search depth 3
<< "usermove e2e4\nping 7\n"
...~ move [a-h]7[a-h][56]|move [bg]8[a-h]6
> pong 7
< ping 8
> pong 8
< quit
eof
