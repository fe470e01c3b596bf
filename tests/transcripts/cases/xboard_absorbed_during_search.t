@tags native
# Clock figures and a few other words sent during a search are taken in without ending it:
# the search still reaches its depth limit (an interrupted search would move earlier, after
# an empty line). The otim and time figures are stored, and nothing is answered.
...= "wt> "
< xboard
>
< new
< sd 8
> DRASK> search depth 8
< post
< time 100000
< otim 100000
< usermove e2e4
...~     3 .*
< otim 1000
< time 99000
< .
< bk
< hint
< nopost
< post
<
...~     8 .*
...= " \nmove "
~ [a-h][1-8][a-h][1-8]
< ping 1
> pong 1
< quit
eof
