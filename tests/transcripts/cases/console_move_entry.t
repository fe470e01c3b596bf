# A first word shaped like a coordinate move (file, rank, file, rank and at most one more
# character) is a move: played and shown when legal, otherwise one of two messages and the
# position stays. Any other word is an unknown command.
...= "wt> "
< e2e5
>     move is invalid or not recognized: e2e5
= "wt> "
< e7e8q
>     move is invalid or not recognized: e7e8q
= "wt> "
< e2e4x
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
>   4 |   |   |   |   | P |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 | P | P | P | P |   | P | P | P |
>     +---+---+---+---+---+---+---+---+
>   1 | R | N | B | Q | K | B | N | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= "bl> "
< e2e4
>     move is invalid or not recognized: e2e4
= "bl> "
< f7f6
...= "wt> "
< d1h5
...= "bl> "
< a7a6
>     invalid move, leaving king in check: a7a6
= "bl> "
< e8f7
>     invalid move, leaving king in check: e8f7
= "bl> "
< game
> 1. e4 f6
>> "2. Qh5+ "
= "bl> "
< i2i4
> Error: unknown command: i2i4
= "bl> "
< g7g6xx
> Error: unknown command: g7g6xx
= "bl> "
< e7e
> Error: unknown command: e7e
= "bl> "
< E7E5
> Error: unknown command: E7E5
= "bl> "
<    g7g6
...= "wt> "
< quit
eof
