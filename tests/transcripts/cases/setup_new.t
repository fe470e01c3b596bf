# "new" sets the initial position but keeps the working values: after clear and black, a
# commit (fifty 3) gives Black the move again and no castling rights.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
< clear
= "wt> setup> "
< black
= "bl> setup> "
< new
= "wt> setup> "
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 | R*| N*| B*| Q*| K*| B*| N*| R*|
>     +---+---+---+---+---+---+---+---+
>   7 | P*| P*| P*| P*| P*| P*| P*| P*|
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 | P | P | P | P | P | P | P | P |
>     +---+---+---+---+---+---+---+---+
>   1 | R | N | B | Q | K | B | N | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0
>
= "wt> setup> "
< fifty 3
= "bl> setup> "
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 | R*| N*| B*| Q*| K*| B*| N*| R*|
>     +---+---+---+---+---+---+---+---+
>   7 | P*| P*| P*| P*| P*| P*| P*| P*|
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 | P | P | P | P | P | P | P | P |
>     +---+---+---+---+---+---+---+---+
>   1 | R | N | B | Q | K | B | N | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 3
>
= "bl> setup> "
< r
= "bl> setup> "
< d
>
>       h   g   f   e   d   c   b   a
...     | R*| N*| B*| K*| Q*| B*| N*| R*|  8
>     +---+---+---+---+---+---+---+---+
>
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 3
>
= "bl> setup> "
< exit
= "bl> "
< quit
eof
