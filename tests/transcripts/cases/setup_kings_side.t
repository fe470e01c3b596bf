# Two kings placed rank by rank; "black" and "white" set the side to move, and the prompt
# follows it. After "exit" the console goes on from the edited position.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
< clear
= "wt> setup> "
< rank 1 4K3
= "wt> setup> "
< rank 8 4k3
= "wt> setup> "
< black
= "bl> setup> "
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   | K*|   |   |   |
>     +---+---+---+---+---+---+---+---+
>   7 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   1 |   |   |   |   | K |   |   |   |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 0
>
= "bl> setup> "
< white
= "wt> setup> "
< black
= "bl> setup> "
< exit
= "bl> "
< quit
eof
