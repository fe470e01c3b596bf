# Analysis of a position with one legal move writes its forced move once; the lines that
# follow (an interface may answer each thinking line) leave the position as it is and write
# nothing more. A new position writes it again.
...= "wt> "
< xboard
>
< protover 2
...= "feature done=1\n"
< new
< post
< force
< setboard rnbqkbnr/ppppp1pp/8/5p1Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 2
< analyze
> forced move: g6
> 0 0 0 0 g6
< book off
> Error: unknown command: book
< ping 1
> pong 1
< book off
> Error: unknown command: book
< post
< hint
< ping 2
> pong 2
< book off
> Error: unknown command: book
< bk
< sd 6
> DRASK> search depth 6
< otim 1000
< time 1000
< ping 3
> pong 3
< exit
< setboard k7/8/1K6/8/8/8/8/7R b - - 0 1
< analyze
> forced move: Kb8
> 0 0 0 0 Kb8
< book off
> Error: unknown command: book
< ping 4
> pong 4
< quit
eof
