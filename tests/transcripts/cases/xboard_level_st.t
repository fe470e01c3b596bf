# The clock commands write nothing, in either form of "level".
...= "wt> "
< xboard
>
< level 40 5:30 0
< level 0 2 12
< level 40 5
< st 10
< time 30000
< otim 30000
< time
< ping 1
> pong 1
< quit
eof
