@tags native
# Numbers too large for the clock are held at a limit instead of wrapping round: a huge
# "time" gives a long budget, so the search passes its first clock checks (a wrapped,
# negative figure would give 1 ms) until a later command stops it. Depths are held within 1..64.
...= "wt> "
< xboard
>
< new
< sd 99999999999
> DRASK> search depth 64
< sd -5
> DRASK> search depth 1
< sd 0
> DRASK> search depth 1
< sd 64
> DRASK> search depth 64
< st -5
< st 99999999999
< level 40 99999999999 99999999999
< level 0 2:99999999999 -99999999999
< otim -99999999999
< ping 1
> pong 1
< post
< time 99999999999
< otim 99999999999
< usermove e2e4
...~     8 .*
< force
...
~ move [a-h][1-8][a-h][1-8]
< ping 2
> pong 2
< quit
eof
