# Rank text: digits skip files, letters place pieces, other characters are skipped, and
# nothing lands beyond file h. The rank is emptied first.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
< rank 1 R1BQKBNR
= "wt> setup> "
< rank 6 3p2p1
= "wt> setup> "
< rank 2 x2P9PPPPPPPPPPPP
= "wt> setup> "
< rank 7 8p
= "wt> setup> "
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 | R*| N*| B*| Q*| K*| B*| N*| R*|
>     +---+---+---+---+---+---+---+---+
>   7 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   | P*|   |   | P*|   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   | P | P | P | P | P | P |
>     +---+---+---+---+---+---+---+---+
>   1 | R |   | B | Q | K | B | N | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0
>
= "wt> setup> "
< exit
= "wt> "
< quit
eof
