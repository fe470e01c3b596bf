@tags native
# A line that arrives in pieces during a search is one command: the search goes on while
# only its start has arrived, and the line runs whole once its newline comes, whether the
# search is still running or has ended in the meantime.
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
<< "pi"
...~     8 .*
...= " \nmove "
~ [a-h][1-8][a-h][1-8]
sleep 0.2
<< "ng 5\n"
> pong 5
< force
< setboard rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1
< sd 64
> DRASK> search depth 64
< go
...~     4 .*
<< "ping"
sleep 0.2
<< " 6\n"
...~ move .*
> pong 6
< quit
eof
