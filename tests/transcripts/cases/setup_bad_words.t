# Words that are no command get a message each; a rank outside 1..8 leaves its text to be
# read as a command; a number that cannot be read is skipped with nothing changed; the
# fifty-move count is held in 0..10000.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
< rank 9 8
> wt> setup>     command not implemented: 8, type 'help' for more info
= "wt> setup> "
< HELP me
>     command not implemented: HELP, type 'help' for more info
> wt> setup>     command not implemented: me, type 'help' for more info
= "wt> setup> "
< rank x
= "wt> setup> "
< fifty y
= "wt> setup> "
< fifty 99999999999
= "wt> setup> "
< d
...   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 10000
>
= "wt> setup> "
< fifty -3
= "wt> setup> "
< d
...   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0
>
= "wt> setup> "
< fifty 4
= "wt> setup> "
< rank 0 4k3
> wt> setup>     command not implemented: 4k3, type 'help' for more info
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
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 4
>
= "wt> setup> "
# A fifty-move count that is no number counts as 0; the word is skipped and the next one
# is the move number.
< fen 4k3/8/8/8/8/8/8/4K3 w Kk - y 30
= "wt> setup> "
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
>   castleWhite = 1 castleBlack = 1 epSquare = 0 fiftyMove = 0
>
= "wt> setup> "
# An over-long word is cut to 79 characters; its rest is dropped with it. "d" shows the
# board's values, which the fen record set.
<< "q" * 100 + " d\n"
>> "    command not implemented: " + "q" * 79 + ", type 'help' for more info"
= "wt> setup> "
>
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 1 castleBlack = 1 epSquare = 0 fiftyMove = 0
>
= "wt> setup> "
< exit
= "wt> "
< quit
eof
