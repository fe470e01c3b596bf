# The engine's promotions carry an upper-case piece letter for either colour. The enemy
# king stands next to the pawn: promoting to a queen at once is clearly best.
...= "wt> "
< xboard
>
< new
< sd 4
> DRASK> search depth 4
< setboard 8/4P3/3k4/8/8/8/8/K7 w - - 0 1
< go
> move e7e8Q
< setboard k7/8/8/8/8/3K4/4p3/8 b - - 0 1
< go
> move e2e1Q
< quit
eof
