@tags native
# "quit" during a long search ends it, and the program exits at once after announcing the
# move it had found (the budget here is over two minutes).
@timeout 20
...= "wt> "
< xboard
>
< new
< post
< time 1000000
< otim 1000000
< usermove e2e4
...~     5 .*
< quit
...~ move .*
eof
