# The usual opening of a game under an interface: the feature list for "protover", then
# the clock and a move for White; the engine answers as Black with its thinking and a move.
# A 300-second clock with 79 moves to go gives a budget of 3772 ms.
...= "wt> "
< xboard
>
< protover 2
> feature ping=1
> feature setboard=1
> feature colors=0
> feature usermove=1
> feature memory=1
> feature variants="normal"
> feature nps=0
> feature debug=1
> feature option="Search -combo classic /// strong"
> feature done=1
< new
< level 40 5 0
< post
< time 30000
< otim 30000
< usermove e2e4
# depth, score, centiseconds, nodes, then the best line, each move followed by a blank
~     1 +-?\d+ +\d+ +\d+ ([a-h][56]|N[acfh]6) 
...~ move [a-h]7[a-h][56]|move [bg]8[a-h]6
< quit
eof
