# The strong search under xboard: "option Search=strong" as the engine settings dialog
# sends it, "memory" for its table; at a fixed time a move it searches to the depth limit
# (where the classic search stops at the first mate found) and shows the mate in three.
# An unknown value changes nothing; "option Search=classic" brings back the classic
# search, which finds the mate in one at depth 1.
...= "wt> "
< xboard
>
< protover 2
... feature done=1
< option Search=strong
< memory 4
< new
< post
< st 5
< sd 12
> DRASK> search depth 12
< setboard r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1
< go
...~    12  19996 +\d+ +\d+ Ra6\+ f6 Bxf6\+ Rg7 Rxa8# 
... move f6a6
< option Search=fast
< option Search=classic
< setboard 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1
< go
...~     1  20000 +\d+ +\d+ Ra8# 
... move a1a8
< quit
eof
